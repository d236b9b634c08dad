/*
 * Subtracts tooth widths from the space measured for them, per two-tooth segment and per jaw.
 * Calculate resets the segment results, works out the two jaw totals from the table, then walks
 * kSegments for the twelve single results.
 */
#include "zelk/measurements/LundstromAnalyse.h"

#include <initializer_list>

namespace Zelk::Measurements {

std::wstring LundstromAnalyse::GetName() const
{
    // Shown untranslated in every language.
    return L"Lundstrom";
}

bool LundstromAnalyse::UsesToothMeasurement(unsigned id) const
{
    // The first four ranges are the tooth widths, the last one the twelve segments; together they
    // are the ids Calculate reads.
    return (id <= 5) || (id >= 8 && id <= 13) || (id >= 16 && id <= 21) || (id >= 24 && id <= 29)
        || (id >= 136 && id <= 147);
}


namespace {

// Marks a sum with a missing part. It is passed on unchanged, so the exact comparison in
// discrepancy is reliable.
constexpr float kIncomplete = -999.0f;

// Segment ids with the width ids of their two teeth, S1 to S6 of the maxilla, then S6 to S1 of the
// mandible.
struct Segment {
    unsigned id;
    unsigned teeth[2];
};
constexpr Segment kSegments[12] = {
    { 136, { 5, 4 } }, { 137, { 3, 2 } }, { 138, { 1, 0 } }, { 139, { 8, 9 } }, { 140, { 10, 11 } },
    { 141, { 12, 13 } }, { 142, { 21, 20 } }, { 143, { 19, 18 } }, { 144, { 17, 16 } }, { 145, { 24, 25 } },
    { 146, { 26, 27 } }, { 147, { 28, 29 } },
};

} // namespace

void LundstromAnalyse::Calculate()
{
    for (int i = 0; i < 6; ++i) {
        maxilla[i] = mandible[i] = 0.0f;
        maxillaMeasured[i] = mandibleMeasured[i] = false;
    }
    const auto sum = [this](std::initializer_list<unsigned> ids) {
        return AreToothMeasured(ids) ? SumToothMeasurementValues(ids) : kIncomplete;
    };
    // One missing segment or tooth makes the whole jaw read 0, the same value as a perfect fit;
    // the segment flags tell them apart.
    const auto discrepancy = [](float space, float required) {
        return space == kIncomplete || required == kIncomplete ? 0.0f : space - required;
    };
    maxillaDiscrepancy = discrepancy(
        sum({ 136, 137, 138, 139, 140, 141 }), sum({ 5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8 }));
    mandibleDiscrepancy = discrepancy(
        sum({ 142, 143, 144, 145, 146, 147 }), sum({ 21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24 }));
    for (int i = 0; i < 12; ++i) {
        const Segment& s = kSegments[i];
        float result = 0.0f;
        const bool measured = AreToothMeasured({ s.id, s.teeth[0], s.teeth[1] });
        // A segment of 15 with teeth of 7.5 and 8 gives -0.5, which is crowding.
        if (measured)
            result = GetToothMeasurementValue(s.id) - GetToothMeasurementValue(s.teeth[0])
                - GetToothMeasurementValue(s.teeth[1]);
        // The mandible's ids run from S6 to S1.
        if (i < 6) {
            maxilla[i] = result;
            maxillaMeasured[i] = measured;
        } else {
            // i = 6 (id 142) lands at index 5, S6, and i = 11 (id 147) at index 0, S1.
            mandible[11 - i] = result;
            mandibleMeasured[11 - i] = measured;
        }
    }
}

} // namespace Zelk::Measurements
