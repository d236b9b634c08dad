#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Arch widths and length against Korkhaus' norms.
class KorkhausAnalyse : public Analyse {
public:
    explicit KorkhausAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 1; }
};

} // namespace Zelk::Measurements
