#pragma once

class QPointF;

namespace Zelk::Math {
class Matrix;
class Point;
class Vector;
} // namespace Zelk::Math

namespace Zelk::Utils {

// A slice of a volume is spanned by two axis-aligned unit vectors u and v.

// |u x v|: a 0/1 mask of the slice's normal axis.
Math::Vector GetSliceAxisMask(const Math::Vector& u, const Math::Vector& v);

// A half turn about y (x and z negated): between volume and scene coordinates.
void MirrorPoint(Math::Point& p);
void MirrorVector(Math::Vector& v);

// p moved by m and divided by scale, then its two in-slice coordinates as (x, y, 0).
Math::Point PointToSlice(const Math::Point& p, const Math::Matrix& m, float scale, const Math::Vector& mask);
Math::Point MirroredPointToSlice(const Math::Point& p, const Math::Matrix& m, float scale, const Math::Vector& mask);
Math::Point VolumePointToSlice(const Math::Point& p, const Math::Matrix& m, float scale, const Math::Vector& u,
    const Math::Vector& v);

// The slice offsets (a - originA, b - originB) placed on the two in-slice axes of the volume.
Math::Point SliceOffsetToVolume(float a, float b, float originA, float originB, const Math::Vector& u,
    const Math::Vector& v);
Math::Point SliceToVolume(const QPointF& xy, const Math::Vector& u, const Math::Vector& v);

} // namespace Zelk::Utils
