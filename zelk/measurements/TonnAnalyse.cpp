/*
 * Compares the incisor sums of both jaws and derives from each the sum expected in the other.
 */
#include "zelk/measurements/TonnAnalyse.h"

#include <cmath>

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring TonnAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Tonn").toStdWString();
}

bool TonnAnalyse::UsesToothMeasurement(unsigned id) const
{
    // These are the same eight ids that Calculate reads; change both together.
    return (id <= 1) || (id >= 8 && id <= 9) || (id >= 16 && id <= 17) || (id >= 24 && id <= 25);
}


void TonnAnalyse::Calculate()
{
    upperSum = lowerSum = ratio = expectedUpperSum = expectedLowerSum = 0.0f;
    measured = AreToothMeasured({ 0, 1, 8, 9, 16, 17, 24, 25 });
    if (!measured)
        return;
    upperSum = SumToothMeasurementValues({ 0, 1, 8, 9 });
    lowerSum = SumToothMeasurementValues({ 16, 17, 24, 25 });
    if (std::fabs(upperSum) > 0.000001f)
        ratio = static_cast<float>(static_cast<double>(lowerSum) * 100.0 / static_cast<double>(upperSum));
    // With norm 74, a lower sum of 23 expects about 31.08 above, and an upper sum of 31 expects
    // 22.94 below.
    expectedUpperSum = lowerSum * 100.0f / norm;
    expectedLowerSum = norm * upperSum / 100.0f;
}

} // namespace Zelk::Measurements
