#pragma once

#include "zelk/math/VectorD.h"

namespace Zelk::Math {

// The all-double plane of the contour clipping and mesh booleans. Its coefficients are never
// scaled; distances divide by |(a, b, c)|.
class PlaneD {
public:
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    VectorD normal; // unit (a, b, c); zero for a degenerate plane

    PlaneD() = default;

    // Normal (p3 - p1) x (p2 - p1), as for Plane.
    void SetByPoints(const PointD& p1, const PointD& p2, const PointD& p3);
    void SetByPointAndNormal(const PointD& p, const VectorD& n);
    void SetByCoefficients(double ca, double cb, double cc, double cd);

    double Evaluate(const PointD& p) const { return a * p.x + b * p.y + c * p.z + d; }
    double GetDistance(const PointD& p) const;
    double GetSignedDistance(const PointD& p) const;
    // Unlike Plane: 0 below, 1 within tolerance, 2 above.
    int ClassifyPoint(const PointD& p, double tolerance) const;
    bool IsPointOnOrAbove(const PointD& p, double tolerance) const { return ClassifyPoint(p, tolerance) >= 1; }
    bool IsPointOn(const PointD& p, double tolerance) const { return ClassifyPoint(p, tolerance) == 1; }

    // Crossing of the line through p and q; parallel lines give the parameter +-100000 from q.
    PointD IntersectLine(const PointD& p, const PointD& q) const;
    PointD ProjectPoint(const PointD& p) const { return IntersectLine(p, p + normal); }

    // True when p lies, within 2^-52, in the plane through q with normal n.
    static bool IsPointInPlane(const VectorD& n, const PointD& p, const PointD& q);
    static bool IsPointInPlane(const VectorD& n, const Point& p, const Point& q);
};

} // namespace Zelk::Math
