#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Space of the anterior segments.
class AnterioAnalyse : public Analyse {
public:
    explicit AnterioAnalyse(Geometry::Geometry* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 4; }
};

} // namespace Zelk::Measurements
