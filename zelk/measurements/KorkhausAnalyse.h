#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Expected anterior arch lengths from the upper incisors by Korkhaus.
class KorkhausAnalyse : public Analyse {
public:
    explicit KorkhausAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }

    // Recomputes every result from the table; reads only.
    void Calculate();

    // The four upper incisors are measured (or marked absent); every result is 0 until then.
    bool measured = false;
    bool upperLengthMeasured = false;
    bool lowerLengthMeasured = false;
    float incisorSum = 0.0f;
    float expectedUpperLength = 0.0f;
    float expectedLowerLength = 0.0f;
    // Measured lengths, 0 while not measured; each deviation is measured minus expected.
    float upperLength = 0.0f;
    float lowerLength = 0.0f;
    float upperDeviation = 0.0f;
    float lowerDeviation = 0.0f;
};

} // namespace Zelk::Measurements
