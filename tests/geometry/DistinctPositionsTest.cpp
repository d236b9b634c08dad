// The check that lets the scene's weld skip vertices no other can meet.
#include "zelk/geometry/importers/DistinctPositions.h"
#include "zelk/math/RenderableVertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Zelk::Geometry::RenderableVertex;
using Zelk::Geometry::Importers::ArePositionsDistinct;
using Zelk::Math::Point;

TEST(DistinctPositions, EqualPositionsAreFoundWhereverTheyLie)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Point> points;
        bool distinct;
    };
    // The last two cases rule out comparing raw bits: 0 and -0 have different bits but are equal,
    // while a NaN is unequal even to one with the same bits. The empty case passes a count of zero
    // and has no pair that could be equal.
    const Case cases[] = {
        { "none", {}, true },
        { "one", { Point(1, 2, 3) }, true },
        { "apart", { Point(1, 2, 3), Point(1, 2, 3.0001f), Point(3, 2, 1) }, true },
        { "same", { Point(1, 2, 3), Point(5, 5, 5), Point(1, 2, 3) }, false },
        { "signed zero", { Point(0, 1, 2), Point(-0.0f, 1, 2) }, false },
        { "NaN equals nothing", { Point(nan, 1, 2), Point(nan, 1, 2) }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RenderableVertex> vertices;
        for (const Point& p : c.points)
            vertices.emplace_back(p);
        EXPECT_EQ(ArePositionsDistinct(vertices.data(), vertices.size()), c.distinct);
    }
}

TEST(DistinctPositions, ALargeGridWithOneRepeatIsNotDistinct)
{
    // More vertices than the table's first size, so its probe runs wrap and fill.
    std::vector<RenderableVertex> vertices;
    // The points form a grid of 200 by 200 with whole-number coordinates, which floats hold
    // exactly, so no two coincide by rounding.
    for (int i = 0; i < 40000; ++i)
        vertices.emplace_back(Point(float(i % 200), float(i / 200), 0.5f));
    EXPECT_TRUE(ArePositionsDistinct(vertices.data(), vertices.size()));
    // This repeats vertex 33 * 200 + 17 = 6617, far from the end, so comparing neighbours would
    // not find it.
    vertices.emplace_back(Point(17, 33, 0.5f));
    EXPECT_FALSE(ArePositionsDistinct(vertices.data(), vertices.size()));
}
