#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/PointD.h"
#include "zelk/math/Vector.h"
#include "zelk/math/VectorD.h"

namespace Zelk::Math {

// Value forms of the in-place matrix and vector operations, for use inside expressions.

// The inverse; a singular matrix comes back unchanged, as Invert leaves it.
inline Matrix Inverse(Matrix m)
{
    m.Invert();
    return m;
}

// a * b, b acting first.
inline Matrix Product(Matrix a, const Matrix& b)
{
    a.Multiply(b);
    return a;
}

// A unit copy; a zero vector stays zero.
inline Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}

inline Vector Unit(const Point& p)
{
    return Unit(Vector(p));
}

inline VectorD Unit(VectorD v)
{
    v.Normalize();
    return v;
}

// The vector from one point to the other.
inline Vector Between(const Point& from, const Point& to)
{
    return Vector(to - from);
}

inline VectorD Between(const PointD& from, const PointD& to)
{
    const PointD d = to - from;
    return VectorD(d.x, d.y, d.z);
}

} // namespace Zelk::Math
