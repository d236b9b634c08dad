#include "zelk/measurements/BoltonAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring BoltonAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Bolton").toStdWString();
}

bool BoltonAnalyse::UsesToothMeasurement(unsigned id) const
{
    return id <= 31;
}

} // namespace Zelk::Measurements
