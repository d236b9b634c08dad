#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// The twelve measurements of the Russian model analysis, grouped; it computes nothing. No scene
// offers it yet.
class RusianAnalyse : public Analyse {
public:
    explicit RusianAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    // Its title is the same in every language.
    std::wstring GetName() const override { return L"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423"; }
    bool UsesToothMeasurement(unsigned id) const override { return id >= 108 && id <= 119; }
    int GetStartToothMeasurement() const override { return 108; }
};

} // namespace Zelk::Measurements
