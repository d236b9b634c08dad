#pragma once

#include "zelk/math/Color.h"

namespace Zelk::Geometry {

// The colours of the occlusion map by distance to the opposing jaw: 256 entries from blue at
// -0.2 mm over black at 0 to white at 1.2 mm, in flat bands of about 0.04 mm. The contacts-only
// scale is blue, then red for the contacts, and white from 0.2 mm on.
class OcclusionColourScale {
public:
    static const OcclusionColourScale& Get(bool contactsOnly);

    const Math::Color& GetEntry(int entry) const { return m_entries[entry < 0 ? 0 : (entry > 255 ? 255 : entry)]; }
    // The entry of a distance in [-0.2, 1.2); distances outside take the end entries.
    static int GetEntryOfDistance(float distance);

private:
    explicit OcclusionColourScale(const unsigned char (&anchors)[8][3]);

    Math::Color m_entries[256];
};

} // namespace Zelk::Geometry
