#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <functional>
#include <vector>

namespace Zelk::Contours {

// A contour as the eye sees it along a view axis: closed polygons in the plane across the axis.
// These clean the contour before it is cut into the mesh.

// Two unit directions across a view axis, spanning the plane the eye sees contours in along it.
struct AcrossAxis {
    Math::VectorD u, v;
    explicit AcrossAxis(Math::VectorD axis);
    // Where a point lies in that plane.
    struct Flat {
        double u = 0.0, v = 0.0;
    };
    Flat Seen(const Math::PointD& p) const { return { u.x * p.x + u.y * p.y + u.z * p.z, v.x * p.x + v.y * p.y + v.z * p.z }; }
};

// The polygon's area seen along the axis, signed by the way it runs round (only its size and its
// sign against another's count).
double GetOutlineArea(const std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis);

// The axis several contours are seen along alike: the mean of their axes, each turned to agree with
// the first, of unit length; zero without any.
Math::VectorD GetMeanAxis(const std::vector<Math::VectorD>& axes);

// The contour's area vector (Newell's): along the normal of the plane it lies in most, seeing it run
// anticlockwise, and twice as long as the area it encloses seen along that normal.
Math::VectorD GetOutlineAreaVector(const std::vector<Math::GeometryObjectPoint>& points);

// The normal of the plane the contour lies in most (Newell's), the way round its points run; the
// view across it sees the contour least foreshortened. Zero where the points span no area.
Math::VectorD GetOutlineNormal(const std::vector<Math::GeometryObjectPoint>& points);

// Removes every loop that a crossing of the contour with itself makes: one that runs the same way
// round as the rest goes into it, one that runs the other way (at most a fifth of the rest's area)
// goes. False when such a loop is larger than that; crossing is then the index of the point
// nearest to the middle of that loop. The points are unchanged on false, and where the contour
// does not cross itself; only the contour's own points stay.
bool RemoveSelfCrossings(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing);

// Removes the points of every spike out of the contour or slit into it, seen along the axis,
// narrower than the width, as where a traced contour ran down the groove beside the crown and back
// up (the crown's cut would take a slit the crown's closing cannot follow); the other points stay
// as they are, and so do those kept names (one flag a point, as where the user put a point by hand).
void RemoveNarrowSpikes(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, double width,
    const std::vector<bool>& kept = {});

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
