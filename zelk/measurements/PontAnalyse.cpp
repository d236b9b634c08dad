/*
 * Compares measured arch widths with those expected from the sum of four incisors. Calculate
 * clears the results, stops if an incisor is missing, and otherwise fills the sum, the expected
 * widths, the measured widths and the deviations in that order. The results are a snapshot, so
 * Calculate must run again after a measurement changes.
 */
#include "zelk/measurements/PontAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring PontAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Pont").toStdWString();
}

bool PontAnalyse::UsesToothMeasurement(unsigned id) const
{
    // These are the ids Calculate reads: incisors 0, 1, 8 and 9, and widths 48 to 51. Both lists
    // have to change together.
    return (id <= 1) || (id >= 8 && id <= 9) || (id >= 48 && id <= 51);
}


void PontAnalyse::Calculate()
{
    // Clearing first keeps an early return from leaving results of the previous run.
    incisorSum = expectedAnteriorWidth = expectedPosteriorWidth = 0.0f;
    upperAnteriorWidth = upperPosteriorWidth = lowerAnteriorWidth = lowerPosteriorWidth = 0.0f;
    upperAnteriorDeviation = upperPosteriorDeviation = lowerAnteriorDeviation = lowerPosteriorDeviation = 0.0f;
    upperAnteriorMeasured = upperPosteriorMeasured = lowerAnteriorMeasured = lowerPosteriorMeasured = false;
    measured = AreToothMeasured({ 0, 1, 8, 9 });
    if (!measured)
        return;
    incisorSum = SumToothMeasurementValues({ 0, 1, 8, 9 });
    // An incisor sum of 32 expects 37.6 in front and 49.2 behind; a measured anterior width of 35
    // then deviates by about -2.6.
    expectedAnteriorWidth = static_cast<float>(static_cast<double>(incisorSum) * 100.0 / 85.0);
    expectedPosteriorWidth = static_cast<float>(static_cast<double>(incisorSum) * 100.0 / 65.0);
    // An unmeasured width reads 0, so its deviation is minus the expected width.
    const auto width = [this](unsigned id) { return IsToothMeasured(id) ? GetToothMeasurementValue(id) : 0.0f; };
    upperAnteriorMeasured = IsToothMeasured(49);
    upperPosteriorMeasured = IsToothMeasured(48);
    lowerAnteriorMeasured = IsToothMeasured(50);
    lowerPosteriorMeasured = IsToothMeasured(51);
    upperAnteriorWidth = width(49);
    upperPosteriorWidth = width(48);
    lowerAnteriorWidth = width(50);
    lowerPosteriorWidth = width(51);
    upperAnteriorDeviation = upperAnteriorWidth - expectedAnteriorWidth;
    upperPosteriorDeviation = upperPosteriorWidth - expectedPosteriorWidth;
    lowerAnteriorDeviation = lowerAnteriorWidth - expectedAnteriorWidth;
    lowerPosteriorDeviation = lowerPosteriorWidth - expectedPosteriorWidth;
}

} // namespace Zelk::Measurements
