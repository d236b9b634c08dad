#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// The PAR index.
class PARIndexAnalyse : public Analyse {
public:
    explicit PARIndexAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 54; }
};

} // namespace Zelk::Measurements
