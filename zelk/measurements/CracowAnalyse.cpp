/*
 * Supplies the translated display name; the header holds the analysis's other overrides.
 */
#include "zelk/measurements/CracowAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring CracowAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Cracow analyse").toStdWString();
}

} // namespace Zelk::Measurements
