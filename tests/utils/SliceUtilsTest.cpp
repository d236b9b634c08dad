/*
 * Checks how 3D points are reduced to slice coordinates and how 2D slice offsets are put back on
 * volume axes. Two in-plane axes u and v give a mask that marks the remaining axis. A point is
 * then moved by the matrix, divided by the spacing 2, and loses its masked coordinate. The second
 * test adds the sign flip of x and z that comes before the move.
 */
#include "zelk/math/Matrix.h"
#include "zelk/utils/SliceUtils.h"

#include <gtest/gtest.h>

#include <QPointF>

using namespace Zelk::Utils;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

TEST(SliceUtilsTest, AxisMaskAndPlacement)
{
    struct Row {
        const char* name;
        Vector u, v;
        Vector mask;
        Point slice;  // (1.5, 2) of the point (1, 1, 1) moved by (1, 2, 3) and halved, seen in the slice
        Point offset; // SliceOffsetToVolume(5, 7, 1, 2)
    } rows[] = {
        { "axial", { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 1.5f, 0 }, { 4, 5, 0 } },
        { "coronal", { 1, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }, { 1, 2, 0 }, { 4, 0, 5 } },
        { "sagittal, reversed axis", { 0, -1, 0 }, { 0, 0, 1 }, { 1, 0, 0 }, { 1.5f, 2, 0 }, { 0, 4, 5 } },
    };
    Matrix m;
    m.Translate(1, 2, 3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vector mask = GetSliceAxisMask(row.u, row.v);
        EXPECT_EQ(mask, row.mask);
        EXPECT_EQ(PointToSlice(Point(1, 1, 1), m, 2.0f, mask), row.slice);
        // 5 - 1 = 4 lands on the axis of u and 7 - 2 = 5 on that of v. The reversed row still
        // expects +4 on y.
        EXPECT_EQ(SliceOffsetToVolume(5, 7, 1, 2, row.u, row.v), row.offset);
        EXPECT_EQ(SliceToVolume(QPointF(4, 5), row.u, row.v), row.offset);
    }
}

TEST(SliceUtilsTest, VolumePointsAreMirroredFirst)
{
    Point p(1, 1, 1);
    MirrorPoint(p);
    EXPECT_EQ(p, Point(-1, 1, -1));
    Vector v(1, 2, 3);
    MirrorVector(v);
    EXPECT_EQ(v, Vector(-1, 2, -3));

    Matrix m;
    m.Translate(1, 2, 3);
    // (1, 1, 1) mirrored is (-1, 1, -1), moved (0, 3, 2), halved (0, 1.5, 1).
    EXPECT_EQ(VolumePointToSlice(Point(1, 1, 1), m, 2.0f, Vector(1, 0, 0), Vector(0, 1, 0)), Point(0, 1.5f, 0));
    // The same halved point (0, 1.5, 1), now without x.
    EXPECT_EQ(MirroredPointToSlice(Point(1, 1, 1), m, 2.0f, Vector(1, 0, 0)), Point(1.5f, 1, 0));
}
