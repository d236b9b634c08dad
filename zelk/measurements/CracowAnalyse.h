#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// The palate measurements, the canine and molar widths and the two reference points of the Cracow
// model analysis; it groups them and computes nothing. No scene offers it yet.
class CracowAnalyse : public Analyse {
public:
    explicit CracowAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override { return id >= 120 && id <= 127; }
    int GetStartToothMeasurement() const override { return 120; }
};

} // namespace Zelk::Measurements
