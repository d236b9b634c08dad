#pragma once

#include "zelk/measurements/Analyse.h"

#include <array>
#include <cstdint>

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

    // The 13 component scores in the analysis's order; -1 is not scored.
    std::array<std::int8_t, 13>& GetScores() { return m_scores; }
    const std::array<std::int8_t, 13>& GetScores() const { return m_scores; }

private:
    std::array<std::int8_t, 13> m_scores { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
};

} // namespace Zelk::Measurements
