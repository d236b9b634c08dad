#include "zelk/measurements/KorkhausAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring KorkhausAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Korkhaus").toStdWString();
}

bool KorkhausAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id <= 1) || (id >= 8 && id <= 9) || (id >= 49 && id <= 50) || (id >= 52 && id <= 53);
}

} // namespace Zelk::Measurements
