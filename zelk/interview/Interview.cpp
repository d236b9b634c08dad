#include "zelk/interview/Interview.h"

#include <QDate>

namespace Zelk::Interview {

Interview::Interview()
{
    const QDate today = QDate::currentDate();
    day = static_cast<std::uint32_t>(today.day());
    month = static_cast<std::uint32_t>(today.month());
    year = static_cast<std::uint32_t>(today.year());
}

} // namespace Zelk::Interview
