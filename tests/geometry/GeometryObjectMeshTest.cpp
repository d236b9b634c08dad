/*
 * Checks the mesh side of an object: normals, limits, conversion to the two mesh models, welding,
 * reading from a packed buffer and smoothing. The small tests set a mesh by hand, run one
 * operation and compare with values worked out on paper. The large ones work out the expected mesh
 * with a plain loop and compare it bit by bit, since the comparison of points allows a small
 * tolerance. Random meshes and buffers come from generators with fixed seeds, so a failure can be
 * repeated.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/math/NormalizeInPlace.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/StlFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>

using namespace GeometryObjectTest;
using Zelk::Geometry::RenderableFace;
using Zelk::Math::Vector;

namespace {

// Packs V, positions, F and index triples the way the implant layers hand them over.
std::string PackBuffer(
    const std::vector<Point>& positions, const std::vector<std::array<std::uint32_t, 3>>& faces)
{
    // One triangle takes 4 + 3 * 12 + 4 + 12 = 56 bytes, in the byte order of the machine. Indices
    // are not checked, which lets the tests pack a face that points past the last vertex.
    std::string out;
    auto put = [&out](const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); };
    const std::uint32_t v = static_cast<std::uint32_t>(positions.size());
    put(&v, 4);
    for (const Point& p : positions) {
        // The coordinates are written one by one, so the layout does not depend on how Point is
        // laid out in memory.
        put(&p.x, 4);
        put(&p.y, 4);
        put(&p.z, 4);
    }
    const std::uint32_t f = static_cast<std::uint32_t>(faces.size());
    put(&f, 4);
    for (const auto& face : faces)
        put(face.data(), 12);
    return out;
}

} // namespace

TEST(GeometryObjectMesh, NormalsOfSmoothAndFlatFaces)
{
    ObjectPtr object = MakeObject();
    // Two triangles over the edge (1, 2): the first smooth in z = 0, the second flat and folded up.
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 1) },
        { { 0, 1, 2 }, { 1, 3, 2 } });
    // Clearing the flags makes the face flat, so it adds nothing to the normals of its corners.
    // Vertices 1 and 2, shared by both faces, keep the plain normal of the first.
    object->GetFaces()[1].flags = 0;
    object->CalculateNormals();
    const auto* v = object->GetVertices();
    const Vector smooth = object->GetFaces()[0].normal;
    EXPECT_NEAR(smooth.Length(), 1.0, 1e-6);
    // The sign is left open, as it depends on the winding; the length and the z axis are what
    // count.
    EXPECT_NEAR(std::fabs(smooth.z), 1.0f, 1e-6);
    for (int i : { 0, 1, 2 })
        EXPECT_EQ(v[i].normal, smooth) << i;
    // Only the flat face uses vertex 3, so its sum is zero, and normalizing must leave zero rather
    // than divide by it.
    EXPECT_EQ(v[3].normal, Vector(0, 0, 0));
}

// A mesh large enough to have its normals made on several threads: each vertex's sum must be the
// one a single pass in face order makes, bit for bit, whatever the cores, with flat faces left out
// of the sums and a face with a corner out of range left alone.
TEST(GeometryObjectMesh, NormalsOfALargeShuffledMeshAreTheSinglePassSums)
{
    // The grid has 331 * 331 = 109,561 vertices and two triangles in each of its 330 * 330
    // squares.
    constexpr unsigned kSide = 330; // 217,800 faces
    std::vector<Point> positions;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> height(-0.4f, 0.4f);
    for (unsigned i = 0; i <= kSide; ++i)
        for (unsigned j = 0; j <= kSide; ++j)
            positions.emplace_back(float(i), float(j), height(random));
    // place[v] is the new index of grid vertex v. The shuffle scatters neighbours over the whole
    // array, so the corners of one face lie far apart in it.
    std::vector<unsigned> place(positions.size());
    std::iota(place.begin(), place.end(), 0u);
    std::shuffle(place.begin(), place.end(), random);
    std::vector<Point> shuffled(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v)
        shuffled[place[v]] = positions[v];
    std::vector<std::array<unsigned, 3>> faces;
    // Rows are kSide + 1 vertices long: the grid point (1, 0) is vertex 331 before the shuffle.
    const auto at = [&](unsigned i, unsigned j) { return place[i * (kSide + 1) + j]; };
    for (unsigned i = 0; i < kSide; ++i) {
        for (unsigned j = 0; j < kSide; ++j) {
            faces.push_back({ at(i, j), at(i + 1, j), at(i + 1, j + 1) });
            faces.push_back({ at(i, j), at(i + 1, j + 1), at(i, j + 1) });
        }
    }
    // Sums of floats depend on the order of the additions, so a shuffled face order would show up
    // a sum made in another order than the faces'.
    std::shuffle(faces.begin(), faces.end(), random);
    const unsigned outOfRange = 17;
    // One past the last vertex, the smallest index that is out of range.
    faces[outOfRange][1] = unsigned(shuffled.size());

    ObjectPtr object = MakeObject();
    SetMesh(*object, shuffled, faces);
    RenderableFace* made = object->GetFaces();
    // Every seventh face is flat. The broken face 17 is not among them, so it is its index and not
    // its flag that keeps it out of the sums.
    for (unsigned f = 0; f < faces.size(); f += 7)
        made[f].flags = 0;
    // A marker no calculation here would give; it must still be there at the end.
    made[outOfRange].normal = Vector(7, 8, 9);
    object->CalculateNormals();

    std::vector<Vector> sums(shuffled.size());
    std::vector<Vector> faceNormals(faces.size());
    for (unsigned f = 0; f < faces.size(); ++f) {
        if (f == outOfRange)
            continue;
        const auto& c = faces[f];
        // The product is added before normalizing, so large faces weigh more. The order of the
        // differences and of the factors has to stay as it is, or the last bits could differ from
        // the object's.
        const Vector normal = Vector(shuffled[c[2]] - shuffled[c[1]]).Cross(Vector(shuffled[c[0]] - shuffled[c[1]]));
        if (made[f].flags & RenderableFace::Smooth)
            for (const unsigned corner : c)
                sums[corner] += normal;
        faceNormals[f] = normal;
        Zelk::Math::NormalizeInPlace(faceNormals[f].x, faceNormals[f].y, faceNormals[f].z);
    }
    // Mismatches are counted and checked once, which keeps a failure from printing a line for each
    // of 109,561 vertices.
    unsigned wrong = 0;
    for (std::size_t v = 0; v < sums.size(); ++v) {
        Zelk::Math::NormalizeInPlace(sums[v].x, sums[v].y, sums[v].z);
        // Comparing bytes is stricter than comparing values: it also tells -0 from 0.
        wrong += std::memcmp(&sums[v], &object->GetVertices()[v].normal, sizeof(Vector)) != 0;
    }
    EXPECT_EQ(wrong, 0u) << "vertex normals";
    wrong = 0;
    for (unsigned f = 0; f < faces.size(); ++f)
        wrong += f != outOfRange && std::memcmp(&faceNormals[f], &made[f].normal, sizeof(Vector)) != 0;
    EXPECT_EQ(wrong, 0u) << "face normals";
    EXPECT_EQ(made[outOfRange].normal, Vector(7, 8, 9));
}

TEST(GeometryObjectMesh, ClosedMeshNormalsPointOutwards)
{
    ObjectPtr object = MakeObject();
    SetCube(*object, Point(-1, -2, -3), Point(3, 2, 1));
    object->UpdateAfterMeshChange();
    // The centre is (1, 0, -1), away from the origin, so normals that merely point away from the
    // origin are not enough.
    const Point centre = object->GetBoundBox().GetCenter();
    for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
        const auto& face = object->GetFaces()[f];
        Point mid;
        for (auto i : face.indices)
            mid += object->GetVertices()[i].position * (1.0f / 3.0f);
        // In a convex body an outward normal has a positive product with the way from the centre
        // to the face.
        EXPECT_GT(face.normal.Dot(Vector(mid - centre)), 0.0f) << f;
    }
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        const auto& vertex = object->GetVertices()[i];
        EXPECT_GT(vertex.normal.Dot(Vector(vertex.position - centre)), 0.0f) << i;
    }
}

TEST(GeometryObjectMesh, BoundBoxLimits)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(1, 5, -2), Point(-3, 2, 4), Point(0, 0, 0) }, { { 0, 1, 2 } });
    object->CalculateBoundBoxLimits();
    EXPECT_EQ(object->GetBoundBox().min, Point(-3, 0, -2));
    EXPECT_EQ(object->GetBoundBox().max, Point(1, 5, 4));

    Matrix moved;
    moved.Translate(10, 0, 0);
    object->SetMatrix(moved);
    Zelk::Math::BoundingBox world;
    // The box follows the object's matrix: with the move of 10 in x, -3 becomes 7 and 1 becomes
    // 11.
    object->GetWorldBoundBox(world);
    EXPECT_EQ(world.min, Point(7, 0, -2));
    EXPECT_EQ(world.max, Point(11, 5, 4));

    ObjectPtr empty = MakeObject();
    // Without vertices the limits must come out as zero and not as the start values of a search
    // for the smallest and largest.
    empty->CalculateBoundBoxLimits();
    EXPECT_EQ(empty->GetBoundBox().min, Point(0, 0, 0));
    EXPECT_EQ(empty->GetBoundBox().max, Point(0, 0, 0));
    EXPECT_TRUE(empty->GetBoundBox().children.empty());
}

TEST(GeometryObjectMesh, ConvertsToBothMeshModels)
{
    ObjectPtr object = MakeObject();
    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    // Face 3 carries the mark and face 4 does not, which shows that the mark lands on the right
    // triangle.
    object->GetFaces()[3].flags |= RenderableFace::Selected;
    object->GetVertices()[2].color = Zelk::Geometry::Color(0.5f, 0.25f, 1.0f, 1.0f);
    object->GetVertices()[2].meshTag = 42;
    Matrix moved;
    moved.Translate(0, 0, 10);
    object->SetMatrix(moved);

    object->CreateMesh(true);
    ASSERT_TRUE(object->IsMeshBuilt());
    const Zelk::Mesh::Mesh& mesh = *object->GetMesh();
    EXPECT_EQ(mesh.GetVertexCount(), 8);
    EXPECT_EQ(mesh.GetTriangleCount(), 12);
    // The model gets world positions: corner 6 at (1, 1, 1) is raised by the object's move of 10
    // in z.
    EXPECT_EQ(mesh.GetVertexPosition(6), Point(1, 1, 11));
    EXPECT_FLOAT_EQ(mesh.GetVertex(2)->color[1], 0.25f);
    EXPECT_EQ(mesh.GetTriangle(3)->selected, 1);
    EXPECT_EQ(mesh.GetTriangle(4)->selected, 0);
    EXPECT_EQ(mesh.GetTriangle(0)->flat, 0);

    // Built models are not rebuilt until their mark is cleared.
    object->GetVertices()[0].position = Point(-5, -5, -5);
    // The model still counts as built, so the moved corner is not picked up and vertex 0 stays at
    // (0, 0, 10).
    object->CreateMesh(false);
    EXPECT_EQ(object->GetMesh()->GetVertexPosition(0), Point(0, 0, 10));

    object->CreateMeshLibMesh();
    ASSERT_TRUE(object->IsMeshLibMeshBuilt());
    const MeshLib::Mesh& polygons = *object->GetMeshLibMesh();
    EXPECT_EQ(polygons.GetVertexCount(), 8u);
    EXPECT_EQ(polygons.GetPolygonCount(), 12u);
    EXPECT_EQ(polygons.GetVertex(2)->GetLabel(), 42);
    EXPECT_FLOAT_EQ(polygons.GetVertex(2)->GetColor(0).green, 0.25f);
    EXPECT_EQ(object->GetInitialMeshLibMesh()->GetPolygonCount(), 12u);

    // The initial copy is filled once per object.
    object->SetMeshLibMeshBuilt(false);
    ASSERT_TRUE(object->CreateFaces(0));
    object->CreateMeshLibMesh();
    EXPECT_EQ(object->GetMeshLibMesh()->GetPolygonCount(), 0u);
    EXPECT_EQ(object->GetInitialMeshLibMesh()->GetPolygonCount(), 12u);
}

// The initial polygon mesh is copied from the first fill rather than welded again: it must be the
// mesh a second fill gives, with near corners merged (the later corner's values kept), a face
// whose edge is taken already left out, and every vertex value and polygon as in the first.
TEST(GeometryObjectMesh, InitialPolygonMeshIsTheFirstFillsTwin)
{
    ObjectPtr object = MakeObject();
    // Vertex 3 falls on vertex 1 and vertex 5 on vertex 2, which leaves 5 of 7. The second face
    // becomes {1, 4, 2}, which runs the shared edge the other way and is accepted. The last face
    // runs 4 to 1 against its 1 to 4 and is accepted too.
    SetMesh(*object,
        { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 0, 1e-8f), Point(1, 1, 0), Point(0, 1, 0),
            Point(2, 2, 2) },
        { { 0, 1, 2 }, { 3, 4, 5 }, { 0, 1, 6 }, { 4, 1, 6 } });
    // Label and green differ from vertex to vertex, so a value copied from the wrong one is
    // noticed.
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        auto& v = object->GetVertices()[i];
        v.meshTag = int(10 + i);
        v.color.g = 0.1f * float(i);
        v.original = i % 2;
    }
    // The last face is flat. As the third is left out, it ends up as polygon 2, and its flag has
    // to move along with it.
    object->GetFaces()[3].flags = 0;
    object->CreateMeshLibMesh();
    const MeshLib::Mesh& first = *object->GetMeshLibMesh();
    const MeshLib::Mesh& twin = *object->GetInitialMeshLibMesh();
    EXPECT_EQ(first.GetVertexCount(), 5u);
    EXPECT_EQ(first.GetPolygonCount(), 3u); // {0, 1, 6} runs the edge 0-1 of the first face again
    // The loops below index both meshes with one counter, so unequal counts must stop the test
    // here.
    ASSERT_EQ(twin.GetVertexCount(), first.GetVertexCount());
    ASSERT_EQ(twin.GetPolygonCount(), first.GetPolygonCount());
    for (std::uint32_t i = 0; i < first.GetVertexCount(); ++i) {
        SCOPED_TRACE(i);
        const MeshLib::Vertex* a = first.GetVertex(i);
        const MeshLib::Vertex* b = twin.GetVertex(i);
        EXPECT_EQ(a->GetPosition(), b->GetPosition());
        EXPECT_EQ(a->GetLabel(), b->GetLabel());
        EXPECT_EQ(a->IsOriginal(), b->IsOriginal());
        for (unsigned layer = 0; layer < 2; ++layer)
            EXPECT_EQ(a->GetColor(layer).green, b->GetColor(layer).green);
        // A lookup by position in the twin has to find the twin's own vertex, not the one it was
        // copied from.
        EXPECT_EQ(twin.FindVertex(a->GetPosition()), b);
    }
    // The merged corner carries the values of the later of its two copies.
    EXPECT_EQ(first.GetVertex(1)->GetLabel(), 13);
    for (std::uint32_t p = 0; p < first.GetPolygonCount(); ++p) {
        SCOPED_TRACE(p);
        const auto& a = first.GetPolygon(p)->GetVertexList();
        const auto& b = twin.GetPolygon(p)->GetVertexList();
        ASSERT_EQ(a.size(), b.size());
        // The two meshes own separate vertices, so their indices are compared and not the
        // pointers.
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(a[k]->GetIndex(), b[k]->GetIndex());
        EXPECT_EQ(first.GetPolygon(p)->IsFlat(), twin.GetPolygon(p)->IsFlat());
    }
}

TEST(GeometryObjectMesh, WeldMergesNearCornersAndKeepsFaces)
{
    ObjectPtr object = MakeObject();
    // Two triangles sharing an edge, stored unwelded; one copy differs by 1e-8.
    SetMesh(*object,
        { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 0, 1e-8f), Point(1, 1, 0),
            Point(0, 1, 0) },
        { { 0, 1, 2 }, { 3, 4, 5 } });
    object->WeldVertices();
    ASSERT_EQ(object->GetVertexCount(), 4u);
    ASSERT_EQ(object->GetFaceCount(), 2u);
    const auto& f = object->GetFaces();
    // The first corner of the second face was stored as (1, 0, 1e-8) and must now be the same
    // vertex as the second corner of the first face.
    EXPECT_EQ(f[1].indices[0], f[0].indices[1]);
    EXPECT_EQ(f[1].indices[2], f[0].indices[2]);
    EXPECT_EQ(object->GetVertices()[f[1].indices[1]].position, Point(1, 1, 0));
    // No face may keep an index from before the weld, when there were six vertices.
    for (unsigned i = 0; i < 2; ++i) {
        for (auto index : f[i].indices)
            EXPECT_LT(index, 4u);
    }
}

// An importer that welded exact positions lets the weld pass over vertices far from zero on every
// axis: it must merge just what the full search merges.
TEST(GeometryObjectMesh, WeldOfDistinctPositionsMergesWhatTheFullSearchMerges)
{
    // Below 1 neighbouring floats lie 2^-24 apart or closer, so two different positions can be
    // within the tolerance. From 1 up they are at least 2^-23 apart, which no longer merges. That
    // is why vertices at 1 or beyond on all axes can be passed over when the positions are known
    // to differ.
    const float halfStep = std::ldexp(1.0f, -24); // under the tolerance of 2^-23
    struct Row {
        const char* name;
        Point a, b;
        bool merged;
    };
    const Row rows[] = {
        { "near zero on two axes", Point(0.5f, 0.25f, 3.0f), Point(0.5f + halfStep, 0.25f, 3.0f), true },
        { "just under one", Point(1.0f, 5.0f, 5.0f), Point(1.0f - halfStep, 5.0f, 5.0f), true },
        { "between a half and one", Point(0.75f, 5.0f, 5.0f), Point(0.75f + halfStep, 5.0f, 5.0f), true },
        { "one step over one", Point(std::nextafter(1.0f, 2.0f), 5.0f, 5.0f), Point(1.0f, 5.0f, 5.0f), false },
        { "one step under two", Point(2.0f, 3.0f, 4.0f), Point(std::nextafter(2.0f, 0.0f), 3.0f, 4.0f), false },
        { "next float far out", Point(40.0f, 30.0f, 12.0f), Point(std::nextafter(40.0f, 50.0f), 30.0f, 12.0f), false },
        { "far out, one axis at zero", Point(40.0f, 0.0f, -12.0f), Point(40.0f, halfStep, -12.0f), true },
    };
    for (const Row& row : rows) {
        // Both ways are held to the same result, so the shorter one may save time but not change a
        // merge.
        for (const bool distinct : { false, true }) {
            SCOPED_TRACE(std::string(row.name) + (distinct ? ", distinct" : ", full search"));
            ObjectPtr object = MakeObject();
            // The pair under test has the indices 0 and 2, each the first corner of its face. The
            // other two vertices are far away from it and from each other, so the count is 3 when
            // the pair merges and 4 when it does not.
            SetMesh(*object, { row.a, Point(-50, -60, -70), row.b, Point(-50, -60, 70) }, { { 0, 1, 3 }, { 2, 3, 1 } });
            object->WeldVertices(distinct);
            ASSERT_EQ(object->GetVertexCount(), row.merged ? 3u : 4u);
            const RenderableFace* faces = object->GetFaces();
            EXPECT_EQ(faces[1].indices[0] == faces[0].indices[0], row.merged);
            EXPECT_EQ(object->GetVertices()[faces[0].indices[0]].position.x, row.a.x) << "the first by index survives";
        }
    }
}

// Crowded cells: several representatives to a cell, long runs of them in the weld's table, and
// vertices within reach of two. The merges are those of a plain search over every lower vertex.
TEST(GeometryObjectMesh, WeldOfCrowdedCellsMergesIntoTheLowestWithinReach)
{
    // Four steps make the tolerance of 2^-23. A spread of 200 steps covers about three cells on
    // each axis, so close vertices also fall on both sides of a cell border.
    const float step = std::ldexp(1.0f, -25); // a quarter of the tolerance; a cell is 64 steps
    struct Row {
        const char* name;
        Point origin;
        int spread; // steps on each axis
        bool distinct;
    };
    const Row rows[] = {
        { "near zero", Point(0.25f, 0.5f, 0.75f), 200, false },
        { "near zero, positions distinct", Point(0.25f, 0.5f, 0.75f), 200, true },
        { "around zero", Point(-0.0f, 0.0f, 0.0f), 100, true },
        { "far out on two axes", Point(40.0f, -30.0f, 0.5f), 300, true },
        { "one cell", Point(1.0f, 1.0f, 1.0f), 48, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::mt19937 random(11);
        std::uniform_int_distribution<int> offset(-row.spread / 2, row.spread / 2);
        std::vector<Point> positions;
        std::set<std::tuple<float, float, float>> seen;
        // Repeated draws are thrown away in the rows that promise distinct positions, so the loop
        // runs until 600 are found rather than 600 times. The set takes -0 and 0 for the same
        // value.
        while (positions.size() < 600) {
            const Point p(row.origin.x + float(offset(random)) * step, row.origin.y + float(offset(random)) * step,
                row.origin.z + float(offset(random)) * step);
            if (!row.distinct || seen.emplace(p.x, p.y, p.z).second)
                positions.push_back(p);
        }
        // The representative of each vertex: the lowest earlier one within reach that is one itself.
        std::vector<unsigned> representative(positions.size());
        std::vector<unsigned> kept;
        // Being within reach does not carry over. With vertices at 0, 3 and 6 steps on one axis,
        // the second merges into the first, but the third reaches only the second, which is not
        // kept, and so stays. Hence the search runs over kept vertices and not over all earlier
        // ones.
        for (unsigned i = 0; i < positions.size(); ++i) {
            representative[i] = i;
            // Kept indices are in rising order, so the first hit is the lowest.
            for (const unsigned r : kept) {
                if (positions[r] == positions[i]) {
                    representative[i] = r;
                    break;
                }
            }
            if (representative[i] == i)
                kept.push_back(i);
        }
        std::vector<std::array<unsigned, 3>> faces;
        // 600 vertices make 200 faces with no corner shared, so checking the faces' corners checks
        // what became of each vertex.
        for (unsigned i = 0; i + 2 < positions.size(); i += 3)
            faces.push_back({ i, i + 1, i + 2 });

        ObjectPtr object = MakeObject();
        SetMesh(*object, positions, faces);
        object->WeldVertices(row.distinct);
        ASSERT_EQ(object->GetVertexCount(), kept.size());
        unsigned wrong = 0;
        for (unsigned f = 0; f < faces.size(); ++f) {
            for (unsigned k = 0; k < 3; ++k) {
                const Point& got = object->GetVertices()[object->GetFaces()[f].indices[k]].position;
                const Point& want = positions[representative[faces[f][k]]];
                // Comparing bytes matters here: the comparison of points would also accept a
                // neighbour within the tolerance.
                wrong += std::memcmp(&got, &want, sizeof got) != 0;
            }
        }
        EXPECT_EQ(wrong, 0u);
        // Survivors keep their exact positions and their order by original index.
        for (unsigned v = 0; v < kept.size(); ++v)
            wrong += std::memcmp(&object->GetVertices()[v].position, &positions[kept[v]], sizeof(Point)) != 0;
        EXPECT_EQ(wrong, 0u) << "the kept vertices in their order";
    }
}

TEST(GeometryObjectMesh, WeldOfRealStlGivesDistinctPositions)
{
    const std::filesystem::path folder = "/usr/share/assimp/models/STL";
    for (const char* name : { "Spider_binary.stl", "sphereWithHole.stl", "Wuson.stl" }) {
        SCOPED_TRACE(name);
        std::ifstream in(folder / name, std::ios::binary);
        // The models come from a system package, so a missing file stops the test with the way to
        // install it.
        ASSERT_TRUE(in) << "Debian's assimp-testmodels package is missing: run scripts/install-deps.sh";
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        MeshLib::StlData stl;
        ASSERT_TRUE(MeshLib::ParseStl(bytes.data(), bytes.size(), stl));
        const unsigned facets = static_cast<unsigned>(stl.GetFacetCount());

        ObjectPtr object = MakeObject();
        std::vector<Point> positions;
        std::vector<std::array<unsigned, 3>> faces;
        std::set<std::tuple<float, float, float>> distinct;
        for (unsigned f = 0; f < facets; ++f) {
            for (unsigned k = 0; k < 3; ++k) {
                // Each facet has nine floats, three to a corner: corner 1 of facet 2 starts at 21.
                const float* c = &stl.corners[9 * f + 3 * k];
                positions.emplace_back(c[0], c[1], c[2]);
                distinct.emplace(c[0], c[1], c[2]);
            }
            // STL stores no shared vertices, so each facet brings three of its own and the weld
            // has to find the shared ones.
            faces.push_back({ 3 * f, 3 * f + 1, 3 * f + 2 });
        }
        SetMesh(*object, positions, faces);
        object->WeldVertices();
        // Equality means that equal positions were all merged and that no two different ones were.
        EXPECT_EQ(object->GetVertexCount(), distinct.size());
        EXPECT_EQ(object->GetFaceCount(), facets);
        for (unsigned f = 0; f < facets; ++f) {
            for (unsigned k = 0; k < 3; ++k)
                EXPECT_EQ(
                    object->GetVertices()[object->GetFaces()[f].indices[k]].position, positions[3 * f + k]);
        }
    }
}

TEST(GeometryObjectMesh, SetMeshFromBuffer)
{
    const std::string triangle
        = PackBuffer({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    // Index 3 is the first one out of range for three vertices.
    std::string badIndex = PackBuffer({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 3 } });
    std::string hugeCount = triangle;
    // In full, 12 * V + 8 is 0x180000008; cut to 32 bits it becomes 0x80000008. A size check has
    // to be made in wider numbers.
    const std::uint32_t huge = 0x20000000u; // 12 * V + 8 wraps in 32 bits
    std::memcpy(&hugeCount[0], &huge, 4);
    struct Row {
        const char* name;
        std::string bytes;
        bool ok;
        unsigned vertices;
        unsigned faces;
    };
    // Two counts of zero take 8 bytes, the smallest buffer that is accepted. The cut at 4 + 36 + 2
    // leaves half of the face count.
    const Row rows[] = {
        { "one triangle", triangle, true, 3, 1 },
        { "empty mesh in 8 bytes", std::string(8, '\0'), true, 0, 0 },
        { "7 bytes", std::string(7, '\0'), false, 0, 0 },
        { "cut in the faces", triangle.substr(0, triangle.size() - 1), false, 0, 0 },
        { "cut before the face count", triangle.substr(0, 4 + 36 + 2), false, 0, 0 },
        { "index out of range", badIndex, false, 0, 0 },
        { "vertex count that wraps", hugeCount, false, 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr object = MakeObject();
        EXPECT_EQ(object->SetMeshFromBuffer(row.bytes.data(), row.bytes.size()), row.ok);
        // A refused buffer must leave the object empty, not half filled.
        EXPECT_EQ(object->GetVertexCount(), row.vertices);
        EXPECT_EQ(object->GetFaceCount(), row.faces);
    }
    ObjectPtr object = MakeObject();
    ASSERT_TRUE(object->SetMeshFromBuffer(triangle.data(), triangle.size()));
    EXPECT_EQ(object->GetVertices()[1].position, Point(1, 0, 0));
    // The buffer carries neither normals nor flags: the normal is worked out on loading, and the
    // faces come in flat.
    EXPECT_NEAR(std::fabs(object->GetFaces()[0].normal.z), 1.0f, 1e-6);
    EXPECT_EQ(object->GetFaces()[0].flags, 0);
}

TEST(GeometryObjectMesh, SetMeshFromBufferFuzz)
{
    std::mt19937 random(1234);
    // A valid buffer of 4 + 48 + 4 + 24 = 80 bytes. Starting from it lets part of the runs get
    // past the size checks to the indices.
    const std::string seed = PackBuffer(
        { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 1) }, { { 0, 1, 2 }, { 1, 3, 2 } });
    for (int run = 0; run < 3000; ++run) {
        std::string bytes = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        // The new length is anything from 0 to the full 80; the + 1 is what lets a buffer stay
        // uncut.
        bytes.resize(random() % (bytes.size() + 1));
        ObjectPtr object = MakeObject();
        // Either answer is fine for a damaged buffer. What must hold is that an accepted mesh has
        // its indices in range and a refused one leaves nothing behind.
        if (object->SetMeshFromBuffer(bytes.data(), bytes.size())) {
            for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
                for (auto index : object->GetFaces()[f].indices)
                    ASSERT_LT(index, object->GetVertexCount());
            }
        } else {
            ASSERT_EQ(object->GetVertexCount(), 0u);
            ASSERT_EQ(object->GetFaceCount(), 0u);
        }
    }
}

TEST(GeometryObjectMesh, SmoothMovesToMeanOfFaceCentres)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(3, 0, 0), Point(0, 3, 0), Point(9, 9, 9) }, { { 0, 1, 2 } });
    object->Smooth(0);
    EXPECT_EQ(object->GetVertices()[0].position, Point(0, 0, 0));
    // The one face has its centre at (1, 1, 0), so all three corners move there. No rounds, as
    // above, means no move.
    object->Smooth(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(object->GetVertices()[i].position, Point(1, 1, 0)) << i;
    // A vertex without faces has nothing to average and ends at the origin, not at its old place.
    EXPECT_EQ(object->GetVertices()[3].position, Point(0, 0, 0)); // used by no face
}

TEST(GeometryObjectMesh, ProjectFrameVectorStaysPerpendicular)
{
    Vector frame(0, 1, 0);
    Vector direction(1, 0, 0);
    Vector next(1, 0, 1);
    // The frame vector is passed in and changed in place. It has to come out with length 1 and at
    // right angles to the next direction, (1, 0, 1) scaled by 1 / sqrt(2) = 0.7071.
    GeometryObject::ProjectFrameVector(frame, direction, next);
    EXPECT_NEAR(frame.Length(), 1.0, 1e-5);
    EXPECT_NEAR(frame.Dot(Vector(0.70710678f, 0, 0.70710678f)), 0.0f, 1e-5);
}
