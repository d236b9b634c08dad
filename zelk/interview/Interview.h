#pragma once

#include "zelk/interview/InterviewQuestion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Interview {

// A filled questionnaire built from an interview template.
struct Interview {
    // Dated today.
    Interview();

    std::uint32_t day = 0;
    std::uint32_t month = 0;
    std::uint32_t year = 0;
    std::wstring name;
    // Not 0: the interview widgets lay the questions out another way.
    std::int32_t kind = 0;
    std::vector<InterviewQuestion> questions;
};

} // namespace Zelk::Interview
