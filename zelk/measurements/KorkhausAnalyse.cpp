/*
 * Compares measured arch lengths with those expected from the upper incisor widths. Calculate
 * first clears every result, stops if an incisor is missing, and otherwise fills the sum, the
 * expected lengths and the deviations.
 */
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


void KorkhausAnalyse::Calculate()
{
    incisorSum = expectedUpperLength = expectedLowerLength = 0.0f;
    upperLength = lowerLength = upperDeviation = lowerDeviation = 0.0f;
    upperLengthMeasured = lowerLengthMeasured = false;
    measured = AreToothMeasured({ 0, 1, 8, 9 });
    if (!measured)
        return;
    incisorSum = SumToothMeasurementValues({ 0, 1, 8, 9 });
    // An incisor sum of 34 gives 34 * 100 / 85 * 0.5 = 20 for the upper arch and 20 - 2 = 18 for
    // the lower.
    const double upper = static_cast<double>(incisorSum) * 100.0 / 85.0 * 0.5;
    expectedUpperLength = static_cast<float>(upper);
    expectedLowerLength = static_cast<float>(upper - 2.0);
    // The arch lengths, each measured against the line of a premolar width.
    upperLengthMeasured = IsToothMeasured(53);
    lowerLengthMeasured = IsToothMeasured(52);
    upperLength = upperLengthMeasured ? GetToothMeasurementValue(53) : 0.0f;
    lowerLength = lowerLengthMeasured ? GetToothMeasurementValue(52) : 0.0f;
    // An unmeasured length enters as 0, so its deviation is minus the expected length; check the
    // measured flag before using it.
    upperDeviation = upperLength - expectedUpperLength;
    lowerDeviation = lowerLength - expectedLowerLength;
}

} // namespace Zelk::Measurements
