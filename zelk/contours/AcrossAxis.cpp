// The plane across a view axis that contours are seen in along it.
#include "zelk/contours/AcrossAxis.h"

#include <cmath>

namespace Zelk::Contours {

AcrossAxis::AcrossAxis(Math::VectorD axis)
{
    axis.Normalize();
    const Math::VectorD other = std::abs(axis.x) < 0.9 ? Math::VectorD(1, 0, 0) : Math::VectorD(0, 1, 0);
    u = axis.Cross(other);
    u.Normalize();
    v = axis.Cross(u);
    v.Normalize();
}

} // namespace Zelk::Contours
