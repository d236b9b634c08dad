#include "GeometryObjectTestScene.h"

#include "zelk/geometry/VertexBoxMemo.h"

#include <gtest/gtest.h>

using namespace GeometryObjectTest;
using Zelk::Geometry::VertexBoxMemo;

namespace {

struct Box {
    Point low, high;
    bool any = false;
};

Box Measure(const GeometryObject& object, const Matrix& m)
{
    Box box;
    box.any = VertexBoxMemo::Measure(object.GetVertices(), object.GetVertexCount(), m, box.low, box.high);
    return box;
}

void ExpectSame(const Box& a, const Box& b)
{
    EXPECT_EQ(a.any, b.any);
    EXPECT_EQ(a.low.x, b.low.x);
    EXPECT_EQ(a.low.y, b.low.y);
    EXPECT_EQ(a.low.z, b.low.z);
    EXPECT_EQ(a.high.x, b.high.x);
    EXPECT_EQ(a.high.y, b.high.y);
    EXPECT_EQ(a.high.z, b.high.z);
}

} // namespace

// A remembered box is the one measuring gives, for that mesh and matrix only.
TEST(VertexBoxMemoTest, RemembersPerMeshAndMatrixWhileItLives)
{
    ObjectPtr hills = MakeObject();
    SetShuffledHills(*hills, 10, 4.0f, 1);
    ObjectPtr grid = MakeObject();
    SetGrid(*grid, 3, 1.0f);
    Matrix turned;
    turned.RotateX(30.0f);
    const Box straight = Measure(*hills, Matrix()), tilted = Measure(*hills, turned),
              flat = Measure(*grid, Matrix());
    EXPECT_TRUE(straight.any);
    EXPECT_NE(straight.low.y, tilted.low.y);
    EXPECT_NEAR(flat.high.x, 1.0f, 1e-6);
    {
        const VertexBoxMemo memo;
        ExpectSame(Measure(*hills, Matrix()), straight);
        ExpectSame(Measure(*hills, turned), tilted);
        ExpectSame(Measure(*grid, Matrix()), flat);
        // Remembered: a vertex moved while the memo lives is not seen (the rule is that none moves).
        hills->GetVertices()[0].position.x += 100.0f;
        ExpectSame(Measure(*hills, Matrix()), straight);
        {
            const VertexBoxMemo inner;
            ExpectSame(Measure(*hills, Matrix()), straight);
        }
        ExpectSame(Measure(*hills, Matrix()), straight);
    }
    // Without a memo every measure walks the vertices.
    EXPECT_GE(Measure(*hills, Matrix()).high.x, 100.0f);
    EXPECT_FALSE(VertexBoxMemo::Measure(
        nullptr, 0, Matrix(), hills->GetVertices()[0].position, hills->GetVertices()[1].position));
}
