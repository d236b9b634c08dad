/*
 * Turns the system clocks into a file-name stamp and a millisecond counter, and two dates into an
 * age. The functions share no state and may be called in any order.
 */
#include "zelk/utils/TimeUtils.h"

#include <QDateTime>
#include <QString>

#include <time.h>

namespace Zelk::Utils {

std::wstring GetDateTimeString()
{
    // One reading serves date and time, so a call at midnight cannot mix two days. 5 March 2024,
    // 09:07:02 gives "2024_3_5_9_7_2_".
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QString::asprintf("%d_%d_%d_%d_%d_%d_", date.year(), date.month(), date.day(), time.hour(),
        time.minute(), time.second())
        .toStdWString();
}

std::uint32_t GetTickCount()
{
    // The boot-time clock also counts suspended time, as the system's uptime does.
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const std::uint64_t ms = std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
    // The cast keeps the low 32 bits; an unsigned difference of two ticks stays right across one
    // wrap.
    return static_cast<std::uint32_t>(ms);
}

int GetCompletedYears(const QDate& birth, const QDate& on)
{
    if (!birth.isValid() || !on.isValid() || birth > on)
        return -1;
    int years = on.year() - birth.year();
    // Born 29 February 2000: 28 February 2023 gives 23 - 1 = 22, 1 March gives 23.
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    return years;
}

} // namespace Zelk::Utils
