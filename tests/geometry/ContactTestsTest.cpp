/*
 * Checks the pairwise contact routines on hand-made triangles and squares, then the commands that
 * show and hide their colours. A Pair holds two objects in one scene: a test fills them, Prepare
 * turns each into a side whose vertices carry a start value, and an accumulating call then
 * overwrites values or adds to a count. The order matters, since Prepare works from the geometry
 * as it stands. The collision points are collected from the objects directly, without sides. The
 * colouring test works on whole scenes and steps back through the shared undo history.
 */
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
    // The vertices and faces have to be created before they are written, and both must be complete
    // before the normals and bounds below are derived from them.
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
    // The scene must be declared first, as the initialisers of a and b add objects to it.
    Geometry scene;
    GeometryObject* a = AddObject(scene, 0x20000);
    GeometryObject* b = AddObject(scene, 0x20001);
    std::vector<ContactVertex> la, lb;
    ContactSide sa, sb;

    // Call this after the objects are filled. The start value is what a vertex keeps when no
    // contact is found: 10 for occlusion distances, 1 for collisions.
    void Prepare(float start)
    {
        a->CalculateBoundBox();
        b->CalculateBoundBox();
        // The identity matrix leaves the corners where the test put them.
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
        // The two switches choose whose values are written: here A's, not B's.
        CT::AccumulateOcclusionContacts(pair.sa, pair.sb, true, false);
        // The vertex straight across is the nearest: the neighbouring corners are 2 mm aside, so
        // at a gap of 1.4 they are about 2.4 away and out of reach.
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
    // B's first edge decides the first two rows. It meets z = 0 at (1, 1), inside A because 1 + 1
    // < 4, or at (5, 5), outside because 5 + 5 > 4. In the third row B's lowest corner is at z =
    // 0.5, so it never reaches A's plane.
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
        // One colliding pair counts as two, one for each triangle.
        EXPECT_EQ(count, row.collides ? 2 : 0);
        // A collision sets the corners of both triangles to 0, including those far from the
        // crossing; one corner of each is sampled.
        EXPECT_EQ(pair.la[1].value, row.collides ? 0.0f : 1.0f);
        EXPECT_EQ(pair.lb[2].value, row.collides ? 0.0f : 1.0f);
    }
}

// A fine sheet against two large slanted triangles: the sheet's cells are many, each large triangle
// is listed in every cell it reaches, and still each colliding pair counts once. Expected: the pairs
// where an edge of one triangle passes through the other (no corner lies on the other's plane).
TEST(ContactTests, EveryCollidingPairCountsOnceAcrossCells)
{
    Pair pair;
    const int n = 60;
    // The sheet spans -10 to 10 in x and y, so its squares are a third of a unit wide and give 2 *
    // 60 * 60 = 7200 triangles.
    const float step = 20.0f / n;
    pair.a->CreateVertices((n + 1) * (n + 1));
    pair.a->CreateFaces(2 * n * n);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            pair.a->GetVertices()[j * (n + 1) + i].position = Point(-10.0f + i * step, -10.0f + j * step, 0.0f);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const unsigned v = unsigned(j * (n + 1) + i);
            // A row holds n + 1 = 61 vertices, so v + n + 1 lies directly above v and v + n + 2
            // beside that. Both triangles share the diagonal from v to v + n + 2 and wind the same
            // way.
            const unsigned quads[2][3] = { { v, v + 1, v + n + 2 }, { v, v + n + 2, v + n + 1 } };
            for (int t = 0; t < 2; ++t) {
                auto& face = pair.a->GetFaces()[2 * (j * n + i) + t];
                std::memcpy(face.indices, quads[t], sizeof quads[t]);
                face.flags = 1;
            }
        }
    pair.a->CalculateNormals();
    pair.a->CalculateBoundBoxLimits();
    // The uneven decimals keep corners off the other triangles' planes, so the sign tests below
    // never have to decide a zero. Each large triangle has corners above and below z = 0 and
    // therefore cuts the sheet.
    const Point big[2][3] = { { Point(-9.13f, -8.71f, -1.37f), Point(8.77f, -2.29f, 1.61f), Point(-3.31f, 9.07f, 0.53f) },
        { Point(-7.93f, 7.41f, 2.11f), Point(6.37f, 8.83f, -1.93f), Point(2.17f, -9.29f, 0.71f) } };
    pair.b->CreateVertices(6);
    pair.b->CreateFaces(2);
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k)
            pair.b->GetVertices()[3 * t + k].position = big[t][k];
        const unsigned indices[3] = { unsigned(3 * t), unsigned(3 * t + 1), unsigned(3 * t + 2) };
        std::memcpy(pair.b->GetFaces()[t].indices, indices, sizeof indices);
        pair.b->GetFaces()[t].flags = 1;
    }
    pair.b->CalculateNormals();
    pair.b->CalculateBoundBoxLimits();
    pair.Prepare(1.0f);

    // Six times the signed volume of the tetrahedron a, b, c, d; its sign tells on which side of
    // the plane through a, b and c the point d lies. For the origin and the three unit points on
    // x, y and z it is +1.
    const auto volume = [](const Point& a, const Point& b, const Point& c, const Point& d) {
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double wx = d.x - a.x, wy = d.y - a.y, wz = d.z - a.z;
        return ux * (vy * wz - vz * wy) - uy * (vx * wz - vz * wx) + uz * (vx * wy - vy * wx);
    };
    const auto pierces = [&](const Point& p, const Point& q, const Point* t) {
        // With both ends on the same side of the triangle's plane, the segment does not reach it.
        if ((volume(t[0], t[1], t[2], p) > 0) == (volume(t[0], t[1], t[2], q) > 0))
            return false;
        // The line through p and q passes inside the triangle when it leaves all three edges on
        // the same side. Comparing the signs with each other, not with a fixed one, makes this
        // work for either winding.
        const bool s0 = volume(p, q, t[0], t[1]) > 0, s1 = volume(p, q, t[1], t[2]) > 0, s2 = volume(p, q, t[2], t[0]) > 0;
        return s0 == s1 && s1 == s2;
    };
    int expected = 0;
    for (unsigned f = 0; f < pair.a->GetFaceCount(); ++f) {
        Point sheet[3];
        for (int k = 0; k < 3; ++k)
            sheet[k] = pair.a->GetVertices()[pair.a->GetFaces()[f].indices[k]].position;
        for (const auto& t : big) {
            bool meets = false;
            // Both directions are needed, because a crossing may show only in the edges of one
            // triangle. The loop stops at the first hit, so a pair adds its 2 once even if several
            // edges pierce.
            for (int k = 0; k < 3 && !meets; ++k)
                meets = pierces(sheet[k], sheet[(k + 1) % 3], t) || pierces(t[k], t[(k + 1) % 3], sheet);
            expected += meets ? 2 : 0;
        }
    }
    // This guards against an empty comparison: more than 50 pairs must collide before the counts
    // are worth comparing.
    ASSERT_GT(expected, 100);
    int count = 0;
    CT::AccumulateCollisions(pair.sa, pair.a->GetBoundBox(), pair.sb, pair.b->GetBoundBox(), count);
    // A pair found again in a second cell would push the count above the expected one, a missed
    // cell would leave it below.
    EXPECT_EQ(count, expected);
}

TEST(ContactTests, SearchOffsetsSpreadAroundZero)
{
    // Five offsets of 0.5 run from (0 - 2) * 0.5 = -1 to (4 - 2) * 0.5 = 1, centred on zero; a
    // single offset has to be zero itself.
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
    // This is a copy, taken before the colours are overwritten.
    const Zelk::Geometry::Color white = upper->GetVertices()[0].color;

    Colouring::ShowOcclusion(scene, true, nullptr);
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 1);
    EXPECT_NE(upper->GetVertices()[0].color.b, white.b); // 1 mm apart: pale yellow

    Colouring::ShowCollisions(scene, true);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 2);
    // Hiding the occlusion also ends the display of collisions, which share the same switch and
    // differ in the kind: 2 goes to 0.
    Colouring::ShowOcclusion(scene, false, nullptr);
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 0);
    // The first undo takes back the hiding and returns to the collisions, kind 2; the next two
    // take back the collisions and the first showing.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 0);
    // Hiding what is not shown is no step (it was one that undid nothing).
    const int undos = HistoryManager::Instance().GetUndoCount();
    Colouring::ShowOcclusion(scene, false, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undos);

    // An unchanged automatic update adds no step; switching it on shows the occlusion.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The setting is already off in a new scene, so this call changes nothing.
    Colouring::SetAutomaticallyUpdateOcclusion(scene, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    Colouring::SetAutomaticallyUpdateOcclusion(scene, true);
    // Switching on changes the setting and shows the map, yet both belong to a single step.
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
    // FillTriangle has already computed the bounding boxes, so no Prepare is needed here.
    CT::AddCollisionPoints(*pair.a, pair.a->GetBoundBox(), Matrix(), *pair.b, pair.b->GetBoundBox(), Matrix(), points);
    // Two of B's edges cross A inside it, each giving its first corner; A's edges pass beside B.
    ASSERT_EQ(points.size(), 2u);
    // B's edge from (1, 1, -1) to (1, 1, 1) crosses A at (1, 1, 0) and gives its first corner. The
    // edge at z = 1 misses. The closing edge from (2, 0.5, 1) back to (1, 1, -1) crosses at (1.5,
    // 0.75, 0) and gives (2, 0.5, 1).
    EXPECT_EQ(points[0], Point(1, 1, -1));
    EXPECT_EQ(points[1], Point(2, 0.5f, 1));
}
