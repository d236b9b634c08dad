#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Math {

// A point picked on a scene object: where, on which kind of object, and which mesh element.
struct GeometryObjectPoint {
    Point position;
    int objectType = 0;
    int elementIndex = 0;

    GeometryObjectPoint() = default;
    GeometryObjectPoint(float x, float y, float z) : position(x, y, z) {}

    bool operator==(const GeometryObjectPoint& o) const
    {
        return position == o.position && objectType == o.objectType && elementIndex == o.elementIndex;
    }
    bool operator!=(const GeometryObjectPoint& o) const { return !(*this == o); }
};

} // namespace Zelk::Math
