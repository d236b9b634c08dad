#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Incisor-width ratio of the two jaws by Tonn's method.
class TonnAnalyse : public Analyse {
public:
    explicit TonnAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }
};

} // namespace Zelk::Measurements
