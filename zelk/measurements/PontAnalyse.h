#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Arch widths against Pont's index.
class PontAnalyse : public Analyse {
public:
    explicit PontAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }
};

} // namespace Zelk::Measurements
