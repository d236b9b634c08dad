#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Arch widths of the lower jaw by Popovich's method.
class PopovithAnalyse : public Analyse {
public:
    explicit PopovithAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }
};

} // namespace Zelk::Measurements
