#pragma once

#include <string>

namespace Zelk::Interview {

// One question of a questionnaire with its preset and its entered answer.
struct InterviewQuestion {
    std::wstring question;
    // The preset answer a fresh questionnaire shows.
    std::wstring templateText;
    std::wstring answer;
};

} // namespace Zelk::Interview
