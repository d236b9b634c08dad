/*
 * Sets the dates and the translated name of a blank study, while the answers keep their in-class
 * defaults.
 */
#include "zelk/interview/DoctorInterviewData.h"

#include <QCoreApplication>

namespace Zelk::Interview {

DoctorInterviewData::DoctorInterviewData()
    : date(QDate::currentDate())
    , name(QCoreApplication::translate("DoctorInterviewData", "Doctor interview").toStdWString())
    , secondDate(QDate::currentDate().addDays(5))
{
}

} // namespace Zelk::Interview
