#include "zelk/measurements/PopovithAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring PopovithAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Popovich").toStdWString();
}

bool PopovithAnalyse::UsesToothMeasurement(unsigned id) const
{
    return (id >= 16 && id <= 17) || (id >= 24 && id <= 25) || (id >= 44 && id <= 47);
}

} // namespace Zelk::Measurements
