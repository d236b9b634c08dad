#include "zelk/components/volume/imagetools/ScreenGeometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Components::ScreenGeometry {

namespace {

constexpr float kRadiansToDegrees = 180.0f / Math::kPiTo4PlacesF;

} // namespace

float PixelDistance(const Math::Point& a, const Math::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Math::Point ToPoint(const QPoint& p) { return Math::Point(float(p.x()), float(p.y()), 0.0f); }

float SignedAngle(const Math::Point& centre, const Math::Point& last, const Math::Point& current)
{
    const Math::Vector a = Math::Unit(Math::Vector(last - centre)), b = Math::Unit(Math::Vector(current - centre));
    const float cosine = a.Dot(b);
    const float angle = (cosine > 1.0f ? 0.0f : cosine < -1.0f ? Math::kPiTo4PlacesF : std::acos(cosine)) * kRadiansToDegrees;
    Math::Plane side;
    side.SetByPoints(centre, last, last + Math::Vector(0, 0, 1));
    return side.IsPointOnOrAbove(current, Math::kEpsilonD) ? angle : -angle;
}

} // namespace Zelk::Components::ScreenGeometry
