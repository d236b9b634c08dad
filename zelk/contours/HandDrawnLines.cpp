/*
 * Projects a closed outline's hand-drawn segments and a queried place across the outline's normal
 * and compares their distance there, so height along that axis doesn't count.
 */
#include "zelk/contours/HandDrawnLines.h"

#include "zelk/contours/OutlineNormal.h"

#include <algorithm>

namespace Zelk::Contours {

HandDrawnLines::HandDrawnLines(const std::vector<Math::GeometryObjectPoint>& points, const std::vector<bool>& byHand)
{
    const std::size_t n = points.size();
    // An early return leaves no segments, so Holds answers false for every place.
    if (n < 3 || byHand.size() != n)
        return;
    m_axis = GetOutlineNormal(points);
    if (!(m_axis.Normalize() > 0.0))
        return;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        // A segment needs one hand-placed end: with 5 points and only point 0 flagged, segments
        // 0-1 and 4-0 are kept.
        if (byHand[k] || byHand[next])
            m_segments.push_back({ Math::PointD(points[k].position), Math::PointD(points[next].position) });
    }
}

bool HandDrawnLines::Holds(const Math::PointD& p, double reach) const
{
    // Everything measured across the axis.
    const auto across = [this](const Math::VectorD& v) { return v - m_axis * v.Dot(m_axis); };
    for (const Segment& s : m_segments) {
        const Math::VectorD along = across(Math::VectorD(s.b.x - s.a.x, s.b.y - s.a.y, s.b.z - s.a.z));
        const Math::VectorD to = across(Math::VectorD(p.x - s.a.x, p.y - s.a.y, p.z - s.a.z));
        const double length2 = along.SquaredLength();
        // A segment parallel to the axis has no length across it, so the distance is taken from
        // its start.
        const double t = length2 > 0.0 ? std::clamp(to.Dot(along) / length2, 0.0, 1.0) : 0.0;
        if ((to - along * t).SquaredLength() <= reach * reach)
            return true;
    }
    return false;
}

} // namespace Zelk::Contours
