#include "zelk/contours/ClickTube.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

// The tube's radius for each mm between the clicks across the view: the foot between two clicks
// far apart round a crown's corner bows out from their chord by more than half of it (a half
// circle's by exactly half), and under two clicks by eye at a contact the foot lies further across
// still, down the gap under it.
constexpr double kRadiusPerChord = 1.05;

// The part of d across the unit view.
Math::VectorD Across(const Math::VectorD& d, const Math::VectorD& view) { return d - view * d.Dot(view); }

} // namespace

double ClickTube::RadiusBetween(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor)
{
    Math::VectorD axis = view;
    axis.Normalize();
    return std::max(kRadiusPerChord * Across(Math::VectorD(end.x - start.x, end.y - start.y, end.z - start.z), axis).Length(), floor);
}

ClickTube::ClickTube(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor,
    double startDepth, double endDepth, double startHeight, double endHeight, double startFoot, double endFoot)
    : m_start(start), m_view(view), m_floor(floor)
{
    m_view.Normalize();
    const Math::VectorD d(end.x - start.x, end.y - start.y, end.z - start.z);
    m_rise = d.Dot(m_view);
    // In height, from the highest corner either click means down to the deepest: the line between
    // two clicks at different heights (one on the gum, the next up the valley where two crowns
    // meet) runs along the lower one's level before it climbs.
    m_top = std::max(std::max(startHeight, 0.0), m_rise + std::max(endHeight, 0.0));
    m_bottom = std::min(-std::max(startDepth, 0.0), m_rise - std::max(endDepth, 0.0));
    // The line is drawn down to the deeper of the clicks' own feet, not to the deepest they reach:
    // where a click's walk reaches down into the gap under a contact, the line beside it is not
    // drawn down the neighbour's wall.
    m_foot = std::min(-std::max(startFoot < 0.0 ? startDepth : startFoot, 0.0), m_rise - std::max(endFoot < 0.0 ? endDepth : endFoot, 0.0));
    m_chord = d - m_view * m_rise;
    m_way = m_chord;
    if (!(m_way.Normalize() > 0.0))
        m_way = Math::VectorD();
    m_radius = RadiusBetween(start, end, view, floor);
}

void ClickTube::Place(const Math::PointD& p, double& across, double& t, double& height) const
{
    Math::VectorD d(p.x - m_start.x, p.y - m_start.y, p.z - m_start.z);
    height = d.Dot(m_view);
    d -= m_view * height;
    const double length = m_chord.SquaredLength();
    t = length > 0.0 ? std::clamp(d.Dot(m_chord) / length, 0.0, 1.0) : 0.0;
    across = (d - m_chord * t).Length();
}

double ClickTube::Excess(const Math::PointD& p) const
{
    double across = 0.0, t = 0.0, height = 0.0;
    Place(p, across, t, height);
    // Over the clicks the tube is open: between two clicks either side of a contact the line climbs
    // over it, as high as the crowns meet. Under them it reaches as deep as either click means and
    // the floor past that, however far apart the clicks lie across the view: the way round a corner
    // bows out across the view, not down past the feet the clicks mean.
    return std::max(across - m_radius, m_bottom - m_floor - height);
}

double ClickTube::FromChord(const Math::PointD& p) const
{
    double across = 0.0, t = 0.0, height = 0.0;
    Place(p, across, t, height);
    return across;
}

double ClickTube::OffFoot(const Math::PointD& p) const
{
    double across = 0.0, t = 0.0, height = 0.0;
    Place(p, across, t, height);
    return std::abs(height - m_foot) / (m_top - m_bottom + m_radius);
}

double ClickTube::OverFoot(const Math::PointD& p) const
{
    const double height = Math::VectorD(p.x - m_start.x, p.y - m_start.y, p.z - m_start.z).Dot(m_view);
    return std::max(0.0, height - m_foot);
}

double ClickTube::FromSight(const Math::PointD& p, bool end) const
{
    Math::VectorD d(p.x - m_start.x, p.y - m_start.y, p.z - m_start.z);
    if (end)
        d -= m_chord;
    return Across(d, m_view).Length();
}

double ClickTube::Heading(const Math::PointD& a, const Math::PointD& b) const
{
    const Math::VectorD step(b.x - a.x, b.y - a.y, b.z - a.z);
    const double length = step.Length();
    return length > 0.0 ? step.Dot(m_way) / length : 0.0;
}

std::size_t RemovePointsPastTubes(std::vector<Math::GeometryObjectPoint>& path, const std::vector<ClickTube>& tubes)
{
    if (tubes.empty())
        return 0;
    const std::size_t before = path.size();
    path.erase(std::remove_if(path.begin(), path.end(),
                   [&tubes](const Math::GeometryObjectPoint& point) {
                       const Math::PointD p(point.position);
                       return std::none_of(
                           tubes.begin(), tubes.end(), [&p](const ClickTube& tube) { return tube.Excess(p) <= 0.0; });
                   }),
        path.end());
    return before - path.size();
}

} // namespace Zelk::Contours
