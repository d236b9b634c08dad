#include "zelk/interview/DiagnosticData.h"

#include <QCoreApplication>

namespace Zelk::Interview {

DiagnosticData::DiagnosticData()
    : date(QDate::currentDate())
    , name(QCoreApplication::translate("DiagnosticData", "Diagnostic").toStdWString())
{
}

} // namespace Zelk::Interview
