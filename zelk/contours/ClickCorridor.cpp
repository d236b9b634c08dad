/*
 * Measures points against a flat band round the segment between two clicks. The constructor takes
 * the view component out of the chord, and Excess takes it out of the point, so heights along the
 * view do not count.
 */
#include "zelk/contours/ClickCorridor.h"

#include <algorithm>

namespace Zelk::Contours {

ClickCorridor::ClickCorridor(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor)
    : m_start(start), m_view(view)
{
    m_view.Normalize();
    const Math::VectorD d(end.x - start.x, end.y - start.y, end.z - start.z);
    m_chord = d - m_view * d.Dot(m_view);
    m_halfWidth = std::max(0.5 * m_chord.Length(), floor);
}

double ClickCorridor::Excess(const Math::PointD& p) const
{
    Math::VectorD d(p.x - m_start.x, p.y - m_start.y, p.z - m_start.z);
    d -= m_view * d.Dot(m_view);
    const double length = m_chord.SquaredLength();
    // Two clicks on one line of sight leave no chord; t stays 0 and the band becomes a disc of
    // radius floor round the start.
    const double t = length > 0.0 ? std::clamp(d.Dot(m_chord) / length, 0.0, 1.0) : 0.0;
    return (d - m_chord * t).Length() - m_halfWidth;
}

} // namespace Zelk::Contours
