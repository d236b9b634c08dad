#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The tube a traced line keeps to between two clicks one after the other, in three dimensions: the
// points within its radius across the view of the band from one click to the other, which reaches
// down to the deepest of the corners either click can mean (the foot under a bulge it was clicked
// on) and floor under that, and is open above the clicks (a line between two clicks either side of
// a contact climbs over it). The radius is 1.05 of the clicks' distance across the view (a foot
// round a crown's corner bows out more than half of it, the foot under a contact lies further), or
// floor where that is more. Points under the clicks deeper than that lie outside, however wide the
// tube is across.
class ClickTube {
public:
    // The radius of the tube between the two clicks.
    static double RadiusBetween(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor);
    // Each click reaches so deep under it along the view and so high over it, and its foot lies so
    // deep under it (as deep as it reaches where not given).
    ClickTube(const Math::PointD& start, const Math::PointD& end, const Math::VectorD& view, double floor,
        double startDepth = 0.0, double endDepth = 0.0, double startHeight = 0.0, double endHeight = 0.0,
        double startFoot = -1.0, double endFoot = -1.0);
    // How far the point lies past the tube's wall or floor, the nearer of the two inside it; 0 or
    // less inside it.
    double Excess(const Math::PointD& p) const;
    // How far across the view the point lies from the chord between the clicks, mm; and over the
    // radius.
    double FromChord(const Math::PointD& p) const;
    double OffChord(const Math::PointD& p) const { return FromChord(p) / m_radius; }
    // How far the point stands off the deeper of the two clicks' feet along the view, over it or
    // under it, over the band's height and the radius: 0 at that foot, under 1 inside the tube.
    double OffFoot(const Math::PointD& p) const;
    // How high the point stands over the deeper of the two clicks' feet along the view, mm; 0 at
    // that foot or under it.
    double OverFoot(const Math::PointD& p) const;
    // How far across the view the point lies from the line of sight through the start click, or
    // through the end click.
    double FromSight(const Math::PointD& p, bool end) const;
    // The share of the step a -> b along the chord's way across the view, -1 to 1; 0 where the
    // clicks lie on one line of sight.
    double Heading(const Math::PointD& a, const Math::PointD& b) const;
    // The unit view, towards the viewer.
    const Math::VectorD& View() const { return m_view; }
    // Whether the other tube's chord runs against this one's across the view.
    bool RunsAgainst(const ClickTube& other) const { return m_way.Dot(other.m_way) < 0.0; }

private:
    // Across the view from the chord, the part along it (0 to 1) and the height over the start.
    void Place(const Math::PointD& p, double& across, double& t, double& height) const;

    Math::PointD m_start;
    Math::VectorD m_view; // unit, towards the viewer
    Math::VectorD m_chord; // across the view
    Math::VectorD m_way; // the chord of unit length, or nothing
    double m_rise = 0.0; // the end's height over the start along the view
    double m_top = 0.0, m_bottom = 0.0; // the band's height over the start
    double m_foot = 0.0; // the deeper click's foot's height over the start
    double m_radius = 0.0;
    double m_floor = 0.0; // how far under the band the tube reaches
};

// The traced points that lie outside every tube leave the path. How many left comes back.
std::size_t RemovePointsPastTubes(std::vector<Math::GeometryObjectPoint>& path, const std::vector<ClickTube>& tubes);

} // namespace Zelk::Contours
