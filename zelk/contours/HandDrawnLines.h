#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The stretches of a closed contour the user drew by hand, seen along the contour's axis: each point
// placed by hand with the segments to both its neighbours. The crown's border clean-up keeps what
// lies on them where the user put it.
class HandDrawnLines {
public:
    // How near a stretch, seen along the axis, a place counts as lying on it (mm): the cut's border
    // along a stretch follows the surface between its points, and where the stretch runs up a
    // curved wall that leaves the straight stretch by a few hundredths of a millimetre.
    static constexpr double kReach = 0.05;

    HandDrawnLines() = default;
    // byHand: one flag a point, true for a point placed by hand; the axis is the outline's normal.
    HandDrawnLines(const std::vector<Math::GeometryObjectPoint>& points, const std::vector<bool>& byHand);

    bool IsEmpty() const { return m_segments.empty(); }
    // Whether the place lies on a stretch drawn by hand, seen along the axis, within reach.
    bool Holds(const Math::PointD& p, double reach = kReach) const;

private:
    struct Segment {
        Math::PointD a, b;
    };
    std::vector<Segment> m_segments;
    Math::VectorD m_axis;
};

} // namespace Zelk::Contours
