/*
 * Gives the single-precision box its geometry by passing most calls on to the BoxFunctions
 * templates, which the double-precision box shares; Expand and Scale work on min and max directly.
 */
#include "zelk/math/BoundingBox.h"

#include "zelk/math/BoxFunctions.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

namespace Zelk::Math {

void BoundingBox::AddPoint(const Point& p)
{
    BoxFunctions::AddPoint(*this, p);
}

void BoundingBox::AddBox(const BoundingBox& other)
{
    BoxFunctions::AddBox(*this, other);
}

void BoundingBox::Expand(float margin)
{
    const Point m(margin, margin, margin);
    min -= m;
    max += m;
}

// Scales about the origin, not the box's centre: a side from 2 to 4 scaled by 2 becomes 4 to 8. A
// negative factor leaves min above max.
void BoundingBox::Scale(float factor)
{
    min *= factor;
    max *= factor;
}

void BoundingBox::GetCorners(Point out[8]) const
{
    BoxFunctions::GetCorners(*this, out);
}

bool BoundingBox::Contains(const Point& p) const
{
    return BoxFunctions::Contains(*this, p.x, p.y, p.z, kContainsMargin);
}

bool BoundingBox::MayIntersectTriangle(const Point& a, const Point& b, const Point& c) const
{
    return BoxFunctions::MayIntersectTriangle(*this, a, b, c);
}

bool BoundingBox::Intersects(const Matrix& m, const BoundingBox& other, const Matrix& otherM) const
{
    return BoxFunctions::Intersects<Plane, BoundingBox, Point>(*this, m, other, otherM, kEpsilonD);
}

} // namespace Zelk::Math
