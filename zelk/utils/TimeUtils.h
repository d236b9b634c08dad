#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Utils {

// Local time as "year_month_day_hour_minute_second_" without leading zeros, for file names.
std::wstring GetDateTimeString();

// Milliseconds since the system started; wraps after about 49.7 days.
std::uint32_t GetTickCount();

} // namespace Zelk::Utils
