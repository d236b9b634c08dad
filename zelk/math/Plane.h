#pragma once

#include "zelk/math/IndexedTriangle.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Math {

struct Color;

class EdgeVertexMap;

// The plane a*x + b*y + c*z + d = 0 with single-precision points and double coefficients.
// The plane through p1, p2, p3 has the normal (p3 - p1) x (p2 - p1): it points to the side from which
// the three points are seen clockwise. Distances divide by |(a, b, c)|, so they also hold for planes
// whose coefficients were given unscaled.
class Plane {
public:
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    Point origin;  // the first point given when set from points, or the given point
    Point center;  // centroid of the last FitToPoints; nothing else writes it
    Vector normal; // unit normal

    Plane() = default;

    void SetByPoints(const Point& p1, const Point& p2, const Point& p3);
    // Positions held in colour records; coefficients stay unscaled, origin and center unchanged.
    void SetByPoints(const Math::Color& p1, const Math::Color& p2, const Math::Color& p3);
    void SetByPointAndNormal(const Point& p, const Vector& n);
    void SetByCoefficients(double ca, double cb, double cc, double cd);
    // Least-squares plane through the points; false (plane unchanged apart from center) when there
    // are fewer than three points or they do not span a plane.
    bool FitToPoints(std::vector<Point> points);

    double Evaluate(const Point& p) const;
    double GetDistance(const Point& p) const;
    double GetSignedDistance(const Point& p) const;
    double GetSignedDistance(const Math::Color& q) const;
    // -1 below, 0 within tolerance, 1 above.
    int ClassifyPoint(const Point& p, double tolerance) const;
    int ClassifyPoint(const Math::Color& q, double tolerance) const;
    bool IsPointOnOrAbove(const Point& p, double tolerance) const { return ClassifyPoint(p, tolerance) >= 0; }
    bool IsPointOnOrAbove(const Math::Color& q, double tolerance) const { return ClassifyPoint(q, tolerance) >= 0; }
    bool IsPointOn(const Point& p, double tolerance) const { return ClassifyPoint(p, tolerance) == 0; }

    // Crossing of the infinite line through p and q; a line parallel to the plane gives the point
    // at parameter +-100000 from q, on the side of the plane.
    Point IntersectLine(const Point& p, const Point& q) const;
    Math::Color IntersectLine(const Math::Color& p, const Math::Color& q) const;
    Point ProjectPoint(const Point& p) const;
    Math::Color ProjectPoint(const Math::Color& q) const;

    // 0 parallel, 1 same plane, 2 crossing line through out[0] and out[1]. Uses origin and normal,
    // so both planes must have been set from points.
    int IntersectPlane(const Plane& other, Point out[2]) const;
    // The crossing line as a long segment; always true.
    bool GetIntersectionSegment(const Plane& other, Point out[2]) const;
    bool IntersectPlanes(const Plane& second, const Plane& third, Point& out) const;
    // 0 no crossing, 1 crossing written to out, 2 segment lying in the plane.
    static int IntersectSegment(const Point segment[2], const Plane& plane, Point& out);

    // Corners of the square of side 2 * halfSize centred on origin; undefined when origin lies on the
    // line through the world origin along the normal.
    std::vector<PointD> GetSquareCorners(double halfSize) const;

    // The part of the triangle on or above the plane, winding kept; crossings get ids from the map.
    std::vector<IndexedTriangle> ClipTriangle(const IndexedTriangle& t, EdgeVertexMap& map) const;

private:
    void ScaleToUnitNormal();
};

// True when p lies within the segment's range along x, or along y when the segment's ends share x.
bool IsWithinSegmentRange(const Point& p, const Point segment[2]);

} // namespace Zelk::Math
