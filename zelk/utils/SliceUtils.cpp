/*
 * Converts between three-dimensional points and the two coordinates of an axis-aligned slice. Both
 * directions pick the axes by the same mask and keep the two in-slice axes in x, y, z order, so
 * their coordinates correspond.
 */
#include "zelk/utils/SliceUtils.h"

#include "zelk/math/Matrix.h"

#include <QPointF>

namespace Zelk::Utils {

using Math::Point;
using Math::Vector;

namespace {

// With mask (0, 1, 0), the values 3 and 5 become (3, 0, 5).
Point PlaceOnSliceAxes(float first, float second, const Vector& mask)
{
    if (mask.x > 0.5f)
        return Point(0.0f, first, second);
    if (mask.y > 0.5f)
        return Point(first, 0.0f, second);
    return Point(first, second, 0.0f);
}

} // namespace

Vector GetSliceAxisMask(const Vector& u, const Vector& v)
{
    Vector mask = u.Cross(v);
    // The order of u and v decides the sign: x cross z gives (0, -1, 0), which would fail the
    // tests against 0.5.
    mask.Abs();
    return mask;
}

void MirrorPoint(Point& p)
{
    p.x = -p.x;
    p.z = -p.z;
}

void MirrorVector(Vector& v)
{
    v.x = -v.x;
    v.z = -v.z;
}

Point PointToSlice(const Point& p, const Math::Matrix& m, float scale, const Vector& mask)
{
    // The division comes after the matrix, so an offset in m is scaled too; scale must not be 0.
    const Point q = (p * m) * (1.0f / scale);
    if (mask.x > 0.5f)
        return Point(q.y, q.z, 0.0f);
    if (mask.y > 0.5f)
        return Point(q.x, q.z, 0.0f);
    return Point(q.x, q.y, 0.0f);
}

Point MirroredPointToSlice(const Point& p, const Math::Matrix& m, float scale, const Vector& mask)
{
    Point mirrored(p);
    MirrorPoint(mirrored);
    return PointToSlice(mirrored, m, scale, mask);
}

Point VolumePointToSlice(const Point& p, const Math::Matrix& m, float scale, const Vector& u, const Vector& v)
{
    return MirroredPointToSlice(p, m, scale, GetSliceAxisMask(u, v));
}

Point SliceOffsetToVolume(float a, float b, float originA, float originB, const Vector& u, const Vector& v)
{
    return PlaceOnSliceAxes(a - originA, b - originB, GetSliceAxisMask(u, v));
}

Point SliceToVolume(const QPointF& xy, const Vector& u, const Vector& v)
{
    // Only places the coordinates: no mirroring, matrix or scale is undone here.
    return PlaceOnSliceAxes(static_cast<float>(xy.x()), static_cast<float>(xy.y()), GetSliceAxisMask(u, v));
}

} // namespace Zelk::Utils
