#pragma once

#include "zelk/contours/AcrossAxis.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

// Contours seen along a view axis as the polygon library's whole-numbered polygons, for the outline
// clean-ups of the contours folder; no header outside it includes this one.
namespace Zelk::Contours::OutlinePolygons {

// The polygon library works on whole numbers: a unit is a nanometre.
constexpr double kScale = 1e6;
// A part two contours share that is smaller than this (mm²) is only their borders touching.
constexpr double kTouchArea = 1e-3;
// How far from a border, in units, a corner the library made still lies on it (its rounding).
constexpr double kOnBorder = 3.0;

struct P2 {
    double x = 0, y = 0;
};

// A point seen along the axis, in the polygon library's units.
struct Frame {
    Math::VectorD u, v;
    explicit Frame(const Math::VectorD& axis)
    {
        const AcrossAxis across(axis);
        u = across.u;
        v = across.v;
    }
    ClipperLib::IntPoint operator()(const Math::Point& p) const
    {
        return { static_cast<ClipperLib::cInt>(std::llround((u.x * p.x + u.y * p.y + u.z * p.z) * kScale)),
            static_cast<ClipperLib::cInt>(std::llround((v.x * p.x + v.y * p.y + v.z * p.z) * kScale)) };
    }
};

P2 Of(const ClipperLib::IntPoint& p);
ClipperLib::IntPoint Rounded(const P2& p);
double Distance(const P2& a, const P2& b);

ClipperLib::Path Project(const std::vector<Math::GeometryObjectPoint>& points, const Frame& frame);

// In square millimetres, signed by the way the path runs round.
double AreaOf(const ClipperLib::Path& path);

// The distance from p to the segment a-b, and where along it the nearest point lies.
double ToSegment(const P2& p, const P2& a, const P2& b, double& t);

// The distance from q to the nearest segment of the closed ring.
double ToBorder(const ClipperLib::Path& ring, const ClipperLib::IntPoint& q);

// The point the share t of the way from a to b, with a's other fields.
Math::GeometryObjectPoint Along(const Math::GeometryObjectPoint& a, const Math::GeometryObjectPoint& b, double t);

// The polygons of one clipping, filled by winding; loops that touch at a corner come out apart and
// the contour's own points stay, however straight they run.
ClipperLib::Paths Run(ClipperLib::ClipType type, const ClipperLib::Paths& subject, const ClipperLib::Paths& clip);

// The outer polygons of a result, largest first.
ClipperLib::Paths Outers(const ClipperLib::Paths& paths);

// The polygon turned to run round the way the contour ran, starting at the corner nearest to
// where the contour started.
void Restore(ClipperLib::Path& path, bool reversed, const ClipperLib::IntPoint& start);

} // namespace Zelk::Contours::OutlinePolygons
