#pragma once

#include "zelk/math/VectorD.h"

namespace Zelk::Math {

// An infinite line in double precision; the direction is not normalised.
class Line {
public:
    PointD origin;
    VectorD direction;

    Line() = default;
    Line(const PointD& lineOrigin, const VectorD& lineDirection) : origin(lineOrigin), direction(lineDirection) {}

    // The line from start towards end.
    void Set(const PointD& end, const PointD& start);

    // Not finite for a zero direction.
    double Distance(const PointD& p) const;
    double SquaredDistance(const PointD& p) const;

    // The closest points of the two lines and their parameters along each direction. False, writing
    // nothing, when the lines count as parallel: the unscaled determinant is within 2^-23 of zero.
    bool ClosestPoints(const Line& other, PointD& onThis, PointD& onOther, double* t, double* s) const;
    bool ClosestPoints(const Line& other, PointD& onThis, PointD& onOther) const;

    // 0 parallel, 1 closest points at least maxDistance apart, 2 out = midpoint of the closest points.
    // out is the zero point unless the result is 2.
    int Intersect(const Line& other, PointD& out, double* t, double* s, double maxDistance) const;
    int Intersect(const Line& other, PointD& out, double maxDistance) const;
};

} // namespace Zelk::Math
