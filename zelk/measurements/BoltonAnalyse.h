#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Tooth-width ratios of the two jaws by Bolton's method: the entire index over the twelve teeth
// from first molar to first molar, the partial index over the six anterior teeth, each against its
// norm. A tooth counts only once its width is measured or the user marked it absent; an index with
// a tooth still missing stays incomplete and its getters give 0.
class BoltonAnalyse : public Analyse {
public:
    static constexpr float kEntireNorm = 91.3f;
    static constexpr float kPartialNorm = 77.2f;

    explicit BoltonAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 6; }

    // Recomputes both indices from the table; reads only.
    void Calculate();
    // Both indices could be formed.
    bool IsCalculated() const { return m_entireComplete && m_partialComplete; }
    bool IsEntireComplete() const { return m_entireComplete; }
    bool IsPartialComplete() const { return m_partialComplete; }
    // The index with two decimals, or the translated "incomplete".
    std::wstring GetEntireIndexText() const;
    std::wstring GetPartialIndexText() const;

    float GetEntireIndex() const { return m_entireComplete ? m_entireIndex : 0.0f; }
    float GetEntireIndexExpected() const { return m_entireComplete ? kEntireNorm : 0.0f; }
    float GetEntireIndexDeviation() const;
    float GetEntireMaxillaSum() const;
    float GetEntireMandibleSum() const;
    float GetEntireMaxillaExpected() const;
    float GetEntireMandibleExpected() const;
    float GetEntireMaxillaExcess() const;
    float GetEntireMandibleExcess() const;

    float GetPartialIndex() const { return m_partialComplete ? m_partialIndex : 0.0f; }
    float GetPartialIndexExpected() const { return m_partialComplete ? kPartialNorm : 0.0f; }
    float GetPartialIndexDeviation() const;
    float GetPartialMaxillaSum() const;
    float GetPartialMandibleSum() const;
    float GetPartialMaxillaExpected() const;
    float GetPartialMandibleExpected() const;
    float GetPartialMaxillaExcess() const;
    float GetPartialMandibleExcess() const;

private:
    float m_entireIndex = 0.0f;
    float m_partialIndex = 0.0f;
    bool m_entireComplete = false;
    bool m_partialComplete = false;
};

} // namespace Zelk::Measurements
