#include "zelk/measurements/TonnAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring TonnAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Tonn").toStdWString();
}

bool TonnAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id <= 1) || (id >= 8 && id <= 9) || (id >= 16 && id <= 17) || (id >= 24 && id <= 25);
}

} // namespace Zelk::Measurements
