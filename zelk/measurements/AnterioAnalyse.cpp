#include "zelk/measurements/AnterioAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring AnterioAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Anterio").toStdWString();
}

bool AnterioAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id <= 4) || (id >= 8 && id <= 12) || (id >= 16 && id <= 20) || (id >= 24 && id <= 28)
        || (id >= 34 && id <= 35) || (id >= 40 && id <= 41) || (id >= 44 && id <= 47);
}

} // namespace Zelk::Measurements
