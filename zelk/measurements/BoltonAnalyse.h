#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Tooth-width ratios of the two jaws by Bolton's method.
class BoltonAnalyse : public Analyse {
public:
    explicit BoltonAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 6; }
};

} // namespace Zelk::Measurements
