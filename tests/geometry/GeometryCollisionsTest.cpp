/*
 * Checks collision detection on single triangle pairs, on two teeth in a scene and on whole
 * meshes. The fixture builds two cubes of half size 1 in a scene with detection switched on; its
 * tests place them by matrix, run the detection and read back colours and contact sets. Contacts
 * stay with the teeth between detection calls, so the order of the placements inside a test
 * matters. The last test takes a plain search over triangle pairs as its reference for
 * AreObjectsColliding.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/ObjectCollision.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SceneFixtures;
using Zelk::Geometry::Color;
using Zelk::Math::Matrix;

TEST(GeometryCollisions, TrianglePairs)
{
    // A right triangle in the plane z = 0. A point of that plane lies inside it when x and y are
    // not negative and x + y is at most 4, so (1, 1) is inside and (5, 5) is outside.
    const Point a[3] = { Point(0, 0, 0), Point(4, 0, 0), Point(0, 4, 0) };
    struct Row {
        const char* name;
        Point b[3];
        bool expected;
    };
    const Row rows[] = {
        { "coplanar and overlapping", { Point(1, 1, 0), Point(3, 1, 0), Point(1, 3, 0) }, false },
        // A corner on the plane counts with the side the normal points to (-z here).
        { "corner touching, body on the normal side", { Point(1, 1, 0), Point(1, 1, -2), Point(2, 1, -2) },
            false },
        { "corner touching, body on the far side", { Point(1, 1, 0), Point(1, 1, 2), Point(2, 1, 2) }, true },
        { "crossing through the inside", { Point(1, 1, -1), Point(1, 1, 1), Point(2, 1, 1) }, true },
        { "crossing the plane outside the triangle", { Point(5, 5, -1), Point(5, 5, 1), Point(6, 5, 1) },
            false },
        { "separated and parallel", { Point(0, 0, 1), Point(4, 0, 1), Point(0, 4, 1) }, false },
        // Its edges miss the small triangle; the small triangle's edges pierce it.
        { "large triangle cut by the small one's edges",
            { Point(1, -10, 1), Point(1, 10, 1), Point(1, 0, -10) }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both orders are checked because the triangles play different roles. In the last row b's
        // edges cross z = 0 at y of about -9.1 and 9.1, outside a, while a's edges meet x = 1 at y
        // = 0 and y = 3, inside b.
        EXPECT_EQ(Geometry::IsTriangleCollision(a, row.b), row.expected);
        EXPECT_EQ(Geometry::IsTriangleCollision(row.b, a), row.expected);
    }
}

class GeometryCollisionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tooth = AddObject(m_scene, 0x0B00); // 11
        m_other = AddObject(m_scene, 0x1500); // 21
        FillCube(*m_tooth, 1.0f, Point(0, 0, 0));
        FillCube(*m_other, 1.0f, Point(0, 0, 0));
        // Both colour fields get the same value, which differs from the red, black and white that
        // the detection paints, so a restored colour can be told apart.
        const Color own(0.2f, 0.6f, 0.4f, 1.0f);
        for (GeometryObject* object : { m_tooth, m_other }) {
            object->GetObjectParameters().color = own;
            object->GetObjectParameters().secondColor = own;
        }
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.collisionDetection = true; });
    }
    // The matrix is new on each call, so an offset counts from where FillCube put the cube, not
    // from its last placement.
    void Place(GeometryObject* object, float x, float y, float z)
    {
        Matrix m;
        m.Translate(x, y, z);
        object->SetTransformation(m);
    }
    Color OtherColour() const { return m_other->GetObjectParameters().color; }

    Geometry m_scene;
    GeometryObject* m_tooth = nullptr;
    GeometryObject* m_other = nullptr;
};

TEST_F(GeometryCollisionsTest, ExactTestFollowsTheWorldPlacement)
{
    // The other cube now spans x from 0.9 to 2.9 against -1 to 1, an overlap of 0.1. The small
    // shifts in y and z keep the side faces from being coplanar, since coplanar triangles do not
    // count as colliding.
    Place(m_other, 1.9f, 0.3f, 0.2f);
    EXPECT_TRUE(m_scene.IsCollisionBetween(m_tooth, m_other));
    // The cube now begins at x = 1.5, which leaves a gap of 0.5.
    Place(m_other, 2.5f, 0.3f, 0.2f);
    EXPECT_FALSE(m_scene.IsCollisionBetween(m_tooth, m_other));
    // The box overlaps, the surfaces do not: one cube wholly inside the other.
    FillCube(*m_other, 0.3f, Point(0, 0, 0));
    m_other->UpdateAfterMeshChange();
    Place(m_other, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(m_scene.IsCollisionBetween(m_tooth, m_other));
    EXPECT_FALSE(m_scene.IsCollisionBetween(m_tooth, nullptr));
}

TEST_F(GeometryCollisionsTest, PushedTeethTurnRedThenBlackThenWhite)
{
    Place(m_other, 1.9f, 0.3f, 0.2f);
    m_scene.DetectCollisionsOfObject(m_tooth);
    EXPECT_EQ(OtherColour().GetRGB(), Color(1, 0, 0, 1).GetRGB()) << "first contact is pure red";
    // A contact is entered on both teeth, each under the type code of the other.
    EXPECT_EQ(m_other->GetCollisionContacts().count(0x0B00u), 1u);
    EXPECT_EQ(m_tooth->GetCollisionContacts().count(0x1500u), 1u);
    EXPECT_EQ(m_tooth->GetObjectParameters().color.GetRGB(), Color(0.2f, 0.6f, 0.4f, 1).GetRGB())
        << "the moved tooth keeps its colour";

    // The moved tooth now spans x from 0 to 2, so the overlap grows from 0.1 to 1.1.
    Place(m_tooth, 1.0f, 0.0f, 0.0f);
    m_scene.DetectCollisionsOfObject(m_tooth);
    EXPECT_EQ(OtherColour().GetRGB(), Color(0, 0, 0, 1).GetRGB()) << "a millimetre deeper is black";

    // The tooth ends at x = -2, clear of the other. The freed tooth becomes white and does not get
    // its own colour back.
    Place(m_tooth, -3.0f, 0.0f, 0.0f);
    m_scene.DetectCollisionsOfObject(m_tooth);
    EXPECT_EQ(OtherColour().GetRGB(), Color(1, 1, 1, 1).GetRGB());
    EXPECT_TRUE(m_other->GetCollisionContacts().empty());
    EXPECT_TRUE(m_tooth->GetCollisionContacts().empty());
}

TEST_F(GeometryCollisionsTest, SwitchedOffDetectionRestoresColours)
{
    Place(m_other, 1.9f, 0.3f, 0.2f);
    m_scene.DetectCollisionsOfObject(m_tooth);
    ASSERT_EQ(OtherColour().GetRGB(), Color(1, 0, 0, 1).GetRGB());
    // The cubes still overlap here, so the colour change that follows comes from the switch and
    // not from a placement.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.collisionDetection = false; });
    m_scene.DetectCollisionsOfObject(m_tooth);
    EXPECT_EQ(OtherColour().GetRGB(), Color(0.2f, 0.6f, 0.4f, 1).GetRGB()) << "own colour back";
    m_scene.DetectCollisionsOfGroup(0);
    EXPECT_EQ(OtherColour().GetRGB(), Color(1, 1, 1, 1).GetRGB()) << "the group variant whitens";
}

TEST_F(GeometryCollisionsTest, OnlyPlainTeethTakePart)
{
    Place(m_other, 1.9f, 0.3f, 0.2f);
    // The flag is set on the moved tooth, so the overlap of 0.1 must leave no trace on its
    // neighbour. A null object is accepted and changes nothing either.
    m_tooth->GetObjectParameters().isAttachment = true;
    m_scene.DetectCollisionsOfObject(m_tooth);
    m_scene.DetectCollisionsOfObject(nullptr);
    EXPECT_EQ(OtherColour().GetRGB(), Color(0.2f, 0.6f, 0.4f, 1).GetRGB());
}

namespace {

// A closed tube of n rings of n faces pairs, radius 4, 10 long along z, in the shape of a tooth.
void FillTube(GeometryObject& object, unsigned n)
{
    // There is one more ring of vertices than of faces: n = 16 gives 272 vertices and 512 faces.
    // Vertex k of a ring has the index ring * n + k.
    object.CreateVertices(n * (n + 1));
    object.CreateFaces(2 * n * n);
    for (unsigned ring = 0; ring <= n; ++ring)
        for (unsigned k = 0; k < n; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            object.GetVertices()[ring * n + k].position
                = Point(4.0f * std::cos(a), 4.0f * std::sin(a), 10.0f * static_cast<float>(ring) / n - 10.0f);
        }
    unsigned f = 0;
    for (unsigned ring = 0; ring < n; ++ring)
        for (unsigned k = 0; k < n; ++k) {
            // The modulo joins the last column to the first: with n = 16, ring 0 and k = 15, the
            // corners are a = 15, b = 0, c = 31 and d = 16. The two ends of the tube get no faces.
            const unsigned a = ring * n + k, b = ring * n + (k + 1) % n, c = a + n, d = b + n;
            auto* faces = object.GetFaces();
            // The commas fix the order, so f moves on only after all fields of the face are
            // written.
            faces[f].indices[0] = a, faces[f].indices[1] = b, faces[f].indices[2] = d, faces[f++].flags = 1;
            faces[f].indices[0] = a, faces[f].indices[1] = d, faces[f].indices[2] = c, faces[f++].flags = 1;
        }
    object.UpdateAfterMeshChange();
}

// Every face of a against every face of b, each placed by its matrix.
bool AnyTrianglePairCollides(const GeometryObject& a, const Matrix& ma, const GeometryObject& b, const Matrix& mb)
{
    const auto corners = [](const GeometryObject& o, const Matrix& m, unsigned f, Point out[3]) {
        for (int k = 0; k < 3; ++k)
            out[k] = o.GetVertices()[o.GetFaces()[f].indices[k]].position * m;
    };
    Point ta[3], tb[3];
    // Stops at the first colliding pair; two tubes of 512 faces that miss each other cost 262,144
    // triangle tests.
    for (unsigned fa = 0; fa < a.GetFaceCount(); ++fa) {
        corners(a, ma, fa, ta);
        for (unsigned fb = 0; fb < b.GetFaceCount(); ++fb) {
            corners(b, mb, fb, tb);
            if (Geometry::IsTriangleCollision(ta, tb))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(GeometryCollisions, BoxTreeAgreesWithEveryTrianglePair)
{
    // Neighbouring teeth as the aligner steps place them: side by side, pushed in, turned, apart.
    Geometry scene;
    GeometryObject* a = AddObject(scene, 0x0B00);
    GeometryObject* b = AddObject(scene, 0x0C00);
    FillTube(*a, 16);
    FillTube(*b, 16);
    a->CalculateBoundBox();
    b->CalculateBoundBox();
    // Two radii of 4 make 8 the touching distance, so 7.8 overlaps by 0.2 and 8.2 leaves a gap of
    // 0.2. A turn of 45 degrees is two of the 22.5 degree steps of a 16-sided tube, so it keeps
    // the outline and 8.05 still leaves 0.05.
    const struct {
        const char* name;
        float dx, dy, dz, turnZ, turnX;
        bool colliding;
    } rows[] = {
        { "0.2 into each other", 7.8f, 0, 0, 0, 0, true },
        { "0.2 apart", 8.2f, 0, 0, 0, 0, false },
        { "moved and turned as a step does", 7.8f, -0.5f, 0.3f, 12, -5, true },
        { "tilted by 30 degrees", 7.8f, 0, 0, 0, -30, true },
        { "crossing at right angles", 0, 0, 0, 0, 90, true },
        { "turned away", 8.05f, 0, 0, 45, 0, false },
        { "far apart", 30, 0, 0, 0, 0, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Matrix ma;
        Matrix mb;
        mb.Translate(row.dx, row.dy, row.dz);
        mb.RotateZ(row.turnZ);
        mb.RotateX(row.turnX);
        const bool exact = AnyTrianglePairCollides(*a, ma, *b, mb);
        // The reference is first held against the expected value, then AreObjectsColliding against
        // the reference in both orders. A failure thus shows which of the two went wrong.
        EXPECT_EQ(exact, row.colliding);
        EXPECT_EQ(Zelk::Geometry::AreObjectsColliding(*a, ma, *b, mb), exact);
        EXPECT_EQ(Zelk::Geometry::AreObjectsColliding(*b, mb, *a, ma), exact);
    }
}
