/*
 * Builds small scenes from boxes and single triangles whose geometry can be worked out by hand,
 * runs one scene operation on them and compares the result with the expected numbers. The
 * operations range from the state digest, orientation, clipping and cross sections to duplication,
 * tooth movement and setup steps. Setup goes through the SceneTest helpers, which have to leave
 * the undo history untouched, because most tests then count the steps the operation itself
 * records. That history is shared by the process, so it is emptied after each test, and inside
 * loops where every row needs its own count.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/CrossSectionOutline.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/MD5.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Box of half extents h around the origin, corner i at (+-h.x, +-h.y, +-h.z) by its bits, every
// corner mapped by place; faces wound outward.
void FillBox(GeometryObject& object, const Vector& h, const Matrix& place, unsigned firstVertex = 0)
{
    // Two triangles are cut from each quad along its first diagonal: { 0, 2, 3, 1 } gives (0, 2,
    // 3) and (0, 3, 1). The corner order makes the normals point away from the box, here towards
    // -z; reordering a row would turn that side inside out.
    static const unsigned kQuads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 },
        { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    const unsigned oldVertices = firstVertex;
    const unsigned oldFaces = object.GetFaceCount();
    // CreateVertices and CreateFaces set up the arrays at their new size, so the existing mesh is
    // copied out first and written back afterwards. firstVertex must be the number of vertices
    // already present: 0 for a new object, 8 when a second box is added to a first.
    std::vector<Zelk::Geometry::RenderableVertex> keepV(object.GetVertices(), object.GetVertices() + oldVertices);
    std::vector<Zelk::Geometry::RenderableFace> keepF(object.GetFaces(), object.GetFaces() + oldFaces);
    // A failed ASSERT returns from the function it stands in, which is why this helper returns
    // void; the calling test itself goes on.
    ASSERT_TRUE(object.CreateVertices(oldVertices + 8));
    ASSERT_TRUE(object.CreateFaces(oldFaces + 12));
    std::copy(keepV.begin(), keepV.end(), object.GetVertices());
    std::copy(keepF.begin(), keepF.end(), object.GetFaces());
    for (unsigned i = 0; i < 8; ++i) {
        // Bit 0 chooses the sign of x, bit 1 of y and bit 2 of z: corner 5, binary 101, is (+h.x,
        // -h.y, +h.z).
        const Point local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        object.GetVertices()[oldVertices + i].position = local * place;
    }
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* c = kQuads[q];
        const unsigned tri[2][3] = { { c[0], c[1], c[2] }, { c[0], c[2], c[3] } };
        for (int t = 0; t < 2; ++t) {
            // Two faces per quad, after those kept: q = 3, t = 1 in a new object is face 7. The
            // vertex offset added to the indices makes a second box use corners 8 to 15 and share
            // none with the first, so it stays a loose part.
            auto& face = object.GetFaces()[oldFaces + q * 2 + t];
            for (int k = 0; k < 3; ++k)
                face.indices[k] = oldVertices + tri[t][k];
        }
    }
    object.UpdateAfterMeshChange();
}

// Turns about all three axes, so that no edge of a box placed with it is parallel to an axis; a
// test for alignment cannot then pass by chance.
Matrix Tilt()
{
    Matrix m;
    m.Translate(3.0f, -7.0f, 11.0f);
    m.RotateZ(27.0f);
    m.RotateX(-38.0f);
    m.RotateY(15.0f);
    return m;
}

// Each edge direction of the box, taken through m, along one axis only.
void ExpectAxisAligned(const Matrix& m, const Matrix& tilt, float tolerance)
{
    // Subtracting the image of the origin removes the translation and leaves the pure direction of
    // each edge.
    const Point o = Point(0, 0, 0) * tilt * m;
    for (const Point& along : { Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1) }) {
        const Point p = along * tilt * m;
        const float d[3] = { p.x - o.x, p.y - o.y, p.z - o.z };
        // Exactly one component may exceed the tolerance. Two or more mean the edge is still
        // slanted, and none means that the matrix has collapsed it.
        int big = 0;
        for (float v : d)
            big += std::fabs(v) > tolerance ? 1 : 0;
        EXPECT_EQ(big, 1) << d[0] << " " << d[1] << " " << d[2];
    }
}

// The first factor is taken by value, since Multiply changes the matrix it is called on.
Matrix Product(Matrix a, const Matrix& b)
{
    a.Multiply(b);
    return a;
}

class SceneOperationsTest : public ::testing::Test {
protected:
    // Runs before m_a and m_b are destroyed, so the recorded steps go first and the scenes they
    // refer to afterwards.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    GeometryObject* Add(Geometry& scene, int type, const std::wstring& name = L"object")
    {
        auto* object = new GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(type));
        object->GetObjectParameters().name = name;
        scene.AdoptObject(object);
        return object;
    }

    // The digest is MD5's 16 bytes; returning them in a std::array lets tests compare two scenes
    // with == and !=.
    std::array<unsigned char, 16> Digest(const Geometry& scene)
    {
        Zelk::Math::MD5 md5;
        scene.ComputeStateDigest(md5);
        std::array<unsigned char, 16> out {};
        md5.Finalize(out.data());
        return out;
    }

    Geometry m_a;
    Geometry m_b;
};

} // namespace

TEST_F(SceneOperationsTest, StateDigestFollowsObjectsArticulatorAndGlobalMatrixOnly)
{
    // Each change is applied to the second of two scenes built alike, and the digests are then
    // compared. The rows with false name state that may differ without the scene counting as
    // changed: the selection and the picture index.
    struct Row {
        const char* name;
        std::function<void(Geometry&, GeometryObject&)> change;
        bool changesDigest;
    };
    const Row rows[] = {
        { "unchanged", [](Geometry&, GeometryObject&) {}, false },
        { "object moved by 0.001",
            [](Geometry&, GeometryObject& o) {
                // A shift as small as 0.001 must already show in the digest, so coordinates may
                // not be rounded more coarsely than that.
                Matrix m;
                m.Translate(0.001f, 0, 0);
                o.GetObjectParameters().transformation = m;
            },
            true },
        { "vertex moved", [](Geometry&, GeometryObject& o) { o.GetVertices()[3].position.z += 0.5f; }, true },
        { "condyle point",
            [](Geometry& s, GeometryObject&) {
                SceneTest::EditParameters(s, [](auto& p) { p.articulator.leftCondylePoint.y += 1; });
            },
            true },
        { "protrusion", [](Geometry& s, GeometryObject&) { s.SetBothCondylesProtrusion(2); }, true },
        { "rotate-around condyle",
            [](Geometry& s, GeometryObject&) { s.SetArticulatorRotateAround(2, nullptr); }, true },
        { "global matrix",
            [](Geometry& s, GeometryObject&) {
                SceneTest::EditParameters(s, [](auto& p) { p.globalMatrix.RotateZ(1); });
            },
            true },
        { "selection",
            [](Geometry& s, GeometryObject&) {
                SceneTest::EditParameters(s, [&](auto& p) { p.selectedObjectType = 0; });
            },
            false },
        { "picture",
            [](Geometry& s, GeometryObject&) {
                SceneTest::EditParameters(s, [&](auto& p) { p.xrayIndex = 2; });
            },
            false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry first;
        Geometry second;
        for (Geometry* scene : { &first, &second })
            FillBox(*Add(*scene, 0), Vector(2, 3, 4), Matrix());
        // Two scenes built separately must agree first; a digest that took in addresses or
        // creation order would differ in every row and make the check after the change worthless.
        ASSERT_EQ(Digest(first), Digest(second));
        row.change(second, *static_cast<GeometryObject*>(second.GetObjects()[0]));
        EXPECT_EQ(Digest(first) != Digest(second), row.changesDigest);
    }
}

TEST_F(SceneOperationsTest, FrankfortOrientationAlignsATiltedBoxAndKeepsItsWorldPlace)
{
    const Matrix tilt = Tilt();
    const Vector h(10, 6, 2);
    struct Row {
        const char* name;
        void (Geometry::*orient)();
        // Box-frame picks: three on the top face, the fourth anywhere.
        Point picks[4];
    };
    // In both rows (-9, -3, 2) and (7, -3, 2) span a line along the box's x edges, as second and
    // third pick for the porion variant and as first and third for the orbitale one. A variant
    // that paired the wrong picks would use a slanted line and leave the box askew.
    const Row rows[] = {
        { "porion", &Geometry::OrientByTwoPorionPoints,
            { Point(-4, 5, 2), Point(-9, -3, 2), Point(7, -3, 2), Point(1, 1, -1) } },
        { "orbitale", &Geometry::OrientByTwoOrbitalePoints,
            { Point(-9, -3, 2), Point(-4, 5, 2), Point(7, -3, 2), Point(2, 0, 0) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* box = Add(scene, 0);
        FillBox(*box, h, tilt);
        for (const Point& pick : row.picks) {
            Zelk::Math::GeometryObjectPoint p;
            // The picks are written in the box's own frame and carried along by the same tilt as
            // its vertices, so they still lie on the tilted box.
            p.position = pick * tilt;
            p.objectType = 0;
            SceneTest::EditParameters(scene, [&](auto& block) { block.coordinateSystemPoints.push_back(p); });
        }
        // Read after the points are in place, so that the one further step expected below belongs
        // to the orientation alone.
        const int steps = HistoryManager::Instance().GetUndoCount();
        (scene.*row.orient)();

        const Matrix own = box->GetObjectParameters().transformation;
        ExpectAxisAligned(own, tilt, 1e-4f);
        // The frame's origin is the foot of the fourth point on the line of the second pair.
        const Point corner = Point(h.x, h.y, h.z) * tilt;
        // The object's matrix has turned the box upright, and the global matrix has to offset
        // that: applied together, they must bring the corner back to where it was before the call.
        const Point world = corner * Product(scene.GetParameters().globalMatrix, own);
        EXPECT_NEAR(world.x, corner.x, 1e-3f);
        EXPECT_NEAR(world.y, corner.y, 1e-3f);
        EXPECT_NEAR(world.z, corner.z, 1e-3f);
        EXPECT_TRUE(scene.GetParameters().coordinateSystemPoints.empty());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

        HistoryManager::Instance().Undo();
        // A single undo has to restore three things together: the object's matrix, the global
        // matrix and the four picked points, which the operation had used up.
        EXPECT_EQ(box->GetObjectParameters().transformation, Matrix());
        EXPECT_EQ(scene.GetParameters().globalMatrix, Matrix());
        EXPECT_EQ(scene.GetParameters().coordinateSystemPoints.size(), 4u);
        // The scene belongs to this row, so the history is emptied before it goes out of scope.
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneOperationsTest, FrankfortOrientationNeedsExactlyFourPoints)
{
    for (int count : { 3, 5 }) {
        SCOPED_TRACE(count);
        Geometry scene;
        GeometryObject* box = Add(scene, 0);
        FillBox(*box, Vector(1, 1, 1), Tilt());
        for (int i = 0; i < count; ++i) {
            Zelk::Math::GeometryObjectPoint p;
            // The points (0, 0), (1, 1), (2, 4) and so on lie on a parabola, so no three of them
            // are in line; the refusal comes from their number and not from a degenerate position.
            p.position = Point(float(i), float(i * i), 1);
            SceneTest::EditParameters(scene, [&](auto& block) { block.coordinateSystemPoints.push_back(p); });
        }
        scene.OrientByTwoPorionPoints();
        scene.OrientByTwoOrbitalePoints();
        EXPECT_EQ(scene.GetParameters().globalMatrix, Matrix());
        EXPECT_EQ(box->GetObjectParameters().transformation, Matrix());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(SceneOperationsTest, DominantFaceDirectionsLayATiltedBoxFlat)
{
    const Matrix tilt = Tilt();
    // The face areas are 20 x 12 = 240 across z, 20 x 4 = 80 across y and 12 x 4 = 48 across x.
    // They differ clearly, which settles the order: z is the first dominant direction and y the
    // second.
    const Vector h(10, 6, 2);
    Geometry scene;
    // This object is never adopted by the scene, so the test deletes it at the end.
    auto* box = new GeometryObject(&scene, false);
    FillBox(*box, h, tilt);
    // A smaller loose part that must not steer the result.
    Matrix elsewhere = tilt;
    elsewhere.Translate(40, 0, 0);
    elsewhere.RotateZ(33);
    FillBox(*box, Vector(1, 1, 1), elsewhere, 8);
    // The mesh has 24 faces by now; 12 are expected because the two boxes share no vertices and
    // only the larger part is returned.
    ASSERT_EQ(Geometry::GetLargestPartFaces(*box).size(), 12u);

    // A separate pointer is passed in, so the test can tell afterwards whether the call has put
    // another object in its place.
    GeometryObject* handle = box;
    float firstY = 0.0f;
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        // The matrix is returned and applied here by hand. The second pass reads the same vertices
        // with the same tilt, so the call must leave the mesh itself unmoved.
        const Matrix m = scene.OrientByDominantPlanes(handle);
        ExpectAxisAligned(m, tilt, 1e-4f);
        // Centred in x and y, top at z = 0, flat side (the largest) down.
        Point lo(1e9f, 1e9f, 1e9f);
        Point hi(-1e9f, -1e9f, -1e9f);
        // Only the first 8 vertices, which are the large box; the small part would widen the
        // limits.
        for (unsigned i = 0; i < 8; ++i) {
            const Point p = box->GetVertices()[i].position * m;
            lo = Point(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
            hi = Point(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        }
        // A sum of zero means that both limits lie equally far from the axis, so the box is
        // centred.
        EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-3f);
        EXPECT_NEAR(lo.y + hi.y, 0.0f, 1e-3f);
        EXPECT_NEAR(hi.z, 0.0f, 1e-3f);
        EXPECT_NEAR(hi.z - lo.z, 2 * h.z, 1e-3f);
        // The second direction, a long side, lies along y.
        EXPECT_NEAR(hi.y - lo.y, 2 * h.y, 1e-3f);
        // The middle of a y side lands at y = 6 or y = -6 once the box is centred. The first call
        // decides which, and the second must give the opposite sign.
        const Point probe = Point(0, h.y, 0) * tilt * m;
        if (call == 0)
            firstY = probe.y;
        else
            EXPECT_NEAR(probe.y, -firstY, 1e-3f) << "every second call turns the second direction over";
    }
    EXPECT_EQ(handle, box);
    delete box;
}

TEST_F(SceneOperationsTest, DominantNormalsNeedTwoDirections)
{
    Geometry scene;
    // A single triangle has one normal, so a second direction cannot be found. GetDominantNormals
    // then returns false, and the orientation falls back to the identity matrix.
    auto* flat = new GeometryObject(&scene, false);
    ASSERT_TRUE(flat->CreateVertices(3));
    ASSERT_TRUE(flat->CreateFaces(1));
    flat->GetVertices()[1].position = Point(1, 0, 0);
    flat->GetVertices()[2].position = Point(0, 1, 0);
    flat->GetFaces()[0].indices[1] = 1;
    flat->GetFaces()[0].indices[2] = 2;
    flat->CalculateNormals();
    Vector a;
    Vector b;
    EXPECT_FALSE(Geometry::GetDominantNormals(*flat, {}, a, b));
    GeometryObject* handle = flat;
    EXPECT_EQ(scene.OrientByDominantPlanes(handle), Matrix());
    delete flat;
}

TEST_F(SceneOperationsTest, ClearLetsGoButUndoReferencesKeepObjectsAlive)
{
    Geometry scene;
    // Clearing a scene that has no objects yet must work as well.
    scene.Clear();
    EXPECT_TRUE(scene.GetObjects().empty());
    GeometryObject* kept = Add(scene, 0);
    Add(scene, 0x10000);
    kept->AddRef(); // as an undo command would
    scene.Clear();
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_TRUE(scene.GetGroups().empty());
    // The scene held one reference and the test added another; Clear gives up the scene's share
    // and leaves exactly the test's.
    EXPECT_EQ(kept->GetRefCount(), 1u);
    EXPECT_EQ(kept->GetScene(), nullptr) << "it must not report to the scene any more";
    // Release returns true when the last reference is gone but does not delete the object; that is
    // left to whoever receives the true.
    ASSERT_TRUE(kept->Release());
    delete kept;
}

TEST_F(SceneOperationsTest, RetainedObjectsHoldOneReferenceEach)
{
    auto scene = std::make_unique<Geometry>();
    GeometryObject* a = Add(*scene, 0);
    GeometryObject* b = Add(*scene, 0x10000);
    scene->RetainCurrentObjects();
    // Retaining twice must not pile up references: one from the scene and one from the retained
    // list make 2, and a count of 3 would mean that the replaced list was never released.
    scene->RetainCurrentObjects();
    EXPECT_EQ(a->GetRefCount(), 2u) << "replacing the list releases the old one";
    EXPECT_EQ(scene->GetRetainedObjects(), (std::vector<GeometryObject*> { a, b }));
    scene->Clear();
    // The retained list is separate from the scene's objects and survives Clear, so each object
    // goes down from 2 references to 1 and stays alive.
    EXPECT_EQ(scene->GetRetainedObjects().size(), 2u);
    EXPECT_EQ(b->GetRefCount(), 1u);
    scene.reset(); // frees both with the list; the sanitizer build checks it
}

TEST_F(SceneOperationsTest, ClipSwitchesRecordOnlyChanges)
{
    Geometry& scene = m_a;
    // Both values equal the defaults of a new scene, so neither call may leave a step that would
    // undo nothing.
    scene.SetSideClip(0);
    scene.SetJawClip(false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    scene.SetSideClip(2);
    scene.SetJawClip(true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    scene.SetSideClip(2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // Steps come back in reverse order: the jaw clip was set last and is undone first.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().jawClip);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().sideClip, 0);
}

TEST_F(SceneOperationsTest, ClipPlaneEquations)
{
    // Puts a point into the plane equation; the result is positive on the kept side, zero on the
    // plane and negative on the side cut away.
    const auto eval = [](const double e[4], const Point& p) { return e[0] * p.x + e[1] * p.y + e[2] * p.z + e[3]; };
    double eq[3][4];
    bool used[3];

    // Wafer slab 4 + 4 around a tilted plane: kept where both equations are >= 0.
    Geometry wafer;
    SceneTest::EditParameters(wafer, [&](auto& p) {
        p.planePoints = { Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, 2) };
    });
    SceneTest::Unrecorded(ParametersOf(wafer), [&](auto& s) { s.SetSideClip(1); });
    wafer.GetClipPlaneEquations(eq, used);
    ASSERT_TRUE(used[0] && used[1] && used[2]);
    // The edges from the first plane point are (1, 0, 0) and (0, 1, 1); their cross product (0,
    // -1, 1) has length sqrt(2), hence the factor. Moving by n * s then changes the distance from
    // the plane by exactly s.
    const Vector n = Vector(0, -1, 1) * (1.0f / std::sqrt(2.0f));
    for (float s : { -3.9f, 0.0f, 3.9f })
        EXPECT_TRUE(eval(eq[0], Point(0, 0, 1) + n * s) >= 0 && eval(eq[1], Point(0, 0, 1) + n * s) >= 0) << s;
    for (float s : { -4.1f, 4.1f })
        EXPECT_FALSE(eval(eq[0], Point(0, 0, 1) + n * s) >= 0 && eval(eq[1], Point(0, 0, 1) + n * s) >= 0) << s;
    // At a distance s from the plane the two values are 4 + s and 4 - s, so s cancels and the sum
    // is the thickness. This holds only if both normals have unit length and point in opposite
    // directions.
    EXPECT_NEAR(eval(eq[0], Point(0, 0, 1)) + eval(eq[1], Point(0, 0, 1)), 8.0, 1e-5) << "8.0 thick";
    EXPECT_GT(eval(eq[2], Point(1, 0, 0)), 0.0) << "side clip 1 keeps x >= 0";

    // Jaw separation over a scene 0..10 high.
    struct Row {
        const char* name;
        bool upper;
        bool lower;
        double lowerCut;
        double upperCut;
    };
    // A cut of 0.0 belongs to a jaw that is not in the scene and is not read. With both jaws the
    // lower keeps z from 3 to 10 and the upper z from 0 to 7, so the kept ranges overlap between 3
    // and 7.
    const Row rows[] = {
        { "lower only", false, true, 6.0, 0.0 },
        { "upper only", true, false, 0.0, 4.0 },
        { "both", true, true, 3.0, 7.0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetJawClip(true); });
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSideClip(3); });
        Matrix half;
        // Half extents of 5 lifted by 5 give boxes from z = 0 to z = 10.
        half.Translate(0, 0, 5);
        if (row.upper)
            FillBox(*Add(scene, 0), Vector(5, 5, 5), half);
        if (row.lower)
            FillBox(*Add(scene, 0x10000), Vector(5, 5, 5), half);
        scene.GetClipPlaneEquations(eq, used);
        // With the jaw clip on, the first equation belongs to the lower jaw and the second to the
        // upper; each is marked as used only when its jaw exists.
        EXPECT_EQ(used[0], row.lower);
        EXPECT_EQ(used[1], row.upper);
        if (row.lower) {
            EXPECT_NEAR(eval(eq[0], Point(0, 0, float(row.lowerCut))), 0.0, 1e-5);
            EXPECT_GT(eval(eq[0], Point(0, 0, 10)), 0.0) << "the lower jaw keeps what lies above its cut";
        }
        if (row.upper) {
            EXPECT_NEAR(eval(eq[1], Point(0, 0, float(row.upperCut))), 0.0, 1e-5);
            EXPECT_GT(eval(eq[1], Point(0, 0, 0)), 0.0);
        }
        EXPECT_GT(eval(eq[2], Point(-1, 0, 0)), 0.0) << "other side-clip modes keep x <= 0";
    }
}

TEST_F(SceneOperationsTest, MovingItemsAreSnapshotAsOneStep)
{
    Geometry& scene = m_a;
    GeometryObject* picked = Add(scene, 0xB00);
    GeometryObject* sameGroup = Add(scene, 0xC00);
    GeometryObject* temporary = Add(scene, 0xD00);
    GeometryObject* other = Add(scene, 0xE00);
    picked->GetObjectParameters().groupId = 7;
    sameGroup->GetObjectParameters().groupId = 7;
    temporary->GetObjectParameters().groupId = -6;
    other->GetObjectParameters().groupId = 8;

    // The snapshot has to be taken before the move, as it stores the matrices the undo will write
    // back. Group 7 and the temporary group -6 are recorded together in one step.
    scene.SaveMovingItemsForUndo(7);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Matrix moved;
    moved.Translate(1, 2, 3);
    for (GeometryObject* o : { picked, sameGroup, temporary, other })
        o->GetObjectParameters().transformation = moved;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(picked->GetObjectParameters().transformation, Matrix());
    EXPECT_EQ(sameGroup->GetObjectParameters().transformation, Matrix());
    EXPECT_EQ(temporary->GetObjectParameters().transformation, Matrix());
    EXPECT_EQ(other->GetObjectParameters().transformation, moved) << "another group is not recorded";
    HistoryManager::Instance().Clear();

    // Ungrouped: the key is the object's code.
    other->GetObjectParameters().groupId = -1;
    scene.SaveMovingItemsForUndo(0xE00);
    other->GetObjectParameters().transformation = Matrix();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(other->GetObjectParameters().transformation, moved);
}

TEST_F(SceneOperationsTest, FinishFaceSelectionOnlyForTheBrush)
{
    Geometry& scene = m_a;
    Add(scene, 0);
    SceneTest::ArrangePickTool(scene, PickTool::IntraoralSetPoints);
    scene.FinishFaceSelection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // With the brush active a step is recorded although no face has been selected here; with the
    // other tool the call does nothing.
    SceneTest::ArrangePickTool(scene, PickTool::BrushSelection);
    scene.FinishFaceSelection();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(SceneOperationsTest, DuplicatesTakeFreeCodesNamesAndColoursAndUndoAsOneStep)
{
    Geometry& scene = m_a;
    GeometryObject* source = Add(scene, 0xB00, L"Tooth");
    FillBox(*source, Vector(1, 1, 1), Matrix());
    Add(scene, 0xC00);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });

    scene.DuplicateSelectedObject(false);
    // Each duplication moves the selection to the new copy, so the source is selected again;
    // otherwise the second call would copy the copy.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });
    scene.DuplicateSelectedObject(false);
    ASSERT_EQ(scene.GetObjects().size(), 4u);
    auto* first = static_cast<GeometryObject*>(scene.GetObjects()[1]);
    auto* second = static_cast<GeometryObject*>(scene.GetObjects()[2]);
    // Code 0xB00 is taken, so the first copy gets 0xB01 and the second 0xB02. Both are placed
    // ahead of the object with 0xC00, although that one was added earlier.
    EXPECT_EQ(first->GetType(), 0xB01) << "sorted by code, next to the source";
    EXPECT_EQ(second->GetType(), 0xB02);
    EXPECT_EQ(first->GetSourceType(), 0xB00);
    for (GeometryObject* copy : { first, second }) {
        const std::wstring& name = copy->GetObjectParameters().name;
        EXPECT_EQ(name.rfind(L"Tooth ", 0), 0u);
        EXPECT_NE(name, L"Tooth");
    }
    const auto& c1 = first->GetObjectParameters().color;
    const auto& c2 = second->GetObjectParameters().color;
    EXPECT_FALSE(c1.r == c2.r && c1.g == c2.g && c1.b == c2.b) << "the colour cycle moves on";
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0xB02);

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetObjects().size(), 3u);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0xB02), nullptr);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0xB00);
    HistoryManager::Instance().Redo();
    // Redo puts the same object back and makes no new copy, so the pointer taken before the undo
    // is valid again.
    EXPECT_EQ(scene.GetGeometryObjectOfType(0xB02), second);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0xB02);
    // The undone copy dies with the history, not twice with the scene.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Clear();
    EXPECT_EQ(scene.GetObjects().size(), 3u);
}

TEST_F(SceneOperationsTest, MirroredCopyIsPickableAndItsBoxEnclosesItsMesh)
{
    Geometry& scene = m_a;
    GeometryObject* source = Add(scene, 0xB00);
    Matrix right;
    right.Translate(6, 0, 0);
    // The source spans x from 5 to 7, well away from x = 0, so its mirror image from -7 to -5
    // cannot overlap it.
    FillBox(*source, Vector(1, 2, 3), right);
    source->CalculateBoundBoxLimits();
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });

    scene.DuplicateSelectedObject(true);
    auto* copy = static_cast<GeometryObject*>(scene.GetObjects()[1]);
    ASSERT_EQ(copy->GetVertexCount(), 8u);
    for (unsigned i = 0; i < 8; ++i) {
        const Point& p = copy->GetVertices()[i].position;
        EXPECT_FLOAT_EQ(p.x, -source->GetVertices()[i].position.x);
        EXPECT_TRUE(copy->GetBoundBox().Contains(p)) << i;
    }
    // Mirroring turns the winding round, and with it the direction of the normals. Swapping the
    // first and third index of each face turns it back, so the copy's faces point outward again.
    for (unsigned f = 0; f < 12; ++f) {
        EXPECT_EQ(copy->GetFaces()[f].indices[0], source->GetFaces()[f].indices[2]);
        EXPECT_EQ(copy->GetFaces()[f].indices[2], source->GetFaces()[f].indices[0]);
    }
    // The centre of the source must lie outside the copy's box; a box merely taken over from the
    // source would still contain it.
    EXPECT_FALSE(copy->GetBoundBox().Contains(Point(6, 0, 0)));

    float depth = 10000.0f;
    Zelk::Math::GeometryObjectPoint hit;
    Matrix view;
    // The view shrinks the scene by ten, so the copy's centre at x = -6 appears at -0.6, the
    // position picked below. The hit is reported in unscaled coordinates, and as the copy is 2
    // wide, its x may be up to 1 away from -6.
    view.Scale(0.1f, 0.1f, 0.1f);
    ASSERT_TRUE(copy->PickPoint(-0.6f, 0.0f, depth, view, hit, [](const Point&) { return true; }));
    EXPECT_EQ(hit.objectType, copy->GetType());
    EXPECT_NEAR(hit.position.x, -6.0f, 1.01f);
}

TEST_F(SceneOperationsTest, DuplicatingNeedsAnObjectSelection)
{
    Geometry& scene = m_a;
    FillBox(*Add(scene, 0xB00), Vector(1, 1, 1), Matrix());
    // Two selections that name no object: first a valid code while a group is selected, then an
    // object selection whose code, 0xC00, is not in the scene. Neither may add an object or a
    // step.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
    scene.DuplicateSelectedObject(false);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xC00; });
    scene.DuplicateSelectedObject(true);
    EXPECT_EQ(scene.GetObjects().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SceneOperationsTest, CrossSectionOfVisibleObjectsWithTheSagittalPlane)
{
    Geometry& scene = m_a;
    GeometryObject* box = Add(scene, 0);
    FillBox(*box, Vector(1, 2, 3), Matrix());
    box->GetObjectParameters().color = Zelk::Geometry::Color(0.25f, 0.5f, 0.75f, 0.1f);
    // This box crosses x = 0 as well and would add segments of its own if hidden objects were not
    // left out.
    GeometryObject* hidden = Add(scene, 0x100);
    FillBox(*hidden, Vector(1, 1, 1), Matrix());
    hidden->GetObjectParameters().visible = false;
    GeometryObject* aside = Add(scene, 0x200);
    Matrix right;
    // Spans x from 4 to 6, so it is visible but does not reach the plane.
    right.Translate(5, 0, 0);
    FillBox(*aside, Vector(1, 1, 1), right);

    const auto segments = Zelk::Geometry::CrossSectionOutline::Collect(scene);
    // The box's four side faces cross x = 0 in two triangles each.
    ASSERT_EQ(segments.size(), 8u);
    double length = 0.0;
    for (const auto& s : segments) {
        EXPECT_NEAR(s.a.x, 0.0f, 1e-6f);
        EXPECT_NEAR(s.b.x, 0.0f, 1e-6f);
        // The segments take the colour of the object they were cut from.
        EXPECT_FLOAT_EQ(s.color.g, 0.5f);
        length += std::hypot(s.a.y - s.b.y, s.a.z - s.b.z);
    }
    // Summing the lengths finds gaps and doubled segments that a bare count would miss: the
    // outline of a 4 x 6 rectangle measures 20.
    EXPECT_NEAR(length, 2 * (4 + 6), 1e-4) << "the outline is the box's 4 x 6 section";

    // One corner on the plane, the others behind it: a segment of length zero at that corner.
    Geometry touching;
    GeometryObject* tri = Add(touching, 0);
    ASSERT_TRUE(tri->CreateVertices(3));
    ASSERT_TRUE(tri->CreateFaces(1));
    // Only this corner has x = 0; the other two lie at -1 and -2. Both ends of the segment
    // therefore fall on it.
    tri->GetVertices()[0].position = Point(0, 1, 2);
    tri->GetVertices()[1].position = Point(-1, 0, 0);
    tri->GetVertices()[2].position = Point(-2, 1, 0);
    tri->GetFaces()[0].indices[1] = 1;
    tri->GetFaces()[0].indices[2] = 2;
    const auto touch = Zelk::Geometry::CrossSectionOutline::Collect(touching);
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0].a, Point(0, 1, 2));
    EXPECT_EQ(touch[0].b, Point(0, 1, 2));
}

TEST_F(SceneOperationsTest, LowerToothMovementAtAStage)
{
    struct Row {
        const char* name;
        int type;
        bool attachment;
        float amount;
        int stage;
        bool expected;
    };
    // A negative amount stands for "write to alignerValuesB instead". In the row with stage 3 that
    // puts a value at stage 3, but alignerValuesA holds only stages 0 to 2, and the answer must be
    // false.
    const Row rows[] = {
        { "lower tooth moving", 0x11F00, false, 0.5f, 2, true },
        { "lower tooth turning only", 0x12400, false, -1.0f, 1, true },
        { "negative stage", 0x11F00, false, 0.5f, -1, false },
        { "stage past the record", 0x11F00, false, -1.0f, 3, false },
        { "below the float step", 0x11F00, false, 1e-8f, 2, false },
        { "upper tooth", 0xB00, false, 0.5f, 2, false },
        { "attachment", 0x11F00, true, 0.5f, 2, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* tooth = Add(scene, row.type);
        auto& p = tooth->GetObjectParameters();
        p.isAttachment = row.attachment;
        for (int stage = 0; stage < 3; ++stage)
            p.alignerValuesA[stage] = 0.0f;
        // Stage -1 is written to stage 0, so the tooth does have a movement on record and the
        // false result comes from the negative stage asked for. In the turning row alignerValuesA
        // stays 0 and the 0.3 alone makes the answer true.
        if (row.amount >= 0.0f)
            p.alignerValuesA[std::max(row.stage, 0)] = row.amount;
        else
            p.alignerValuesB[row.stage] = 0.3f;
        EXPECT_EQ(scene.HasLowerToothMovementAtStage(row.stage), row.expected);
    }
}

TEST_F(SceneOperationsTest, InverseDrillGuidesSwapsTheOuterPointsAsOneStep)
{
    Geometry& scene = m_a;
    const auto& points = scene.GetParameters().additionalPoints.points;
    SceneTest::EditParameters(scene, [](auto& p) {
        p.additionalPoints.points = { Point(1, 0, 0), Point(2, 0, 0) };
    });
    scene.InverseDrillGuides();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "two points: nothing";
    SceneTest::EditParameters(scene, [](auto& p) {
        p.additionalPoints.points = { Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0), Point(4, 0, 0) };
    });
    // A real copy, since auto drops the reference; points itself follows the scene and changes
    // with each call.
    const auto before = points;
    scene.InverseDrillGuides();
    EXPECT_EQ(points[0], Point(3, 0, 0));
    EXPECT_EQ(points[2], Point(1, 0, 0));
    // The swap is its own inverse, so a second call must give the starting order; it still counts
    // as a step of its own.
    scene.InverseDrillGuides();
    EXPECT_EQ(points, before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    // Only the second swap is undone, so the point (3, 0, 0) is in front again, as after the
    // first.
    EXPECT_EQ(scene.GetParameters().additionalPoints.points[0], Point(3, 0, 0));
}

TEST_F(SceneOperationsTest, NextRequiredSetupStep)
{
    struct Row {
        const char* name;
        std::vector<int> steps;
        int current;
        int expected;
    };
    // The target is the first entry greater than the current step: from 200 it is 500, and from
    // 500 itself it is 1000. On the last entry the step stays as it is, and an empty list leads to
    // 0.
    const Row rows[] = {
        { "to the next entry", { 0, 500, 1000 }, 500, 1000 },
        { "from between entries", { 0, 500, 1000 }, 200, 500 },
        { "stays on the last", { 0, 500, 1000 }, 1000, 1000 },
        { "empty list", {}, 700, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSetupSteps(row.steps); });
        // Occlusion is switched on beforehand so that the call has something to switch off.
        SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionShown(true); });
        SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
        scene.SetSetupTranslationStep(row.current);
        scene.ShowNextRequiredStep();
        EXPECT_EQ(scene.GetSetupStep(), row.expected);
        EXPECT_FALSE(scene.GetParameters().occlusionShown);
        EXPECT_EQ(scene.GetParameters().occlusionDisplayKind, 0);
        // One step covers both the setup step and the occlusion display. It is recorded even in
        // the row where the setup step stays at 1000.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(scene.GetParameters().occlusionShown) << "the occlusion display comes back";
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometrySmoothCurveTest, PassesThroughThePointsWithoutKinks)
{
    const std::vector<Point> points { Point(0, 0, 0), Point(10, 0, 0), Point(20, 10, 0), Point(20, 80, 0) };
    const std::vector<Point> curve = Geometry::GetSmoothCurvePoints(points);
    // 10 + 10 + 14 steps (the last span is 70 long), plus the first point.
    ASSERT_EQ(curve.size(), 35u);
    EXPECT_EQ(curve.front(), points[0]);
    // Running totals of the steps per span, 10, 10 + 10 and 20 + 14: the indices at which the
    // curve must meet the second, third and fourth point.
    const std::size_t ends[] = { 10, 20, 34 };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Point& at = curve[ends[i]];
        EXPECT_NEAR(at.x, points[i + 1].x, 1e-4f);
        EXPECT_NEAR(at.y, points[i + 1].y, 1e-4f);
    }
    // At the inner points the curve leaves in the direction it arrived.
    for (std::size_t k : { ends[0], ends[1] }) {
        Vector in(curve[k].x - curve[k - 1].x, curve[k].y - curve[k - 1].y, 0);
        Vector out(curve[k + 1].x - curve[k].x, curve[k + 1].y - curve[k].y, 0);
        in.Normalize();
        out.Normalize();
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.98
        // allows a bend of about 11 degrees between neighbouring pieces.
        EXPECT_GT(in.Dot(out), 0.98f) << k;
    }
    // Two points give the straight segment.
    for (const Point& p : Geometry::GetSmoothCurvePoints({ Point(0, 0, 0), Point(0, 30, 0) }))
        EXPECT_NEAR(p.x, 0.0f, 1e-6f);
}

namespace {

int GroupIdOf(const Zelk::Geometry::Moveable* item)
{
    const auto* group = dynamic_cast<const Zelk::Geometry::GeometryGroup*>(item);
    return group ? group->GetId() : -1;
}

// Adds a group through the same kind of steps as Add does for objects. A parent of -1 makes it a
// top-level group; another value places it inside the group with that id. The reader function is
// set before the group is adopted, because it gives the scene a way to get an id from a Moveable.
Zelk::Geometry::GeometryGroup* AddGroup(Geometry& scene, int id, int parent)
{
    scene.SetGroupIdReader(&GroupIdOf);
    auto* group = new Zelk::Geometry::GeometryGroup(&scene);
    group->SetId(id);
    group->GetGroupParameters().groupId = parent;
    scene.AdoptGroup(group);
    return group;
}

} // namespace

TEST_F(SceneOperationsTest, DuplicatingAGroupCopiesItsSubgroupsAndSelectsTheCopy)
{
    for (bool mirror : { false, true }) {
        SCOPED_TRACE(mirror);
        Geometry scene;
        // Group 4 lies inside group 3, and each holds one object, so a copy that went only one
        // level deep would miss the inner object.
        AddGroup(scene, 3, -1);
        AddGroup(scene, 4, 3);
        GeometryObject* outer = Add(scene, 0xB00);
        GeometryObject* inner = Add(scene, 0xC00);
        outer->GetObjectParameters().groupId = 3;
        inner->GetObjectParameters().groupId = 4;
        Matrix right;
        right.Translate(5, 0, 0);
        FillBox(*outer, Vector(1, 1, 1), right);
        FillBox(*inner, Vector(1, 1, 1), right);
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedGroupId = 3; });

        scene.DuplicateSelectedGroup(mirror);
        ASSERT_EQ(scene.GetGroups().size(), 4u);
        ASSERT_EQ(scene.GetObjects().size(), 4u);
        const int newOuter = scene.GetParameters().selectedGroupId;
        EXPECT_FALSE(scene.GetParameters().selectionIsObject);
        // Ids 3 and 4 are in use, so the copied outer group takes 5.
        EXPECT_EQ(newOuter, 5) << "a new group id";
        auto* outerCopy = dynamic_cast<Zelk::Geometry::GeometryGroup*>(scene.GetGeometryGroupByID(newOuter));
        ASSERT_NE(outerCopy, nullptr);
        EXPECT_EQ(outerCopy->GetGroupId(), -1);
        // Only direct members are listed, objects before groups. The inner object's copy therefore
        // does not appear here and is reached through the copied subgroup.
        const std::vector<Zelk::Geometry::Moveable*> members = scene.GetGroupMembers(newOuter);
        ASSERT_EQ(members.size(), 2u) << "one object and the copied subgroup";
        auto* objectCopy = dynamic_cast<GeometryObject*>(members[0]);
        auto* subCopy = dynamic_cast<Zelk::Geometry::GeometryGroup*>(members[1]);
        ASSERT_TRUE(objectCopy && subCopy);
        EXPECT_NE(subCopy->GetId(), 4);
        ASSERT_EQ(scene.GetGroupMembers(subCopy->GetId()).size(), 1u);
        for (GeometryObject* copy : { objectCopy, static_cast<GeometryObject*>(scene.GetGroupMembers(subCopy->GetId())[0]) }) {
            EXPECT_NE(copy->GetType(), -1);
            // Vertex 0 is the corner at -1, which the shift by 5 puts at x = 4; mirrored, it lies
            // at -4.
            EXPECT_EQ(copy->GetVertices()[0].position.x, mirror ? -4.0f : 4.0f);
            for (unsigned i = 0; i < copy->GetVertexCount(); ++i)
                EXPECT_TRUE(copy->GetBoundBox().Contains(copy->GetVertices()[i].position));
        }

        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetGroups().size(), 2u);
        EXPECT_EQ(scene.GetObjects().size(), 2u);
        EXPECT_EQ(scene.GetParameters().selectedGroupId, 3);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetGroups().size(), 4u);
        EXPECT_EQ(scene.GetObjects().size(), 4u);
        // Cleared after the redo, so the copies stay in the scene and the count of 4 below is the
        // starting point for the calls that must do nothing.
        HistoryManager::Instance().Clear();

        // The wrong kind of selection does nothing.
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
        scene.DuplicateSelectedGroup(mirror);
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
        scene.DuplicateSelectedObject(mirror);
        EXPECT_EQ(scene.GetObjects().size(), 4u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(SceneOperationsTest, PressOnAGroupedObjectSnapshotsItsGroupAndTheTemporaryGroup)
{
    Geometry& scene = m_a;
    auto* picked = AddGroup(scene, 7, -1);
    auto* sub = AddGroup(scene, 9, 7);
    auto* temporary = AddGroup(scene, -6, -1);
    auto* inTemporary = AddGroup(scene, 11, -6);
    auto* other = AddGroup(scene, 12, -1);
    // Three of the five groups are recorded: the one whose own id is 7, the temporary group -6 and
    // the group inside the temporary one. Group 9 inside group 7 is treated differently and keeps
    // its moved matrix after the undo.
    scene.SaveMovingItemsForUndo(7);
    Matrix moved;
    moved.Translate(4, 0, 0);
    for (auto* group : { picked, sub, temporary, inTemporary, other })
        group->GetMoveableParameters().transformation = moved;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(picked->GetMoveableParameters().transformation, Matrix());
    EXPECT_EQ(temporary->GetMoveableParameters().transformation, Matrix());
    EXPECT_EQ(inTemporary->GetMoveableParameters().transformation, Matrix());
    EXPECT_EQ(sub->GetMoveableParameters().transformation, moved) << "a subgroup is not recorded as a group";
    EXPECT_EQ(other->GetMoveableParameters().transformation, moved);
}

TEST_F(SceneOperationsTest, MoveUpToFirstContactStepsOnlyWhileTheJawsAreApart)
{
    struct Row {
        const char* name;
        float lowerZ;
        bool moves;
    };
    // The upper box spans z from -1 to 1. At -10 the lower one ends at z = -9, which leaves a gap
    // of 8; at 0.5 it spans -0.5 to 1.5 and overlaps the upper.
    const Row rows[] = { { "apart", -10.0f, true }, { "colliding", 0.5f, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        FillBox(*Add(scene, 0), Vector(3, 3, 1), Matrix());
        GeometryObject* lower = Add(scene, 0x10000);
        Matrix below;
        // The small sideways offset keeps the edges of the two boxes from coinciding.
        below.Translate(0.3f, 0.2f, row.lowerZ);
        FillBox(*lower, Vector(3, 3, 1), below);
        scene.MoveUpToFirstContact();
        Zelk::Math::Point moved;
        lower->GetObjectParameters().transformation.GetTranslation(moved);
        // One call makes one step, seen here as 1 in the x part of the translation, and does not
        // run on until contact. Overlapping jaws give no movement and no undo step.
        EXPECT_FLOAT_EQ(moved.x, row.moves ? 1.0f : 0.0f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.moves ? 1 : 0);
        if (row.moves) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(lower->GetObjectParameters().transformation, Matrix());
        }
        HistoryManager::Instance().Clear();
    }
}

TEST_F(SceneOperationsTest, RestoreColorsBringsBackBaseColoursOfTeethAndGroups)
{
    Geometry& scene = m_a;
    const Zelk::Geometry::Color base(0.9f, 0.8f, 0.7f, 1.0f);
    const Zelk::Geometry::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    GeometryObject* tooth = Add(scene, 0xB00);
    GeometryObject* attachment = Add(scene, 0xB01);
    GeometryObject* jaw = Add(scene, 0);
    for (GeometryObject* o : { tooth, attachment, jaw }) {
        // The base colour lies in secondColor for objects and in baseColor for groups; both are
        // set apart from the current colour so that a restore can be seen.
        o->GetObjectParameters().secondColor = base;
        o->GetObjectParameters().color = red;
    }
    // The flag is the reason this object stays red: attachments are passed over when the teeth get
    // their colours back.
    attachment->GetObjectParameters().isAttachment = true;
    auto* group = AddGroup(scene, 2, -1);
    group->GetGroupParameters().baseColor = base;
    group->GetGroupParameters().color = red;

    scene.RestoreColors();
    EXPECT_EQ(tooth->GetObjectParameters().color.GetRGB(), base.GetRGB());
    EXPECT_EQ(attachment->GetObjectParameters().color.GetRGB(), red.GetRGB());
    EXPECT_EQ(jaw->GetObjectParameters().color.GetRGB(), red.GetRGB()) << "only teeth";
    EXPECT_EQ(group->GetGroupParameters().color.GetRGB(), base.GetRGB());
    // Restoring colours is not an undoable change.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
