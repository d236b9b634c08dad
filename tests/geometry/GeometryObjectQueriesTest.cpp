/*
 * Measures and queries small meshes whose answers can be worked out by hand: area, volume, holes,
 * connected parts, edge numbering, exported bytes, border loops and concavity. Each test builds
 * its mesh from points and index triples, then calls the query and compares. Results kept by the
 * object, such as concavity values and the edge check list, have to be dropped after a mesh
 * change, so a new mesh is followed by UpdateAfterMeshChange before they are read again. Several
 * queries fill a container passed by the caller.
 */
#include "GeometryObjectTestScene.h"
#include "MeshChecksSupport.h"

#include "zelk/utils/VertexConnections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <list>

using namespace GeometryObjectTest;
using Zelk::Geometry::Edge;
using Zelk::Geometry::VertexConnections;
using Zelk::Math::Vector;

namespace {

// Turns every face inside out by swapping its first and third index, so 0, 1, 2 becomes 2, 1, 0.
// The normals depend on this order and are calculated again afterwards.
void Reverse(GeometryObject& object)
{
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        std::swap(object.GetFaces()[f].indices[0], object.GetFaces()[f].indices[2]);
    object.CalculateNormals();
}

// An open strip of n quads along x: one border loop of 2n + 2 edges.
void SetStrip(GeometryObject& object, unsigned n)
{
    std::vector<Point> p;
    std::vector<std::array<unsigned, 3>> f;
    // Runs up to and including n, since n quads need n + 1 columns of two vertices. Column i holds
    // vertex 2i at y = 0 and vertex 2i + 1 at y = 1.
    for (unsigned i = 0; i <= n; ++i) {
        p.emplace_back(float(i), 0.0f, 0.0f);
        p.emplace_back(float(i), 1.0f, 0.0f);
    }
    for (unsigned i = 0; i < n; ++i) {
        // The quad has a and c below, b and d above. Its two faces run along the diagonal a-d in
        // opposite directions, so they face the same way and the diagonal is no border.
        const unsigned a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
        f.push_back({ a, c, d });
        f.push_back({ a, d, b });
    }
    SetMesh(object, p, f);
}

} // namespace

TEST(ObjectMeasures, AreaAndVolumeOfClosedMeshes)
{
    struct Row {
        const char* name;
        Point min, max;
    };
    // The second box measures 2 by 3 by 4, giving volume 24 and area 52. Lying away from the
    // origin, it would expose a volume that depends on position.
    const Row rows[] = {
        { "unit cube", Point(0, 0, 0), Point(1, 1, 1) },
        { "box away from the origin", Point(10, -20, 5), Point(12, -17, 9) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr object = MakeObject();
        SetCube(*object, row.min, row.max);
        const Vector size(row.max - row.min);
        const double volume = double(size.x) * size.y * size.z;
        const double area
            = 2.0 * (double(size.x) * size.y + double(size.y) * size.z + double(size.z) * size.x);
        EXPECT_NEAR(object->GetVolume(), volume, 1e-3);
        EXPECT_NEAR(object->GetArea(), area, 1e-3);
        Reverse(*object);
        // The volume must stay positive and equal after reversal, so the winding direction may not
        // affect its sign.
        EXPECT_NEAR(object->GetVolume(), volume, 1e-3);
    }
    ObjectPtr empty = MakeObject();
    EXPECT_EQ(empty->GetVolume(), 0.0f);
    EXPECT_EQ(empty->GetArea(), 0.0f);
}

TEST(ObjectMeasures, FaceAreaAndSmoothFaces)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(4, 0, 0), Point(0, 3, 0) }, { { 0, 1, 2 } }, 0);
    EXPECT_FLOAT_EQ(object->GetFaceArea(0), 6.0f);
    // The mesh has one face, so index 1 is out of range and must give 0.
    EXPECT_EQ(object->GetFaceArea(1), 0.0f);
    EXPECT_FALSE(object->HaveSmoothFaces());
    object->GetFaces()[0].flags = 1;
    EXPECT_TRUE(object->HaveSmoothFaces());
}

TEST(ObjectQueries, Holes)
{
    std::list<std::list<int>> holes;
    ObjectPtr cube = MakeObject();
    SetCube(*cube, Point(0, 0, 0), Point(1, 1, 1));
    // True means that no hole was found.
    EXPECT_TRUE(cube->GetMeshHoles(holes));
    EXPECT_TRUE(holes.empty());

    ObjectPtr triangle = MakeObject();
    SetMesh(*triangle, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    EXPECT_FALSE(triangle->GetMeshHoles(holes));
    ASSERT_EQ(holes.size(), 1u);
    // A chain repeats its first vertex at the end, so three border edges give four entries. The
    // square hole further down gives five for the same reason.
    EXPECT_EQ(holes.front(), (std::list<int> { 0, 1, 2, 0 }));

    // The cube without its top two faces: one hole round the top square.
    ObjectPtr open = MakeObject();
    SetCube(*open, Point(0, 0, 0), Point(1, 1, 1));
    // One entry per face, two for each of the six sides of the cube.
    std::vector<bool> keep(12, true);
    keep[2] = keep[3] = false;
    std::unique_ptr<GeometryObject> cup(open->CreateObjectFromFaces(keep, true));
    // The list still holds the triangle's chain. Emptying it here means the size below counts the
    // cup's holes alone.
    holes.clear();
    EXPECT_FALSE(cup->GetMeshHoles(holes));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes.front().size(), 5u);
    EXPECT_EQ(holes.front().front(), holes.front().back());
}

TEST(ObjectQueries, FoldedFacesMakeABoundary)
{
    // Two faces on the same three points with opposite windings fold onto each other.
    ObjectPtr object = MakeObject();
    // Every edge occurs once in each direction, for example 0 to 1 in the first face and 1 to 0 in
    // the second. Counting edges alone would call this mesh closed.
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 }, { 0, 2, 1 } });
    object->UpdateAfterMeshChange();
    std::list<std::list<int>> holes;
    EXPECT_FALSE(object->GetMeshHoles(holes));
    EXPECT_FALSE(holes.empty());
}

TEST(ObjectQueries, ConnectedPart)
{
    ObjectPtr cube = MakeObject();
    SetCube(*cube, Point(0, 0, 0), Point(1, 1, 1));
    // The cube is a single part, and asking for the part of one of its faces gives null instead of
    // a copy of the whole.
    EXPECT_EQ(cube->GetConnectedPart(4), nullptr);

    // Two cubes: the part of a face in the second cube is that cube.
    ObjectPtr two = MakeObject();
    std::vector<Point> p;
    std::vector<std::array<unsigned, 3>> f;
    for (int k = 0; k < 2; ++k) {
        ObjectPtr c = MakeObject();
        // The cubes start at x = 0 and x = 3 and are 1 wide, so they share no vertex.
        SetCube(*c, Point(3.0f * k, 0, 0), Point(3.0f * k + 1, 1, 1));
        for (unsigned i = 0; i < 8; ++i)
            p.push_back(c->GetVertices()[i].position);
        for (unsigned i = 0; i < 12; ++i) {
            const auto& x = c->GetFaces()[i].indices;
            // Each cube has 8 vertices, so the second one's indices move up by 8 to reach its own
            // points in the joined list.
            f.push_back({ x[0] + 8 * k, x[1] + 8 * k, x[2] + 8 * k });
        }
    }
    SetMesh(*two, p, f);
    // Faces 0 to 11 belong to the first cube, so face 15 is face 3 of the second.
    std::unique_ptr<GeometryObject> part(two->GetConnectedPart(15));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetFaceCount(), 12u);
    EXPECT_EQ(part->GetVertexCount(), 8u);
    EXPECT_GE(part->GetBoundBox().min.x, 3.0f);
    EXPECT_TRUE(IsClosedAndOriented(*part));
}

TEST(ObjectQueries, ConnectionLists)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0) },
        { { 0, 1, 2 }, { 2, 1, 3 } });
    std::vector<VertexConnections> neighbours(4);
    object->BuildVertexConnections(neighbours);
    // Vertex 1 meets 2 in both faces, yet 2 is listed once.
    ASSERT_EQ(neighbours[1].GetCount(), 3u);
    EXPECT_EQ(neighbours[1][0], 0u);
    EXPECT_EQ(neighbours[1][1], 2u);
    EXPECT_EQ(neighbours[1][2], 3u);
    // Three lists cannot serve four vertices. The call must then fill none of them, not just the
    // ones that fit.
    std::vector<VertexConnections> tooFew(3);
    object->BuildVertexConnections(tooFew);
    for (const VertexConnections& list : tooFew)
        EXPECT_EQ(list.GetCount(), 0u);

    std::vector<VertexConnections> ids(4);
    unsigned edgeCount = 0;
    object->PrepareEdgeIds(ids, edgeCount);
    // Two triangles have six sides, and the shared one counts once: 0-1, 1-2, 2-0, 1-3 and 3-2.
    EXPECT_EQ(edgeCount, 5u);
    int a[3] = { -1, -1, -1 }, b[3] = { -1, -1, -1 };
    object->GetEdgeIds(ids, 0, a[0], a[1], a[2]);
    object->GetEdgeIds(ids, 1, b[0], b[1], b[2]);
    // Edge 1-2 of face 0 is edge 2-1 of face 1: the same number.
    EXPECT_EQ(a[1], b[0]);
    // Face 9 does not exist. The outputs must become 0 and not keep the numbers of face 1.
    object->GetEdgeIds(ids, 9, b[0], b[1], b[2]);
    EXPECT_EQ(b[0] + b[1] + b[2], 0);

    std::vector<VertexConnections> pairs(4);
    object->PrepareEdgeFaces(pairs, false);
    EXPECT_EQ(pairs[1].GetCount(), 6u); // (other, face) for 1-2 twice and 1-3
}

TEST(ObjectQueries, MeshDataLayout)
{
    ObjectPtr empty = MakeObject();
    // A starting value of 99 shows that the call really writes the size.
    unsigned size = 99;
    std::unique_ptr<std::uint8_t[]> data(empty->GetMeshData(size));
    // The layout is a 4-byte vertex count, 12 bytes per vertex, a 4-byte face count and 12 bytes
    // per face. An empty mesh is therefore two zero counts.
    ASSERT_EQ(size, 8u);
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_EQ(data[i], 0);

    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9) }, { { 0, 1, 2 } });
    data.reset(object->GetMeshData(size));
    ASSERT_EQ(size, 3u * 12 + 12 + 8);
    EXPECT_EQ(data[0], 3);
    float y = 0;
    // Skips the vertex count, vertex 0 and the x of vertex 1: offset 20. Copying the bytes avoids
    // reading a float through a byte pointer.
    std::memcpy(&y, data.get() + 4 + 12 + 4, 4);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(data[4 + 36], 1);
    // Offset 52 is the third index of the only face, after the face count at 40.
    EXPECT_EQ(data[4 + 36 + 4 + 8], 2);
}

TEST(ObjectQueries, InBoundBoxUsesAllCorners)
{
    ObjectPtr object = MakeObject();
    SetGrid(*object, 8, 10.0f);
    Matrix turn;
    turn.RotateZ(90.0f);
    object->SetMatrix(turn);
    const Point centre = object->GetBoundBox().GetCenter() * turn;
    // Turned by 90 degrees the two extreme corners alone would give an inverted, empty box.
    EXPECT_TRUE(object->IsInBoundBox(centre));
    EXPECT_FALSE(object->IsInBoundBox(centre + Vector(0, 0, 50)));
}

TEST(MeshChecks, BorderLoopPicksTheLongestChainInOrder)
{
    // A strip of 3 quads (8 border edges) and a lone triangle (3) far away.
    ObjectPtr object = MakeObject();
    SetStrip(*object, 3);
    std::vector<Point> p;
    std::vector<std::array<unsigned, 3>> f;
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        p.push_back(object->GetVertices()[i].position);
    for (unsigned i = 0; i < object->GetFaceCount(); ++i) {
        const auto& c = object->GetFaces()[i].indices;
        f.push_back({ c[0], c[1], c[2] });
    }
    p.emplace_back(50, 0, 0), p.emplace_back(51, 0, 0), p.emplace_back(50, 1, 0);
    // The strip uses vertices 0 to 7, so the new triangle gets 8, 9 and 10.
    f.push_back({ 8, 9, 10 });
    SetMesh(*object, p, f);

    std::vector<Edge> loop;
    ASSERT_TRUE(object->GetBorderLoop(loop));
    ASSERT_EQ(loop.size(), 8u);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        EXPECT_LT(loop[i].vertices.first, 8);
        // Each edge must end where the next begins. The remainder wraps the last edge round to the
        // first, which proves the loop closed.
        EXPECT_EQ(loop[i].vertices.second, loop[(i + 1) % loop.size()].vertices.first) << i;
    }

    ObjectPtr cube = MakeObject();
    SetCube(*cube, Point(0, 0, 0), Point(1, 1, 1));
    EXPECT_FALSE(cube->GetBorderLoop(loop));
    // The list still held the strip's eight edges, so a failed search has to empty it.
    EXPECT_TRUE(loop.empty());
}

TEST(MeshChecks, LongBorderDoesNotExhaustTheStack)
{
    ObjectPtr object = MakeObject();
    // The border has 2 * 200000 + 2 edges. Following it with one nested call per edge would go
    // 400002 levels deep.
    SetStrip(*object, 200000);
    std::vector<Edge> loop;
    ASSERT_TRUE(object->GetBorderLoop(loop));
    EXPECT_EQ(loop.size(), 400002u);
}

TEST(MeshChecks, Concavity)
{
    // A V-shaped valley: the crease vertices are concave, the rims convex-neutral.
    ObjectPtr valley = MakeObject();
    SetMesh(*valley,
        { Point(-2, 0, 2), Point(-2, 4, 2), Point(0, 0, 0), Point(0, 4, 0), Point(2, 0, 2), Point(2, 4, 2) },
        { { 0, 2, 3 }, { 0, 3, 1 }, { 2, 4, 5 }, { 2, 5, 3 } });
    valley->UpdateAfterMeshChange();
    ASSERT_TRUE(valley->ShowConcavity());
    const auto& crease = valley->GetConcavity();
    ASSERT_EQ(crease.size(), 6u);
    const double valleyValue = crease[2];

    // The same shape turned upside down is a ridge.
    ObjectPtr ridge = MakeObject();
    // Only z changes sign. The face lists are the same and the normals still point towards
    // positive z, so the crease at vertex 2 bends the other way.
    SetMesh(*ridge,
        { Point(-2, 0, -2), Point(-2, 4, -2), Point(0, 0, 0), Point(0, 4, 0), Point(2, 0, -2),
            Point(2, 4, -2) },
        { { 0, 2, 3 }, { 0, 3, 1 }, { 2, 4, 5 }, { 2, 5, 3 } });
    ridge->UpdateAfterMeshChange();
    ASSERT_TRUE(ridge->ShowConcavity());
    EXPECT_GT(valleyValue, 1.0);
    EXPECT_LT(ridge->GetConcavity()[2], 0.5);
    for (double c : crease) {
        EXPECT_GE(c, 0.0);
        EXPECT_LE(c, 6.0);
    }

    // Flat: one constant value everywhere, no division by zero.
    ObjectPtr flat = MakeObject();
    SetGrid(*flat, 3, 3.0f);
    flat->UpdateAfterMeshChange();
    ASSERT_TRUE(flat->ShowConcavity());
    for (double c : flat->GetConcavity())
        EXPECT_EQ(c, 0.5);
}

TEST(MeshChecks, MeshChangeForgetsConcavityAndEdgeChecks)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    ASSERT_TRUE(object->ShowConcavity());
    EXPECT_FALSE(object->CheckMeshEdges(false));
    // The three border edges account for six entries, two for each.
    EXPECT_EQ(object->GetEdgeCheckList().size(), 6u);

    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    object->UpdateAfterMeshChange();
    EXPECT_TRUE(object->GetConcavity().empty());
    EXPECT_TRUE(object->GetEdgeCheckList().empty());
    ASSERT_TRUE(object->ShowConcavity());
    // One value per vertex of the cube. Values kept from the triangle would number three and not
    // fit the new mesh.
    EXPECT_EQ(object->GetConcavity().size(), 8u);
    EXPECT_TRUE(object->CheckMeshEdges(false));
}
