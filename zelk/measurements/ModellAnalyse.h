#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// The automatic model measurement's results in five rows of measured, expected and deviation. It
// shows no tooth-measurement fields of its own. No scene offers it yet.
class ModellAnalyse : public Analyse {
public:
    struct Row {
        float measured = 0.0f;
        float expected = 0.0f;
        float deviation = 0.0f;
    };

    explicit ModellAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned) const override { return false; }
    int GetStartToothMeasurement() const override { return 128; }

    // The rows are read from the table on every call; the expected and deviation columns are fixed.
    Row GetTranspalatinalWidth() const;
    Row GetTransverseDiscrepancy() const;
    Row GetOneSixRotation() const;
    Row GetTwoSixRotation() const;
    Row GetDifference() const;

private:
    float GetMeasured(unsigned id) const;
    float GetMeasuredDifference(unsigned minuend, unsigned subtrahend) const;
};

} // namespace Zelk::Measurements
