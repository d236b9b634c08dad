/*
 * Generates meshes from parameters, arguments or the program's resource and measures the resulting
 * vertex and face arrays. It covers a nerve tube, two arrows and a box, then the round trip
 * between the arrays and a triangle mesh, and centring. The generators write into the object they
 * are called on or given, so a test sets its inputs first, generates, and then counts.
 */
#include "GeometryObjectTestScene.h"
#include "MeshChecksSupport.h"

#include "zelk/geometry/PhantomArrow.h"
#include "zelk/math/Matrix.h"
#include "zelk/mesh/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GeometryObjectTest;
using Zelk::Geometry::RenderableFace;
using Zelk::Math::Vector;

namespace {

// CreateNerveMesh takes the centre line and thickness from the object's parameters, so both have
// to be set before the call.
ObjectPtr MakeNerve(std::vector<Point> points, float diameter = 1.5f)
{
    ObjectPtr nerve(new GeometryObject(nullptr, true));
    nerve->GetObjectParameters().nervePoints = std::move(points);
    nerve->GetObjectParameters().nerveDiameter = diameter;
    nerve->CreateNerveMesh();
    return nerve;
}

} // namespace

// A ring has 18 vertices and the two end points add one each. Neighbouring rings are joined by 36
// triangles and an end fan takes 18, so n rings give 36 * (n - 1) + 36 = 36 * n faces. Two rings
// make 38 vertices and 72 faces.
TEST(GeneratedMeshes, NerveTubeCountsAndClosure)
{
    struct Row {
        const char* name;
        std::vector<Point> points;
        unsigned rings;
    };
    const Row rows[] = {
        { "two points 3 mm apart", { Point(0, 0, 0), Point(3, 0, 0) }, 2 },
        { "two points close together still get two rings", { Point(0, 0, 0), Point(0.2f, 0, 0) }, 2 },
        { "bent line of three points", { Point(0, 0, 0), Point(6, 0, 0), Point(6, 4.5f, 1) }, 7 },
        { "four points, one segment along z",
            { Point(0, 0, 0), Point(0, 0, 3), Point(3, 0, 3), Point(3, 3, 3) }, 6 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr nerve = MakeNerve(row.points);
        EXPECT_EQ(nerve->GetVertexCount(), 18 * row.rings + 2);
        EXPECT_EQ(nerve->GetFaceCount(), 36 * row.rings);
        EXPECT_TRUE(IsClosedAndOriented(*nerve));
        EXPECT_GT(nerve->GetVolume(), 0.0f);
        EXPECT_TRUE(nerve->AreBuffersDirty());
        // The tube ends are the first and last centre-line points.
        const auto* v = nerve->GetVertices();
        EXPECT_EQ(v[0].position, row.points.front());
        EXPECT_EQ(v[nerve->GetVertexCount() - 1].position, row.points.back());
    }
}

// With 1.5 stored, the ring lies 1.5 from the centre line, so the tube is 3 across. The line runs
// along x, which makes that distance the hypotenuse of y and z. Indices 19 to 36 are the second
// ring; 37 is the end point.
TEST(GeneratedMeshes, NerveRingsUseTheStoredValueAsRadius)
{
    ObjectPtr nerve = MakeNerve({ Point(0, 0, 0), Point(3, 0, 0) }, 1.5f);
    // The ring at the far end lies around (3, 0, 0).
    for (unsigned i = 18 * 1 + 1; i < 18 * 2 + 1; ++i) {
        const Point& p = nerve->GetVertices()[i].position;
        EXPECT_NEAR(std::hypot(p.y, p.z), 1.5, 1e-4);
        EXPECT_NEAR(p.x, 3.0, 1e-4);
    }
}

TEST(GeneratedMeshes, NerveWithoutEnoughPointsIsEmpty)
{
    for (std::size_t count : { 0u, 1u }) {
        SCOPED_TRACE(count);
        ObjectPtr nerve = MakeNerve(std::vector<Point>(count, Point(1, 2, 3)));
        EXPECT_EQ(nerve->GetVertexCount(), 0u);
        EXPECT_EQ(nerve->GetFaceCount(), 0u);
    }
    // Not a nerve: the mesh stays as it is.
    ObjectPtr object = MakeObject();
    // The parameters set next hold a usable centre line, so the kind of object alone must keep the
    // cube from being replaced.
    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    object->GetObjectParameters().nervePoints = { Point(0, 0, 0), Point(5, 0, 0) };
    object->CreateNerveMesh();
    EXPECT_EQ(object->GetFaceCount(), 12u);
}

// The shaft accounts for 8 vertices and 10 triangles (four sides and a bottom), the head for 5 and
// 6 (four sides and a square base).
TEST(GeneratedMeshes, VectorArrow)
{
    ObjectPtr arrow = MakeObject(100000);
    arrow->GetObjectParameters().vectorValue = 100.0f;
    arrow->CreateVectorArrow();
    ASSERT_EQ(arrow->GetVertexCount(), 13u);
    ASSERT_EQ(arrow->GetFaceCount(), 16u);
    float top = -1e9f;
    for (unsigned i = 0; i < 13; ++i)
        top = std::max(top, arrow->GetVertices()[i].position.z);
    EXPECT_FLOAT_EQ(top, 10.0f);
    for (unsigned f = 0; f < 16; ++f)
        EXPECT_EQ(arrow->GetFaces()[f].flags & RenderableFace::Smooth, 0) << f;
    EXPECT_FALSE(arrow->IsMeshBuilt());
    // The head is a closed pyramid; the shaft is an open-topped box reaching into it.
    GeometryObject head(nullptr, false);
    std::vector<bool> headFaces(16, false);
    // A face belongs to the head when its three corners lie at 8.5 or higher, less a rounding
    // tolerance. The shaft's faces have corners at the bottom, which rules them out.
    for (unsigned f = 0; f < 16; ++f) {
        bool inHead = true;
        for (auto c : arrow->GetFaces()[f].indices)
            inHead = inHead && arrow->GetVertices()[c].position.z >= 8.5f - 1e-4f;
        headFaces[f] = inHead;
    }
    std::unique_ptr<GeometryObject> pyramid(arrow->CreateObjectFromFaces(headFaces, true));
    ASSERT_TRUE(pyramid);
    EXPECT_EQ(pyramid->GetFaceCount(), 6u);
    EXPECT_TRUE(IsClosedAndOriented(*pyramid));
}

// The rotation arrow comes from the program's own resource: a closed ring about +z whose head,
// after the import's mirroring, points the positive way round, placed by the given matrix.
TEST(GeneratedMeshes, PhantomArrowIsTheClosedRotationArrow)
{
    ObjectPtr arrow = MakeObject(100002);
    Zelk::Math::Matrix placement;
    placement.Translate(1, 2, 3);
    ASSERT_TRUE(Zelk::Geometry::CreatePhantomArrow(*arrow, &placement));
    EXPECT_EQ(arrow->GetFaceCount(), 226u);
    EXPECT_FALSE(arrow->IsMeshBuilt());
    EXPECT_TRUE(IsClosedAndOriented(*arrow));
    EXPECT_GT(arrow->GetVolume(), 10.0);
    // Element 14 holds the z translation, so reading back 3 shows that the placement reached the
    // model matrix.
    EXPECT_EQ(arrow->GetModelMatrix().m[14], 3.0f);
    // The ring starts on +x and runs through +y; the head's tip lies past 270 degrees, at +x, -y.
    Point tip(0, 0, 0);
    // x - y grows toward +x, -y, so its maximum picks out the tip: 2 - (-4) = 6.
    float furthest = -1.0f;
    for (unsigned i = 0; i < arrow->GetVertexCount(); ++i) {
        const Point& p = arrow->GetVertices()[i].position;
        if (p.x - p.y > furthest) {
            furthest = p.x - p.y;
            tip = p;
        }
    }
    EXPECT_NEAR(tip.x, 2.0f, 1e-4f);
    EXPECT_NEAR(tip.y, -4.0f, 1e-4f);
}

// The third edge leans by 0.5 along x, but shearing keeps the volume at 24. Vertex 6 is the corner
// opposite the start point: 1 + 2 + 0.5 = 3.5, 2 + 3 = 5, 3 + 4 = 7.
TEST(GeneratedMeshes, BoxIsClosedWithTheSpannedVolume)
{
    ObjectPtr box = MakeObject();
    box->CreateBox(Point(1, 2, 3), Vector(2, 0, 0), Vector(0, 3, 0), Vector(0.5f, 0, 4));
    ASSERT_EQ(box->GetVertexCount(), 8u);
    ASSERT_EQ(box->GetFaceCount(), 12u);
    EXPECT_TRUE(IsClosedAndOriented(*box));
    EXPECT_NEAR(box->GetVolume(), 2.0 * 3.0 * 4.0, 1e-4);
    EXPECT_EQ(box->GetVertices()[6].position, Point(3.5f, 5, 7));
}

TEST(GeneratedMeshes, TriangleMeshBridge)
{
    ObjectPtr object = MakeObject();
    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    object->GetFaces()[3].flags |= RenderableFace::Selected;

    // Without a built mesh ApplyMesh changes nothing, even after RebuildMesh filled it.
    object->RebuildMesh();
    ASSERT_NE(object->GetMesh(), nullptr);
    EXPECT_EQ(object->GetMesh()->GetTriangleCount(), 12);
    EXPECT_FALSE(object->IsMeshBuilt());
    // Makes the mesh differ from the arrays, so an ApplyMesh that copied anyway would change the
    // face count.
    object->GetMesh()->DeleteTriangle(0);
    object->ApplyMesh();
    EXPECT_EQ(object->GetFaceCount(), 12u);

    // Built: the arrays come back from the mesh, smooth unless flat, selection kept.
    object->CreateMesh(false);
    ASSERT_TRUE(object->IsMeshBuilt());
    // Triangle order matches face order, so this mark has to come back as a missing Smooth flag on
    // face 5.
    object->GetMesh()->GetTriangle(5)->flat = 1;
    object->ApplyMesh();
    EXPECT_FALSE(object->IsMeshBuilt());
    ASSERT_EQ(object->GetFaceCount(), 12u);
    EXPECT_EQ(object->GetFaces()[3].flags, RenderableFace::Smooth | RenderableFace::Selected);
    EXPECT_EQ(object->GetFaces()[5].flags, 0);
    EXPECT_TRUE(IsClosedAndOriented(*object));
}

// The box centre is (3, 4, 5); subtracting it from both corners gives the expected bounds.
TEST(GeneratedMeshes, CenterAtOrigin)
{
    ObjectPtr object = MakeObject();
    SetCube(*object, Point(2, 2, 2), Point(4, 6, 8));
    object->CenterAtOrigin();
    EXPECT_EQ(object->GetBoundBox().min, Point(-1, -2, -3));
    EXPECT_EQ(object->GetBoundBox().max, Point(1, 2, 3));
}
