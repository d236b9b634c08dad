#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/ContactTests.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace SceneFixtures;
using Zelk::Geometry::ContactSide;
using Zelk::Geometry::ContactVertex;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
namespace CT = Zelk::Geometry::ContactTests;
namespace Colouring = Zelk::Geometry::GeometryContactColouring;

namespace {

// One triangle with the given corners; its vertex normals follow its winding.
void FillTriangle(GeometryObject& object, const Point& a, const Point& b, const Point& c)
{
    object.CreateVertices(3);
    object.CreateFaces(1);
    object.GetVertices()[0].position = a;
    object.GetVertices()[1].position = b;
    object.GetVertices()[2].position = c;
    const unsigned indices[3] = { 0, 1, 2 };
    std::memcpy(object.GetFaces()[0].indices, indices, sizeof indices);
    object.GetFaces()[0].flags = 1;
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
    object.CalculateBoundBox();
}

// Squares of faces that are not smooth have no vertex normals of their own.
void SetNormals(GeometryObject& object, float z)
{
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        object.GetVertices()[i].normal = Zelk::Math::Vector(0, 0, z);
}

struct Pair {
    Geometry scene;
    GeometryObject* a = AddObject(scene, 0x20000);
    GeometryObject* b = AddObject(scene, 0x20001);
    std::vector<ContactVertex> la, lb;
    ContactSide sa, sb;

    void Prepare(float start)
    {
        a->CalculateBoundBox();
        b->CalculateBoundBox();
        CT::PrepareSide(sa, la, *a, Matrix(), start);
        CT::PrepareSide(sb, lb, *b, Matrix(), start);
    }
};

} // namespace

TEST(ContactTests, OcclusionValuesByDistanceAndFacing)
{
    struct Row {
        const char* name;
        float gap;
        bool aUp, bUp;
        float expected;
    };
    // A lies above B. Facing each other: A's front down, B's front up.
    const Row rows[] = {
        // A gap between facing surfaces is positive, surfaces through each other negative.
        { "facing, 1.4 apart", 1.4f, false, true, 1.4f },
        { "through each other, 1.4 apart", 1.4f, true, false, -1.4f },
        { "one facing only", 1.4f, false, false, 10.0f },
        { "1.6 apart", 1.6f, false, true, 10.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair pair;
        FillSquare(*pair.a, 1.0f, 0, 0, row.gap);
        FillSquare(*pair.b, 1.0f, 0, 0, 0);
        SetNormals(*pair.a, row.aUp ? 1.0f : -1.0f);
        SetNormals(*pair.b, row.bUp ? 1.0f : -1.0f);
        pair.Prepare(10.0f);
        CT::AccumulateOcclusionContacts(pair.sa, pair.sb, true, false);
        EXPECT_NEAR(pair.la[0].value, row.expected, 1e-5f);
        EXPECT_EQ(pair.lb[0].value, 10.0f); // B was not asked for
    }
}

TEST(ContactTests, CrossingTrianglesCollideAndTouchingOnesDoNot)
{
    struct Row {
        const char* name;
        Point b0, b1, b2;
        bool collides;
    };
    const Row rows[] = {
        // A lies in z = 0 over (0,0)-(4,0)-(0,4).
        { "through the interior", Point(1, 1, -1), Point(1, 1, 1), Point(2, 0.5f, 1), true },
        { "meets the plane outside", Point(5, 5, -1), Point(5, 5, 1), Point(6, 5, 1), false },
        { "wholly above", Point(1, 1, 0.5f), Point(1, 1, 2), Point(2, 0.5f, 2), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair pair;
        FillTriangle(*pair.a, Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0));
        FillTriangle(*pair.b, row.b0, row.b1, row.b2);
        pair.Prepare(1.0f);
        int count = 0;
        CT::AccumulateCollisions(pair.sa, pair.a->GetBoundBox(), pair.sb, pair.b->GetBoundBox(), count);
        EXPECT_EQ(count, row.collides ? 2 : 0);
        EXPECT_EQ(pair.la[1].value, row.collides ? 0.0f : 1.0f);
        EXPECT_EQ(pair.lb[2].value, row.collides ? 0.0f : 1.0f);
    }
}

TEST(ContactTests, SearchOffsetsSpreadAroundZero)
{
    EXPECT_FLOAT_EQ(CT::GetSearchOffset(0, 5, 0.5f), -1.0f);
    EXPECT_FLOAT_EQ(CT::GetSearchOffset(4, 5, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(CT::GetSearchOffset(0, 1, 0.5f), 0.0f);
}

TEST(ContactColouring, ShowingAndHidingIsUndoneWithTheColours)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    GeometryObject* upper = AddObject(scene, 0);
    GeometryObject* lower = AddObject(scene, 0x10000);
    FillSquare(*upper, 2.0f, 0, 0, 1.0f);
    FillSquare(*lower, 2.0f, 0, 0, 0.0f);
    SetNormals(*upper, -1.0f);
    SetNormals(*lower, 1.0f);
    const Zelk::Geometry::Color white = upper->GetVertices()[0].color;

    Colouring::ShowOcclusion(scene, true, nullptr);
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 1);
    EXPECT_NE(upper->GetVertices()[0].color.b, white.b); // 1 mm apart: pale yellow

    Colouring::ShowCollisions(scene, true);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 2);
    Colouring::ShowOcclusion(scene, false, nullptr);
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 0);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 0);

    // An unchanged automatic update adds no step; switching it on shows the occlusion.
    const int steps = HistoryManager::Instance().GetUndoCount();
    Colouring::SetAutomaticallyUpdateOcclusion(scene, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    Colouring::SetAutomaticallyUpdateOcclusion(scene, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_TRUE(scene.GetParameters().automaticOcclusionUpdate);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 1);
    HistoryManager::Instance().Clear();
}

TEST(ContactTests, CollisionPointsAreTheCornersBesideTheCrossing)
{
    Pair pair;
    FillTriangle(*pair.a, Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0));
    FillTriangle(*pair.b, Point(1, 1, -1), Point(1, 1, 1), Point(2, 0.5f, 1));
    std::vector<Point> points;
    CT::AddCollisionPoints(*pair.a, pair.a->GetBoundBox(), Matrix(), *pair.b, pair.b->GetBoundBox(), Matrix(), points);
    // Two of B's edges cross A inside it, each giving its first corner; A's edges pass beside B.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Point(1, 1, -1));
    EXPECT_EQ(points[1], Point(2, 0.5f, 1));
}
