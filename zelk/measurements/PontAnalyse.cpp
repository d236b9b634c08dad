#include "zelk/measurements/PontAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring PontAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Pont").toStdWString();
}

bool PontAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id <= 1) || (id >= 8 && id <= 9) || (id >= 48 && id <= 51);
}

} // namespace Zelk::Measurements
