#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <functional>
#include <vector>

namespace Zelk::Contours {

// Where two contours seen along the axis run onto each other, each gives up the part inside the
// other beyond the line between them (on the crease across where the two crowns' feet meet, by
// pathWeight, which gives the path weight of the surface at a point onSurface put onto it, where
// that lies deepest along the axis, pointing into the jaw; else halfway), from one place where they cross to the other, so that they meet along that line:
// both get the same points on it, spaced at most 0.5 apart and put onto the surface by onSurface
// (which gets a point between the two contours and returns false when there is no surface under
// it; the point stays where it was then). Settled when they crossed and changed; Apart when they
// do not meet, or meet so slightly or oddly that the line cannot be had; TooDeep when one holds
// the other's middle or the part they share is more than a quarter of the smaller one (neither is
// then changed).
enum class OverlapResult { Apart, Settled, TooDeep };
OverlapResult SettleOverlap(std::vector<Math::GeometryObjectPoint>& a, std::vector<Math::GeometryObjectPoint>& b,
    const Math::VectorD& axis, const std::function<bool(Math::GeometryObjectPoint&)>& onSurface,
    const std::function<double(const Math::GeometryObjectPoint&)>& pathWeight = {});

} // namespace Zelk::Contours
