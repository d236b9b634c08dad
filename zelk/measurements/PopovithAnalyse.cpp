/*
 * Predicts the upper and lower side segments from the sum of four incisors and compares them with
 * the measured ones. Calculate resets its results, returns early unless all four incisors are
 * available, and then derives the expected lengths before the deviations that depend on them.
 */
#include "zelk/measurements/PopovithAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring PopovithAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Popovich").toStdWString();
}

bool PopovithAnalyse::UsesToothMeasurement(unsigned id) const
{
    // Covers the incisors 16, 17, 24 and 25 and the segments 44 to 47, the same ids that Calculate
    // reads.
    return (id >= 16 && id <= 17) || (id >= 24 && id <= 25) || (id >= 44 && id <= 47);
}


void PopovithAnalyse::Calculate()
{
    incisorSum = expectedUpperSegment = expectedLowerSegment = 0.0f;
    upperRight = upperLeft = lowerLeft = lowerRight = 0.0f;
    upperRightDeviation = upperLeftDeviation = lowerLeftDeviation = lowerRightDeviation = 0.0f;
    upperRightMeasured = upperLeftMeasured = lowerLeftMeasured = lowerRightMeasured = false;
    measured = AreToothMeasured({ 16, 17, 24, 25 });
    if (!measured)
        return;
    incisorSum = SumToothMeasurementValues({ 16, 17, 24, 25 });
    // An incisor sum of 23 expects 22.5 for an upper segment and 21.5 for a lower one.
    expectedUpperSegment = static_cast<float>(static_cast<double>(incisorSum) * 0.5 + 11.0);
    expectedLowerSegment = static_cast<float>(static_cast<double>(incisorSum) * 0.5 + 10.0);
    // Segments 13-15, 23-25, 33-35 and 43-45; one not measured reads 0.
    upperRightMeasured = IsToothMeasured(44);
    upperLeftMeasured = IsToothMeasured(45);
    lowerLeftMeasured = IsToothMeasured(46);
    lowerRightMeasured = IsToothMeasured(47);
    upperRight = GetToothMeasurementValue(44);
    upperLeft = GetToothMeasurementValue(45);
    lowerLeft = GetToothMeasurementValue(46);
    lowerRight = GetToothMeasurementValue(47);
    // Check the measured flag before using a deviation: a segment that reads 0 against an expected
    // 22.5 gives -22.5.
    upperRightDeviation = upperRight - expectedUpperSegment;
    upperLeftDeviation = upperLeft - expectedUpperSegment;
    lowerLeftDeviation = lowerLeft - expectedLowerSegment;
    lowerRightDeviation = lowerRight - expectedLowerSegment;
}

} // namespace Zelk::Measurements
