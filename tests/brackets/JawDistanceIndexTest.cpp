#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Zelk::Brackets::JawDistanceIndex;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

// An outward-wound box from -h to h.
ToothSurface Box(float h)
{
    ToothSurface box;
    box.vertices = { Point(-h, h, -h), Point(-h, -h, -h), Point(h, -h, -h), Point(h, h, -h), Point(-h, h, h),
        Point(h, h, h), Point(-h, -h, h), Point(h, -h, h) };
    box.faces = { 0, 2, 1, 2, 0, 3, 4, 7, 5, 7, 4, 6, 0, 6, 4, 6, 0, 1, 1, 7, 6, 7, 1, 2, 2, 5, 7, 5, 2, 3, 4, 3, 0, 3,
        4, 5 };
    return box;
}

TEST(JawDistanceIndexTest, MovedMeshesAreMeasuredWhereTheyAre)
{
    JawDistanceIndex jaw;
    Matrix moved;
    moved.Translate(10.0f, 0.0f, 0.0f);
    jaw.AddMesh(Box(1.0f), moved);
    jaw.Build();
    Point hit;
    float d = 0.0f;
    // From outside towards the moved box: in front of its near face.
    ASSERT_TRUE(jaw.Distance(Point(5, 0, 0), Vector(1, 0, 0), hit, d, false));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.x, 9.0f, 1e-5f);
    // Where the box was stored nothing is found any more.
    EXPECT_FALSE(jaw.Distance(Point(0, 5, 0), Vector(0, -1, 0), hit, d, false));
    EXPECT_EQ(d, 10000.0f);
    // Inside: behind the face turned towards the incoming point, a negative distance unless only the front counts.
    ASSERT_TRUE(jaw.Distance(Point(10.5f, 0, 0), Vector(1, 0, 0), hit, d, false));
    EXPECT_NEAR(d, -1.5f, 1e-5f);
    EXPECT_FALSE(jaw.Distance(Point(10.5f, 0, 0), Vector(1, 0, 0), hit, d, true));
}

TEST(JawDistanceIndexTest, GridAnswersAsTheFaceLoop)
{
    JawDistanceIndex jaw;
    for (int i = 0; i < 20; ++i) {
        Matrix m;
        m.Translate(float(i % 5) * 3.0f, float(i / 5) * 3.0f, float(i % 3));
        m.RotateZ(float(i) * 17.0f);
        jaw.AddMesh(Box(0.5f + 0.1f * float(i % 4)), m);
    }
    // A face naming a point the mesh lacks is left out.
    ToothSurface broken = Box(1.0f);
    broken.faces[0] = 99;
    jaw.AddMesh(broken, Matrix());
    jaw.Build();
    EXPECT_EQ(jaw.GetFaceCount(), 20u * 12u + 11u);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 16.0f), component(-1.0f, 1.0f);
    int hits = 0;
    for (int q = 0; q < 2000; ++q) {
        const Point p(coordinate(random), coordinate(random), component(random) * 3.0f);
        const Vector dir(component(random), component(random), component(random));
        for (bool frontOnly : { false, true }) {
            Point gridHit, loopHit;
            float gridDistance = 0.0f, loopDistance = 0.0f;
            const bool grid = jaw.Distance(p, dir, gridHit, gridDistance, frontOnly);
            const bool loop = jaw.DistanceByFaceLoop(p, dir, loopHit, loopDistance, frontOnly);
            ASSERT_EQ(grid, loop) << q;
            EXPECT_NEAR(gridDistance, loopDistance, 1e-4f) << q;
            hits += grid ? 1 : 0;
        }
    }
    EXPECT_GT(hits, 100);
}

} // namespace
