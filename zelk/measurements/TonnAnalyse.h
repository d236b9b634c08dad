#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Incisor-width ratio of the two jaws by Tonn's method, against the norm 74 per cent.
class TonnAnalyse : public Analyse {
public:
    explicit TonnAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }

    // Recomputes every result from the table; reads only.
    void Calculate();

    float norm = 74.0f;
    // All eight incisors are measured (or marked absent); the sums and the ratio are 0 until then.
    bool measured = false;
    float upperSum = 0.0f;
    float lowerSum = 0.0f;
    // Per cent; 0 without upper incisors.
    float ratio = 0.0f;
    float expectedUpperSum = 0.0f;
    float expectedLowerSum = 0.0f;
};

} // namespace Zelk::Measurements
