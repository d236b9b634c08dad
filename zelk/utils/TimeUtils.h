#pragma once

#include <cstdint>
#include <string>

class QDate;

namespace Zelk::Utils {

// Local time as "year_month_day_hour_minute_second_" without leading zeros, for file names.
std::wstring GetDateTimeString();

// Milliseconds since the system started; wraps after about 49.7 days.
std::uint32_t GetTickCount();

// A person's age on a day in completed years: one less than the difference of the years until the
// birthday comes. -1 for an invalid date, or a birth after that day. Born on 29 February, the
// birthday of a common year is 1 March.
int GetCompletedYears(const QDate& birth, const QDate& on);

} // namespace Zelk::Utils
