#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Symmetry of the arches from symmetry points; reads no tooth measurement.
class SymetryAnalyse : public Analyse {
public:
    explicit SymetryAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 0; }
};

} // namespace Zelk::Measurements
