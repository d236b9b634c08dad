/*
 * Expands eight anchor colours into a table of 256 and turns distances into entries of it. Both
 * tables are built once, on the first Get, and callers share them by reference.
 */
#include "zelk/geometry/OcclusionColourScale.h"

namespace Zelk::Geometry {

namespace {

const unsigned char kFullAnchors[8][3] = { { 0, 0, 255 }, { 0, 0, 0 }, { 233, 68, 9 }, { 247, 163, 0 },
    { 255, 234, 0 }, { 255, 255, 73 }, { 255, 255, 178 }, { 255, 255, 255 } };
const unsigned char kContactAnchors[8][3] = { { 0, 0, 255 }, { 255, 0, 0 }, { 255, 255, 255 }, { 255, 255, 255 },
    { 255, 255, 255 }, { 255, 255, 255 }, { 255, 255, 255 }, { 255, 255, 255 } };

} // namespace

OcclusionColourScale::OcclusionColourScale(const unsigned char (&anchors)[8][3])
{
    // Every 37 entries between two anchors form five flat bands.
    for (int a = 0; a < 256; ++a) {
        const int k = a / 37;
        const float f = static_cast<float>(a) / 37.0f - static_cast<float>(k);
        // Cut down to a fifth: a = 50 gives k = 1, f = 0.351 and band 0.2. The last entry, 255,
        // has k = 6, so anchors[k + 1] stays inside the eight rows.
        const float band = static_cast<float>(static_cast<int>(f * 5.0f)) * 0.2f;
        float c[3];
        for (int i = 0; i < 3; ++i) {
            const float from = anchors[k][i] / 255.0f;
            const float to = anchors[k + 1][i] / 255.0f;
            c[i] = from + (to - from) * band;
        }
        m_entries[a] = Math::Color(c[0], c[1], c[2], 1.0f);
    }
}

const OcclusionColourScale& OcclusionColourScale::Get(bool contactsOnly)
{
    static const OcclusionColourScale full(kFullAnchors);
    static const OcclusionColourScale contacts(kContactAnchors);
    return contactsOnly ? contacts : full;
}

int OcclusionColourScale::GetEntryOfDistance(float distance)
{
    // The factor is 255 / 1.4: a distance of 0.5 gives 0.7 * 182.14 = 127.5, cut to entry 127.
    const int entry = static_cast<int>((distance + 0.2f) * 182.14285714285717);
    return entry < 0 ? 0 : (entry > 255 ? 255 : entry);
}

} // namespace Zelk::Geometry
