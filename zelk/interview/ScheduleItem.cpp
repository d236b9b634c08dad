/*
 * Composes the display line; name "A", description "B" and 4 weeks give "A | B - 4 weeks" when
 * untranslated.
 */
#include "zelk/interview/ScheduleItem.h"

#include <QCoreApplication>

namespace Zelk::Interview {

std::wstring ScheduleItem::GetListText() const
{
    return name + L" | " + description + L" - " + std::to_wstring(weeks)
        + QCoreApplication::translate("QObject", " weeks").toStdWString();
}

} // namespace Zelk::Interview
