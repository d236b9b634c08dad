#include "zelk/measurements/PARIndexAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring PARIndexAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "PAR Index").toStdWString();
}

bool PARIndexAnalyse::UsesToothMeasurement(unsigned id) const
{
    return id >= 54 && id <= 75;
}

} // namespace Zelk::Measurements
