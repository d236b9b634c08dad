/*
 * Checks the single and double precision bounding boxes: overlap of two boxes that each carry a
 * matrix, growth around points and boxes, the triangle test, containment and copying. The first
 * three run as typed tests, once per box type, and take the matching point type from the box's min
 * member. Containment has a separate test per type, as the accepted margins differ in size, and
 * the copy test builds a small tree of single precision boxes.
 */
#include "zelk/math/BoundingBox.h"
#include "zelk/math/BoundingBoxD.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

using namespace Zelk::Math;

namespace {

// Translate is called before RotateZ, yet a box turns about its own origin first and is shifted
// afterwards: the 45 degree rows rely on the unit box reaching from t - 0.707 to t + 0.707 in x.
// With the calls swapped the shift would be turned as well.
Matrix Moved(float x, float y, float z, float degreesAboutZ = 0.0f)
{
    Matrix m;
    m.Translate(x, y, z);
    m.RotateZ(degreesAboutZ);
    return m;
}

template <typename Box>
class BoundingBoxTypedTest : public ::testing::Test {};

using BoxTypes = ::testing::Types<BoundingBox, BoundingBoxD>;
TYPED_TEST_SUITE(BoundingBoxTypedTest, BoxTypes);

} // namespace

TYPED_TEST(BoundingBoxTypedTest, IntersectsOfMovedBoxes)
{
    using Box = TypeParam;
    using P = decltype(Box().min);
    const Box unit(P(0, 0, 0), P(1, 1, 1), 0);
    const Matrix identity;
    struct Row {
        const char* name;
        Box first;
        Matrix firstM;
        Box second;
        Matrix secondM;
        bool expected;
    } rows[] = {
        { "apart along x", unit, identity, Box(P(2, 0, 0), P(3, 1, 1), 0), identity, false },
        { "sharing a region", unit, identity, Box(P(0.5, 0.5, 0.5), P(3, 3, 3), 0), identity, true },
        { "one inside the other", Box(P(-5, -5, -5), P(5, 5, 5), 0), identity, unit, identity, true },
        { "touching faces count as apart", unit, identity, Box(P(1, 0, 0), P(2, 1, 1), 0), identity, false },
        { "moved far away", unit, identity, unit, Moved(50, 0, 0), false },
        { "moved away and back", unit, Moved(50, 0, 0), unit, Moved(50.5f, 0.5f, 0), true },
        { "first box moved onto the second", unit, Moved(10, 10, 10), Box(P(10.5, 10.5, 10.5), P(12, 12, 12), 0),
            identity, true },
        // Turned by 45 degrees about z its corners reach x = t - 0.707 and x = t + 0.707.
        { "turned box clear of the other", unit, identity, unit, Moved(2.2f, 0, 0, 45), false },
        { "turned box with a corner inside the other", unit, identity, unit, Moved(1.5f, 0, 0, 45), true },
        { "apart along z only", unit, identity, unit, Moved(0.2f, 0.2f, -1.5f), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The answer must not depend on which box asks, so each row runs both ways. At t = 2.2 the
        // turned box starts at x = 1.493, beyond the other's 1; at t = 1.5 its corner lies at x =
        // 0.793, y = 0.707, inside.
        EXPECT_EQ(row.first.Intersects(row.firstM, row.second, row.secondM), row.expected);
        EXPECT_EQ(row.second.Intersects(row.secondM, row.first, row.firstM), row.expected);
    }
}

TYPED_TEST(BoundingBoxTypedTest, GrowsAroundPointsAndBoxes)
{
    using Box = TypeParam;
    using P = decltype(Box().min);
    Box box;
    // Reset leaves a box without size: min and max both become the given point, so adding that
    // point again changes nothing.
    box.Reset(P(1, 2, 3));
    box.AddPoint(P(1, 2, 3));
    EXPECT_EQ(box.min, P(1, 2, 3));
    EXPECT_EQ(box.max, P(1, 2, 3));

    box.AddPoint(P(-1, 5, 3));
    box.AddPoint(P(2, 0, 4));
    EXPECT_EQ(box.min, P(-1, 0, 3));
    EXPECT_EQ(box.max, P(2, 5, 4));

    // Each axis grows by itself: min takes just the -2 in y and max just the 9 in z, since the
    // rest of the added box already lies within.
    box.AddBox(Box(P(0, -2, 3.5), P(1, 1, 9), 0));
    EXPECT_EQ(box.min, P(-1, -2, 3));
    EXPECT_EQ(box.max, P(2, 5, 9));

    box.Expand(1);
    EXPECT_EQ(box.min, P(-2, -3, 2));
    EXPECT_EQ(box.max, P(3, 6, 10));
    EXPECT_EQ(box.GetCenter(), P(0.5, 1.5, 6));

    P corners[8];
    box.GetCorners(corners);
    // These entries pin the corner order: 0 and 2 have the lower z, 5 to 7 the upper one, and 6 is
    // diagonally opposite 0.
    EXPECT_EQ(corners[0], box.min);
    EXPECT_EQ(corners[2], P(3, 6, 2));
    EXPECT_EQ(corners[5], P(3, -3, 10));
    EXPECT_EQ(corners[6], box.max);
    EXPECT_EQ(corners[7], P(-2, 6, 10));
}

TYPED_TEST(BoundingBoxTypedTest, MayIntersectTriangle)
{
    using Box = TypeParam;
    using P = decltype(Box().min);
    const Box box(P(0, 0, 0), P(1, 1, 1), 0);
    struct Row {
        const char* name;
        P a, b, c;
        bool expected;
    } rows[] = {
        { "huge but left of the box", { -1, -100, -100 }, { -0.5, 100, -100 }, { -2, 0, 100 }, false },
        { "above in z", { 0, 0, 1.5 }, { 1, 0, 2 }, { 0, 1, 3 }, false },
        { "touching max y is not outside", { 0, 1, 0 }, { 1, 1, 0 }, { 0, 2, 1 }, true },
        { "spanning without a vertex inside", { -5, -5, 0.5 }, { 5, -5, 0.5 }, { 0, 5, 0.5 }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In the false rows the whole triangle is beyond one face: x at most -0.5, or z at least
        // 1.5. Equality does not exclude, so a triangle whose lowest y is the box's 1 still
        // passes, unlike touching boxes in Intersects.
        EXPECT_EQ(box.MayIntersectTriangle(row.a, row.b, row.c), row.expected);
    }
}

TEST(BoundingBoxTest, ContainsWithTheSinglePrecisionMargin)
{
    const BoundingBox box(Point(0, 0, 0), Point(1, 1, 1), 0);
    struct Row {
        const char* name;
        Point p;
        bool expected;
    } rows[] = {
        { "corner", { 1, 1, 1 }, true },
        { "within the margin", { -1e-7f, 0.5f, 0.5f }, true },
        { "past the margin", { -1e-6f, 0.5f, 0.5f }, false },
        { "past max y", { 0.5f, 1.001f, 0.5f }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The margin lies between 1e-7 and 1e-6, so a point may miss a face by rounding and still
        // count as inside.
        EXPECT_EQ(box.Contains(row.p), row.expected);
    }
}

TEST(BoundingBoxTest, ContainsOfTheDoubleBoxHasATinyMargin)
{
    const BoundingBoxD box(PointD(0, 0, 0), PointD(1, 1, 1), 0);
    EXPECT_TRUE(box.Contains(PointD(0, 1, 0)));
    EXPECT_TRUE(box.Contains(PointD(-1e-16, 0.5, 0.5)));
    EXPECT_FALSE(box.Contains(PointD(-1e-7, 0.5, 0.5)));
}

TEST(BoundingBoxTest, CopiesCarryTheTree)
{
    BoundingBox root(Point(0, 0, 0), Point(2, 2, 2), 3);
    BoundingBox child(Point(0, 0, 0), Point(1, 1, 1), 3);
    child.vertices = { 4, 5 };
    root.children.push_back(child);
    root.faces = { 9 };

    BoundingBox copy = root;
    // Changed after the copy was taken: the copy's child must keep 4 and 5, which shows that
    // children are copied in depth and not shared.
    root.children.front().vertices.push_back(6);
    ASSERT_EQ(copy.children.size(), 1u);
    EXPECT_EQ(copy.children.front().vertices, (std::vector<int> { 4, 5 }));
    EXPECT_EQ(copy.faces, std::vector<int> { 9 });
    EXPECT_EQ(copy.level, 3);
}
