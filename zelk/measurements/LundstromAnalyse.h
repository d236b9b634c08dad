#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Space discrepancy of the segments by Lundstrom's method.
class LundstromAnalyse : public Analyse {
public:
    explicit LundstromAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 5; }
};

} // namespace Zelk::Measurements
