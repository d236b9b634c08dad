#pragma once

#include <QDateTime>

#include <array>
#include <string>

namespace Zelk::Studies {

// Six texts and a local date and time that a study file may carry; nothing edits them, they only
// pass from file to file.
struct InfoRecord {
    std::array<std::wstring, 6> texts;
    QDateTime dateTime;
};

} // namespace Zelk::Studies
