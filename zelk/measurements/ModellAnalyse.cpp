/*
 * Builds the rows of the model analysis from tooth measurements looked up by id, keeping no
 * results between calls. Three rows take one value through GetMeasured, and two subtract one value
 * from another through GetMeasuredDifference.
 */
#include "zelk/measurements/ModellAnalyse.h"

#include <QCoreApplication>

namespace Zelk::Measurements {

std::wstring ModellAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "Modell").toStdWString();
}

float ModellAnalyse::GetMeasured(unsigned id) const
{
    return IsToothMeasured(id) ? GetToothMeasurementValue(id) : 0.0f;
}

// Both values must be measured, otherwise the row reads 0; subtracting a missing value as 0 would
// show the whole minuend, say 35, as a difference.
float ModellAnalyse::GetMeasuredDifference(unsigned minuend, unsigned subtrahend) const
{
    if (!IsToothMeasured(minuend) || !IsToothMeasured(subtrahend))
        return 0.0f;
    return GetToothMeasurementValue(minuend) - GetToothMeasurementValue(subtrahend);
}

ModellAnalyse::Row ModellAnalyse::GetTranspalatinalWidth() const
{
    return { GetMeasured(128), 37.0f, 1.0f };
}

ModellAnalyse::Row ModellAnalyse::GetTransverseDiscrepancy() const
{
    return { GetMeasuredDifference(133, 129), 4.0f, 0.0f };
}

ModellAnalyse::Row ModellAnalyse::GetOneSixRotation() const
{
    return { GetMeasured(131), 0.0f, 0.0f };
}

ModellAnalyse::Row ModellAnalyse::GetTwoSixRotation() const
{
    return { GetMeasured(132), 0.0f, 0.0f };
}

ModellAnalyse::Row ModellAnalyse::GetDifference() const
{
    return { GetMeasuredDifference(134, 130), 0.0f, 0.0f };
}

} // namespace Zelk::Measurements
