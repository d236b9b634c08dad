#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Math {

// A triangle with the ids its corners have in the caller's vertex numbering.
struct IndexedTriangle {
    Point p0;
    Point p1;
    Point p2;
    int id0 = 0;
    int id1 = 0;
    int id2 = 0;

    IndexedTriangle() = default;
    IndexedTriangle(const Point& a, const Point& b, const Point& c, int ia, int ib, int ic)
        : p0(a), p1(b), p2(c), id0(ia), id1(ib), id2(ic)
    {
    }
};

} // namespace Zelk::Math
