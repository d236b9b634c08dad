#include "zelk/interview/TreatmentScheduleData.h"

#include <QCoreApplication>

namespace Zelk::Interview {

TreatmentScheduleData::TreatmentScheduleData()
    : name(QCoreApplication::translate("TreatmentScheduleData", "Doctor interview").toStdWString())
    , date(QDate::currentDate())
{
}

} // namespace Zelk::Interview
