/*
 * Describes the crown-height analysis to the common analysis interface.
 */
#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Crown heights of the teeth.
class TeethHeightsAnalyse : public Analyse {
public:
    explicit TeethHeightsAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    // This id lies inside the range UsesToothMeasurement accepts, not at its beginning.
    int GetStartToothMeasurement() const override { return 82; }
};

} // namespace Zelk::Measurements
