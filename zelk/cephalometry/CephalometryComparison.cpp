#include "zelk/cephalometry/CephalometryComparison.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Zelk::Cephalometry {

ComparisonPlacement GetComparisonPlacement(
    const Math::Point& a1, const Math::Point& a2, const Math::Point& b1, const Math::Point& b2)
{
    const Math::Vector t(b1 - a1);
    Math::Vector u(b1 - b2);
    Math::Vector v(a1 - a2);
    u.Normalize();
    v.Normalize();
    // The turn from u towards v about x, its side from the directions alone so that it holds however
    // far the second tracing lies from the first. atan2 stays exact near 0 and 180 degrees, where an
    // arc cosine of the rounded product loses its digits (and would need clamping to [-1, 1]).
    const double sine = double(u.Cross(v).x);
    const double cosine = double(u.Dot(v));
    const float angle = static_cast<float>(std::atan2(sine, cosine) * 180.0 / Math::kPi);
    ComparisonPlacement placement;
    placement.matrix.Translate(-t.x, -t.y, -t.z);
    placement.matrix.Translate(-a1.x, -a1.y, -a1.z);
    placement.matrix.RotateX(angle);
    placement.matrix.Translate(a1.x, a1.y, a1.z);
    const Math::Point moved = b1 * placement.matrix;
    placement.offset = Math::Vector(a1 - moved);
    return placement;
}

} // namespace Zelk::Cephalometry
