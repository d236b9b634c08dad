/*
 * Runs the double-precision box through the same BoxFunctions templates as the single-precision
 * one, so a change to a template alters both; Expand, Scale and GetCenter are written out here.
 */
#include "zelk/math/BoundingBoxD.h"

#include "zelk/math/BoxFunctions.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/PlaneD.h"

namespace Zelk::Math {

void BoundingBoxD::AddPoint(const PointD& p)
{
    BoxFunctions::AddPoint(*this, p);
}

void BoundingBoxD::AddBox(const BoundingBoxD& other)
{
    BoxFunctions::AddBox(*this, other);
}

// Moves both ends of a side, so the side grows by twice the margin: 0 to 4 with margin 1 becomes
// -1 to 5. A negative margin beyond half a side, such as -3 here, puts min above max.
void BoundingBoxD::Expand(double margin)
{
    const PointD m(margin, margin, margin);
    min -= m;
    max += m;
}

void BoundingBoxD::Scale(double factor)
{
    min *= factor;
    max *= factor;
}

PointD BoundingBoxD::GetCenter() const
{
    return PointD((min.x + max.x) * 0.5, (min.y + max.y) * 0.5, (min.z + max.z) * 0.5);
}

void BoundingBoxD::GetCorners(PointD out[8]) const
{
    BoxFunctions::GetCorners(*this, out);
}

bool BoundingBoxD::Contains(const PointD& p) const
{
    return BoxFunctions::Contains(*this, p.x, p.y, p.z, kContainsMargin);
}

bool BoundingBoxD::MayIntersectTriangle(const PointD& a, const PointD& b, const PointD& c) const
{
    return BoxFunctions::MayIntersectTriangle(*this, a, b, c);
}

bool BoundingBoxD::Intersects(const Matrix& m, const BoundingBoxD& other, const Matrix& otherM) const
{
    return BoxFunctions::Intersects<PlaneD, BoundingBoxD, PointD>(*this, m, other, otherM, kEpsilonD);
}

} // namespace Zelk::Math
