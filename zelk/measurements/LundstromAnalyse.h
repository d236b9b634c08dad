#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Space against the teeth in six two-tooth segments per jaw, first molar to first molar: positive
// is spacing, negative crowding. Segments count from the patient's right (S1) to the left (S6).
class LundstromAnalyse : public Analyse {
public:
    explicit LundstromAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 5; }

    // Recomputes every result from the table; reads only.
    void Calculate();

    // Segment results by S1..S6 (index 0..5), and each jaw's total discrepancy.
    float maxilla[6] = {};
    float mandible[6] = {};
    float maxillaDiscrepancy = 0.0f;
    float mandibleDiscrepancy = 0.0f;
    // Whether a segment and its two teeth are measured; a segment not measured reads 0. A jaw's
    // discrepancy is measured when all its six segments are.
    bool maxillaMeasured[6] = {};
    bool mandibleMeasured[6] = {};

    float GetMaxillaRightSum() const { return maxilla[0] + maxilla[1] + maxilla[2]; }
    float GetMaxillaLeftSum() const { return maxilla[3] + maxilla[4] + maxilla[5]; }
    float GetMandibleRightSum() const { return mandible[0] + mandible[1] + mandible[2]; }
    float GetMandibleLeftSum() const { return mandible[3] + mandible[4] + mandible[5]; }
};

} // namespace Zelk::Measurements
