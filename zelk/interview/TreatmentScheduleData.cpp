/*
 * Prepares a new schedule's name and date, and produces the texts for its item lists and its
 * bracket line.
 */
#include "zelk/interview/TreatmentScheduleData.h"

#include <QCoreApplication>

namespace Zelk::Interview {

TreatmentScheduleData::TreatmentScheduleData()
    : name(QCoreApplication::translate("TreatmentScheduleData", "Doctor interview").toStdWString())
    , date(QDate::currentDate())
{
}

std::wstring TreatmentScheduleData::JoinListTexts(const std::vector<ScheduleItem>& items)
{
    std::wstring joined;
    for (const ScheduleItem& item : items)
        joined += item.GetListText() + L"%%%";
    return joined;
}

QString TreatmentScheduleData::GetBracketLineLabel(int line)
{
    switch (line) {
    case 1:
        return QCoreApplication::translate("TreatmentScheduleData", "Roth metal brackets");
    case 2:
        return QCoreApplication::translate("TreatmentScheduleData", "Roth self-ligating brackets");
    case 3:
        return QCoreApplication::translate("TreatmentScheduleData", "Roth aesthetic brackets");
    default:
        return QString();
    }
}

std::wstring TreatmentScheduleData::GetBracketLineName() const
{
    const QString label = GetBracketLineLabel(bracketLine);
    // A bracketLine outside 1 to 3 has an empty label and gets this fixed text, which does not go
    // through translation as the labels do.
    return label.isEmpty() ? std::wstring(L"brak wybranego aparatu stalego") : label.toStdWString();
}

} // namespace Zelk::Interview
