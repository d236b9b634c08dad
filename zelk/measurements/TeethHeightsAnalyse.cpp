/*
 * Supplies the translated title and the id test of the crown-height analysis.
 */
#include "zelk/measurements/TeethHeightsAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring TeethHeightsAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Teeth heights").toStdWString();
}

bool TeethHeightsAnalyse::UsesToothMeasurement(unsigned id) const
{
    // Both ends belong to the range, which makes 32 ids.
    return id >= 76 && id <= 107;
}

} // namespace Zelk::Measurements
