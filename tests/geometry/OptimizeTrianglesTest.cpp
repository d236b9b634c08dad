/*
 * Checks the triangle optimiser and the mesh edge check on shapes whose right answer is known:
 * spheres, flat grids, cubes, tetrahedra, hills and a grid with a fin. The optimiser tests build a
 * mesh, run OptimizeTriangles on it in place and then look at the result. Where many results would
 * be acceptable, they test properties: edge use counts, the Euler number, the distance from the
 * ideal surface and the direction of the faces. Where the result is fixed, as with nothing to do
 * or with one core against several, they compare the meshes index by index.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/utils/Progress.h"

#include "support/FirstCpuOnly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

using namespace GeometryObjectTest;
using Zelk::Math::Vector;

namespace {

// Counts the steps only and ignores range and value, so a test depends on the number of stages
// reported and not on their scale.
struct CountingProgress : Zelk::Utils::Progress {
    int steps = 0;
    void SetRange(int, int) override { }
    void SetValue(int) override { }
    void Step() override { ++steps; }
};

// Closed icosphere of the given radius: 20 * 4^levels faces.
void SetIcosphere(GeometryObject& object, float radius, int levels)
{
    // The golden ratio, about 1.618. With it the twelve points are the corners of a regular
    // icosahedron, and the projection at the end sets the radius.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Point> p = { Point(-1, t, 0), Point(1, t, 0), Point(-1, -t, 0), Point(1, -t, 0), Point(0, -1, t),
        Point(0, 1, t), Point(0, -1, -t), Point(0, 1, -t), Point(t, 0, -1), Point(t, 0, 1), Point(-t, 0, -1),
        Point(-t, 0, 1) };
    std::vector<std::array<unsigned, 3>> f = { { 0, 11, 5 }, { 0, 5, 1 }, { 0, 1, 7 }, { 0, 7, 10 },
        { 0, 10, 11 }, { 1, 5, 9 }, { 5, 11, 4 }, { 11, 10, 2 }, { 10, 7, 6 }, { 7, 1, 8 }, { 3, 9, 4 },
        { 3, 4, 2 }, { 3, 2, 6 }, { 3, 6, 8 }, { 3, 8, 9 }, { 4, 9, 5 }, { 2, 4, 11 }, { 6, 2, 10 },
        { 8, 6, 7 }, { 9, 8, 1 } };
    // Each level splits a face into four: 20 faces become 80, then 320, and 20480 after five
    // levels.
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<unsigned, unsigned>, unsigned> middles;
        // Gives the index of the point halfway along an edge and makes that point on first use.
        // The two faces at an edge run along it in opposite directions; the sorted key makes them
        // share one midpoint, without which the sphere would come apart along its edges.
        auto middle = [&](unsigned a, unsigned b) {
            // std::minmax returns references, here to the lambda's own copies of a and b, so the
            // key holds until the call returns; the map stores values.
            const auto key = std::minmax(a, b);
            const auto found = middles.find(key);
            if (found != middles.end())
                return found->second;
            p.push_back((p[a] + p[b]) * 0.5f);
            return middles[key] = static_cast<unsigned>(p.size() - 1);
        };
        std::vector<std::array<unsigned, 3>> next;
        for (const auto& face : f) {
            const unsigned ab = middle(face[0], face[1]);
            const unsigned bc = middle(face[1], face[2]);
            const unsigned ca = middle(face[2], face[0]);
            // Three corner faces and the middle one, all wound like the parent face, so the
            // outward direction is kept.
            next.push_back({ face[0], ab, ca });
            next.push_back({ face[1], bc, ab });
            next.push_back({ face[2], ca, bc });
            next.push_back({ ab, bc, ca });
        }
        f.swap(next);
    }
    // Projected once, after the last level; until then the midpoints lie on the flat faces of the
    // icosahedron, inside the sphere.
    for (Point& q : p)
        q *= radius / static_cast<float>(Vector(q).Length());
    SetMesh(object, p, f);
}

// How many faces use each undirected edge.
std::map<std::pair<unsigned, unsigned>, int> CountEdgeUses(const GeometryObject& object)
{
    std::map<std::pair<unsigned, unsigned>, int> uses;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        // The modulo closes the triangle: corners 4, 9, 5 count the edges 4-9, 5-9 and 4-5.
        // Sorting each pair makes both directions of an edge count as one.
        for (int k = 0; k < 3; ++k)
            ++uses[std::minmax(c[k], c[(k + 1) % 3])];
    }
    return uses;
}

// No edge of more than two faces, and V - E + F = 1 for one disk: a hole or a split would change it.
void ExpectOneDisk(const GeometryObject& object)
{
    const auto uses = CountEdgeUses(object);
    for (const auto& [edge, count] : uses)
        ASSERT_LE(count, 2) << edge.first << "-" << edge.second;
    // One triangle gives 3 - 3 + 1 = 1 and two that share an edge give 4 - 5 + 2 = 1, but two
    // separate ones give 2. The casts are needed because V - E can fall below zero, and a vertex
    // left without a face would raise the sum too.
    const long euler = static_cast<long>(object.GetVertexCount()) - static_cast<long>(uses.size())
        + static_cast<long>(object.GetFaceCount());
    EXPECT_EQ(euler, 1);
}

// Returns the total area of the faces and sets signedZ to the area they cover seen along z, where
// faces turned to -z count as negative. The two agree only if the mesh is flat and faces +z
// throughout: a flat sheet of area 10 with 1 of it turned over gives 9 - 1 = 8.
double Area(const GeometryObject& object, double& signedZ)
{
    double area = 0.0;
    signedZ = 0.0;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        const auto* v = object.GetVertices();
        // The cross product of two sides is twice the face's area long, hence the factor 0.5
        // below.
        const Vector n = Vector(v[c[1]].position - v[c[0]].position).Cross(Vector(v[c[2]].position - v[c[0]].position));
        area += 0.5 * n.Length();
        signedZ += 0.5 * n.z;
    }
    return area;
}

} // namespace

TEST(OptimizeTriangles, SphereStaysClosedAndOnItsSurface)
{
    ObjectPtr object = MakeObject();
    constexpr float kRadius = 10.0f;
    // 20 * 4^5 = 20480 faces with sides of about 0.4 or shorter. That is below minEdge, so there
    // are short edges all over the sphere.
    SetIcosphere(*object, kRadius, 5);
    const unsigned facesBefore = object->GetFaceCount();
    ASSERT_TRUE(object->CheckMeshEdges(false));

    const float minEdge = 0.5f;
    object->OptimizeTriangles(minEdge, 5.0f, nullptr);

    // The two bounds leave room between 100 and 10240 faces: the mesh must shrink clearly but not
    // degenerate into a coarse solid.
    EXPECT_LT(object->GetFaceCount(), facesBefore / 2);
    EXPECT_GT(object->GetFaceCount(), 100u);
    // On a closed surface each edge belongs to exactly two faces; 1 would mean a hole, 3 a fold or
    // a stray face.
    for (const auto& [edge, uses] : CountEdgeUses(*object))
        ASSERT_EQ(uses, 2) << edge.first << "-" << edge.second;
    EXPECT_TRUE(object->CheckMeshEdges(false));
    EXPECT_TRUE(object->GetEdgeCheckList().empty());
    // Midpoint collapses sink by the sagitta of a short chord; flat-vertex removal moves nothing.
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        // A chord of 0.5 on a radius of 10 sinks by about 0.25 * 0.25 / 20 = 0.003, well within
        // the 0.05 allowed.
        const double r = Vector(object->GetVertices()[i].position).Length();
        ASSERT_NEAR(r, kRadius, minEdge * 0.1) << i;
    }
    // Every face still faces outwards.
    for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
        const auto& face = object->GetFaces()[f];
        // The first corner serves as the outward direction, since the sphere is centred on the
        // origin; a flipped face gives a negative product.
        const Vector centre(object->GetVertices()[face.indices[0]].position);
        ASSERT_GT(face.normal.Dot(centre), 0.0f) << f;
    }
}

TEST(OptimizeTriangles, FlatSheetStaysOneDiskWithoutFolds)
{
    ObjectPtr object = MakeObject();
    SetGrid(*object, 40, 20.0f); // 0.5 mm squares

    object->OptimizeTriangles(0.3f, 3.0f, nullptr);

    // The sheet starts with 3200 faces, so fewer than 1600 may be left.
    EXPECT_LT(object->GetFaceCount(), 2u * 40u * 40u / 2u);
    ExpectOneDisk(*object);
    double signedZ = 0.0;
    const double area = Area(*object, signedZ);
    // All of the area faces +z: no face folded over another.
    EXPECT_NEAR(signedZ, area, 1e-3);
    // The full sheet has 20 * 20 = 400. This bound catches an outline that was eaten away, which
    // the comparison of the two areas would not notice.
    EXPECT_GT(area, 300.0);
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        ASSERT_EQ(object->GetVertices()[i].position.z, 0.0f);
}

TEST(OptimizeTriangles, MeshWithNothingToDoKeepsItsVerticesInOrder)
{
    struct Row {
        const char* name;
        // Puts a vertex that no face uses at index 0 and so shifts each face index up by one. The
        // result must drop it and shift the indices back.
        bool unusedVertexFirst;
        bool withProgress;
    };
    const Row rows[] = {
        { "large cube", false, true },
        { "large cube, null progress", false, false },
        { "unused vertex is dropped", true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr reference = MakeObject();
        SetCube(*reference, Point(0, 0, 0), Point(10, 10, 10));
        ObjectPtr object = MakeObject();
        std::vector<Point> positions;
        if (row.unusedVertexFirst)
            positions.emplace_back(50, 50, 50);
        for (unsigned i = 0; i < reference->GetVertexCount(); ++i)
            positions.push_back(reference->GetVertices()[i].position);
        std::vector<std::array<unsigned, 3>> faces;
        const unsigned shift = row.unusedVertexFirst ? 1 : 0;
        for (unsigned f = 0; f < reference->GetFaceCount(); ++f) {
            const auto& c = reference->GetFaces()[f].indices;
            faces.push_back({ c[0] + shift, c[1] + shift, c[2] + shift });
        }
        SetMesh(*object, positions, faces);

        CountingProgress progress;
        // The cube's sides of 10 are far longer than 0.3, so there is no short edge to collapse.
        object->OptimizeTriangles(0.3f, 5.0f, row.withProgress ? &progress : nullptr);

        // Equal counts are a fatal condition because the loops below use one mesh's counts to
        // index both.
        ASSERT_EQ(object->GetVertexCount(), reference->GetVertexCount());
        ASSERT_EQ(object->GetFaceCount(), reference->GetFaceCount());
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            EXPECT_EQ(object->GetVertices()[i].position, reference->GetVertices()[i].position) << i;
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(object->GetFaces()[f].indices[k], reference->GetFaces()[f].indices[k]);
        }
        // One pass, the face compaction and the end.
        if (row.withProgress) {
            EXPECT_EQ(progress.steps, 3);
        }
    }
}

TEST(OptimizeTriangles, ShortEdgeOfATetrahedronIsRefused)
{
    // Collapsing any edge of a tetrahedron would leave two faces back to back.
    ObjectPtr object = MakeObject();
    // The edges are 0.1 or about 0.14 long, all under the limit of 1, so length alone would let
    // each of them collapse.
    SetMesh(*object, { Point(0, 0, 0), Point(0.1f, 0, 0), Point(0, 0.1f, 0), Point(0, 0, 0.1f) },
        { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } });
    object->OptimizeTriangles(1.0f, 5.0f, nullptr);
    EXPECT_EQ(object->GetFaceCount(), 4u);
    EXPECT_EQ(object->GetVertexCount(), 4u);
    EXPECT_TRUE(object->CheckMeshEdges(false));
}

TEST(OptimizeTriangles, ShuffledHillsStayOnTheirSurfaceWithinTheirOutline)
{
    constexpr float kSize = 12.0f;
    // Must describe the same surface that SetShuffledHills builds, as the results are measured
    // against it. The hills rise to at most 0.25 * 12 = 3.
    auto height = [](double x, double y) { return 0.25 * kSize * std::sin(6.0 * x / kSize) * std::cos(5.0 * y / kSize); };
    for (const unsigned seed : { 1u, 2u }) {
        SCOPED_TRACE(seed);
        ObjectPtr object = MakeObject();
        SetShuffledHills(*object, 60, kSize, seed); // 0.2 mm squares, faces in no order
        const unsigned facesBefore = object->GetFaceCount();

        object->OptimizeTriangles(0.3f, 5.0f, nullptr); // within 0.03 mm

        EXPECT_LT(object->GetFaceCount(), facesBefore / 4);
        ExpectOneDisk(*object);
        // Vertices stay where the original had them.
        const auto* v = object->GetVertices();
        // The tolerance covers little more than float rounding: the midpoint of a 0.2 chord over a
        // crest would already lie about 0.004 too low.
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            ASSERT_NEAR(v[i].position.z, height(v[i].position.x, v[i].position.y), 1e-4) << i;
        // Face centres stay near the surface (measured upright, which overstates it on the
        // slopes), and the faces cover the square once: the outline is kept, nothing folds.
        double projected = 0.0;
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            const auto& c = object->GetFaces()[f].indices;
            const Point centre = (v[c[0]].position + v[c[1]].position + v[c[2]].position) * (1.0f / 3.0f);
            ASSERT_NEAR(centre.z, height(centre.x, centre.y), 0.2) << f;
            const Vector n = Vector(v[c[1]].position - v[c[0]].position).Cross(Vector(v[c[2]].position - v[c[0]].position));
            ASSERT_GT(n.z, 0.0f) << f;
            // Half of n.z is the face's area seen from above. As each n.z is positive, a face
            // lying over others would push the sum above 12 * 12 = 144 and a lost strip at the
            // border would pull it below.
            projected += 0.5 * n.z;
        }
        EXPECT_NEAR(projected, kSize * kSize, 1e-3);
    }
}

TEST(OptimizeTriangles, OneCoreAndSeveralGiveTheSameMesh)
{
    // Large enough that the passes share their counting out among the cores.
    struct Row {
        const char* name;
        void (*fill)(GeometryObject&);
    };
    const Row rows[] = {
        { "closed sphere", [](GeometryObject& object) { SetIcosphere(object, 10.0f, 6); } },
        { "open hills, faces in no order", [](GeometryObject& object) { SetShuffledHills(object, 200, 40.0f, 3); } },
    };
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // On one core both runs would be the same run and their equality would prove nothing, so the
    // test reports a skip instead of a pass.
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "this process may run on one core only";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr onOne = MakeObject();
        row.fill(*onOne);
        // Guards the premise of the test: the mesh must exceed 65536 faces. The sphere has 20 *
        // 4^6 = 81920.
        ASSERT_GT(onOne->GetFaceCount(), 1u << 16);
        ObjectPtr onAll = MakeObject();
        row.fill(*onAll);
        {
            ZelkTest::FirstCpuOnly one(all);
            ASSERT_TRUE(one.IsHeld());
            onOne->OptimizeTriangles(0.5f, 5.0f, nullptr);
            // Released by hand so that the result can be checked: if the limit stayed, the second
            // run would also use one core.
            ASSERT_TRUE(one.Release());
        }
        onAll->OptimizeTriangles(0.5f, 5.0f, nullptr);

        ASSERT_EQ(onOne->GetFaceCount(), onAll->GetFaceCount());
        ASSERT_EQ(onOne->GetVertexCount(), onAll->GetVertexCount());
        unsigned wrong = 0;
        for (unsigned v = 0; v < onOne->GetVertexCount(); ++v) {
            // Compares bytes, so even a difference in the last bit of a coordinate counts.
            // Mismatches are summed and checked once, which gives one failure instead of
            // thousands.
            wrong += std::memcmp(&onOne->GetVertices()[v].position, &onAll->GetVertices()[v].position,
                         sizeof(Point)) != 0;
        }
        for (unsigned f = 0; f < onOne->GetFaceCount(); ++f) {
            wrong += std::memcmp(onOne->GetFaces()[f].indices, onAll->GetFaces()[f].indices,
                         sizeof onOne->GetFaces()[f].indices) != 0;
        }
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(OptimizeTriangles, EdgeOfThreeFacesIsLeftAsItIs)
{
    ObjectPtr grid = MakeObject();
    SetGrid(*grid, 20, 10.0f); // 0.5 mm squares
    std::vector<Point> positions;
    for (unsigned i = 0; i < grid->GetVertexCount(); ++i)
        positions.push_back(grid->GetVertices()[i].position);
    std::vector<std::array<unsigned, 3>> faces;
    for (unsigned f = 0; f < grid->GetFaceCount(); ++f) {
        const auto& c = grid->GetFaces()[f].indices;
        faces.push_back({ c[0], c[1], c[2] });
    }
    // A fin standing on the edge between the middle vertex and its right neighbour.
    const unsigned middle = 10 * 21 + 10;
    positions.emplace_back(5.25f, 5.0f, 1.0f);
    faces.push_back({ middle, middle + 1, static_cast<unsigned>(positions.size() - 1) });
    ObjectPtr object = MakeObject();
    SetMesh(*object, positions, faces);

    object->OptimizeTriangles(0.3f, 5.0f, nullptr);

    // The grid's 800 faces and the fin make 801, so fewer than 200 may be left.
    EXPECT_LT(object->GetFaceCount(), faces.size() / 4);
    const auto uses = CountEdgeUses(*object);
    int threeFold = 0;
    for (const auto& [edge, count] : uses) {
        ASSERT_LE(count, 3) << edge.first << "-" << edge.second;
        threeFold += count == 3 ? 1 : 0;
    }
    // Exactly one such edge has to remain: none would mean that the fin lost its foot, two that
    // its edge was split.
    EXPECT_EQ(threeFold, 1);
    bool finTop = false;
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        finTop |= object->GetVertices()[i].position == Point(5.25f, 5.0f, 1.0f);
    EXPECT_TRUE(finTop);
}

TEST(CheckMeshEdges, ReportsEveryBadEdgeInBothDirections)
{
    struct Row {
        const char* name;
        std::vector<std::array<unsigned, 3>> faces;
        bool closed;
        // Entries expected in the check list, two for each bad edge. The single triangle has three
        // open edges, so 6. In the last row edge 0-1 has three faces and edges 1-2 and 0-2 have
        // one each, which is 6 again, while 0-3 and 1-3 have two and are not listed.
        std::size_t badRecords;
    };
    const Row rows[] = {
        { "single triangle", { { 0, 1, 2 } }, false, 6 },
        { "tetrahedron", { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } }, true, 0 },
        { "edge of three faces", { { 0, 1, 2 }, { 1, 0, 3 }, { 0, 1, 3 } }, false, 6 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr object = MakeObject();
        SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1) }, row.faces);
        // Comes before the size check because the list holds what the check found.
        EXPECT_EQ(object->CheckMeshEdges(true), row.closed);
        EXPECT_EQ(object->GetEdgeCheckList().size(), row.badRecords);
    }
}
