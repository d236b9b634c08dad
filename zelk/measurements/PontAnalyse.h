#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Expected premolar and molar arch widths from the upper incisors by Pont's indices 85 and 65.
class PontAnalyse : public Analyse {
public:
    explicit PontAnalyse(MeasurementScene* scene)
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
    bool upperAnteriorMeasured = false;
    bool upperPosteriorMeasured = false;
    bool lowerAnteriorMeasured = false;
    bool lowerPosteriorMeasured = false;
    float incisorSum = 0.0f;
    float expectedAnteriorWidth = 0.0f;
    float expectedPosteriorWidth = 0.0f;
    // Measured widths, 0 while not measured; each deviation is measured minus expected.
    float upperAnteriorWidth = 0.0f;
    float upperPosteriorWidth = 0.0f;
    float lowerAnteriorWidth = 0.0f;
    float lowerPosteriorWidth = 0.0f;
    float upperAnteriorDeviation = 0.0f;
    float upperPosteriorDeviation = 0.0f;
    float lowerAnteriorDeviation = 0.0f;
    float lowerPosteriorDeviation = 0.0f;
};

} // namespace Zelk::Measurements
