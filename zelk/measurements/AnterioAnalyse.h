#pragma once

#include "zelk/measurements/Analyse.h"

namespace Zelk::Measurements {

// Measured arch segments against the widths of the teeth in them, per side: PC the right canine
// and premolars, I the four incisors, CP the left canine and premolars.
class AnterioAnalyse : public Analyse {
public:
    explicit AnterioAnalyse(MeasurementScene* scene)
        : Analyse(scene)
    {
    }

    std::wstring GetName() const override;
    bool UsesToothMeasurement(unsigned id) const override;
    int GetStartToothMeasurement() const override { return 4; }

    // Recomputes every result from the table; reads only.
    void Calculate();

    // One jaw: space is the arch length along a segment, width the sum of its teeth.
    struct Jaw {
        float spacePC = 0.0f;
        float spaceI = 0.0f;
        float spaceCP = 0.0f;
        float spaceTotal = 0.0f;
        float widthPC = 0.0f;
        float widthI = 0.0f;
        float widthCP = 0.0f;
        float differencePC = 0.0f;
        float differenceI = 0.0f;
        float differenceCP = 0.0f;
        float differenceTotal = 0.0f;
        float caninePremolarSum = 0.0f;
        float caninePremolarCorrection = 0.0f;
    };
    // Every tooth and segment of both jaws is measured (or the tooth marked absent); all is 0 until then.
    bool measured = false;
    Jaw maxilla;
    Jaw mandible;
    // Six lower anterior widths against the six upper ones, per cent; 0 when all upper are absent.
    float anteriorRatio = 0.0f;
};

} // namespace Zelk::Measurements
