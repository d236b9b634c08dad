#pragma once

#include "zelk/math/VectorD.h"

namespace Zelk::Contours {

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

} // namespace Zelk::Contours
