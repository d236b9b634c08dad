#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Expected canine-premolar segment lengths from the lower incisors by Popovich.
class PopovithAnalyse : public Analyse {
public:
    explicit PopovithAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }

    // Recomputes every result from the table; reads only.
    void Calculate();

    // The four lower incisors are measured (or marked absent); every result is 0 until then.
    bool measured = false;
    bool upperRightMeasured = false;
    bool upperLeftMeasured = false;
    bool lowerLeftMeasured = false;
    bool lowerRightMeasured = false;
    float incisorSum = 0.0f;
    float expectedUpperSegment = 0.0f;
    float expectedLowerSegment = 0.0f;
    // Measured segments (0 while not measured) and measured minus expected.
    float upperRight = 0.0f;
    float upperLeft = 0.0f;
    float lowerLeft = 0.0f;
    float lowerRight = 0.0f;
    float upperRightDeviation = 0.0f;
    float upperLeftDeviation = 0.0f;
    float lowerLeftDeviation = 0.0f;
    float lowerRightDeviation = 0.0f;
};

} // namespace Zelk::Measurements
