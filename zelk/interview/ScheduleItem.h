#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Interview {

// A wire, device or additional treatment of a treatment schedule.
struct ScheduleItem {
    // The one line in which an item is shown: name, " | ", description, " - ", weeks and " weeks"
    // (translated).
    std::wstring GetListText() const;

    std::wstring name;
    std::wstring description;
    std::int32_t weeks = 0;
};

} // namespace Zelk::Interview
