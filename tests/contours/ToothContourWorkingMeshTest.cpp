/*
 * Exercises the connection builders and the face removal functions on small hand-made meshes and
 * on one real mesh. The builders fill one list per vertex, and the expected lists fix the order of
 * their entries as well as the contents. The removal functions shrink the face vector in place, so
 * the tests compare what is left by corner index or by count. For the real mesh the expected count
 * comes from a separate union-find over shared edges, which makes the result independent of
 * RemoveSmallPieces.
 */
#include "ContourTestScene.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include "support/Admesh.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

using Zelk::Contours::BuildEdgeFaceConnections;
using Zelk::Contours::BuildVertexFaceConnections;
using Zelk::Contours::BuildVertexNeighbours;
using Zelk::Contours::ClearConnections;
using Zelk::Contours::ConnectionPool;
using Zelk::Contours::RemoveDeletedFaces;
using Zelk::Contours::RemoveLabelledFaces;
using Zelk::Contours::RemoveSmallPieces;
using Zelk::Geometry::Edge;
using Zelk::Geometry::VertexConnections;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;

using ZelkTest::MakeUnitGrid;
using ZelkTest::WorkingMesh;

namespace {

// Vertices are appended in source order, so the corner indices of the faces can be taken over
// unchanged.
WorkingMesh FromTestMesh(const ContourTest::TestMesh& source)
{
    WorkingMesh mesh;
    for (const auto& v : source.vertices)
        mesh.vertices.emplace_back(Zelk::Math::PointD(v.position));
    for (const auto& f : source.faces)
        mesh.AddFace(f.indices[0], f.indices[1], f.indices[2]);
    return mesh;
}

// Turns a list into a vector that gtest can compare and print; only the first GetCount() entries
// belong to the list.
std::vector<std::uint32_t> Items(const VertexConnections& list)
{
    return std::vector<std::uint32_t>(list.GetItems(), list.GetItems() + list.GetCount());
}

// tar recreates the path data/meshes below dir, so the caller has to read the mesh from there
// while the QTemporaryDir still exists. A missing archive, a missing member or a tar that cannot
// start gives a non-zero result, hence false.
bool ExtractCgalMesh(QTemporaryDir& dir, const char* name)
{
    return QProcess::execute(QStringLiteral("tar"),
               { QStringLiteral("-xzf"), QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz"), QStringLiteral("-C"),
                   dir.path(), QStringLiteral("data/meshes/") + QString::fromLatin1(name) })
        == 0;
}

// Grids of 3 x 1 and 4 x 1 cells that share no vertex: pieces of 6 and 8 faces.
WorkingMesh TwoGridPieces()
{
    WorkingMesh mesh = MakeUnitGrid(3, 1);
    WorkingMesh second = MakeUnitGrid(4, 1);
    // Must be taken before the second grid's vertices are appended. The first grid has 4 * 2 = 8
    // vertices, so the second grid's face (0, 1, 6) becomes (8, 9, 14).
    const unsigned offset = static_cast<unsigned>(mesh.vertices.size());
    for (const WorkingVertexD& v : second.vertices)
        mesh.vertices.push_back(v);
    for (WorkingFace f : second.faces) {
        for (auto& c : f.face.indices)
            c += offset;
        mesh.faces.push_back(f);
    }
    return mesh;
}

} // namespace

TEST(ToothContourWorkingMeshTest, Builders)
{
    // Two faces on the edge 1-2, a labelled crown face and a removed face.
    WorkingMesh mesh;
    mesh.vertices.resize(5);
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(2, 1, 3);
    mesh.AddFace(1, 4, 3);
    mesh.AddFace(0, 2, 4);
    mesh.faces[2].partNumber = 12;
    mesh.faces[3].removed = true;
    {
        ConnectionPool pool(5);
        // Entries come in pairs of other vertex and face, and with false an edge is filed only
        // under its lower vertex. Edge 1-2 therefore appears in list 1 as 2, 0 and 2, 1, while
        // vertex 4, never the lower end, has an empty list. Face 3 is listed although it is
        // already marked removed.
        ASSERT_TRUE(BuildEdgeFaceConnections(mesh.faces, pool.lists, false));
        EXPECT_EQ(Items(pool.lists[0]), (std::vector<std::uint32_t> { 1, 0, 2, 0, 2, 3, 4, 3 }));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 2, 0, 2, 1, 3, 1 }));
        EXPECT_EQ(Items(pool.lists[2]), (std::vector<std::uint32_t> { 3, 1, 4, 3 }));
        EXPECT_TRUE(Items(pool.lists[4]).empty());
        EXPECT_TRUE(mesh.faces[2].removed) << "a crown face is left out and marked removed";
        EXPECT_FALSE(mesh.faces[0].removed);
    }
    // The build above set this mark, so it is undone to give the next build the same starting
    // faces.
    mesh.faces[2].removed = false;
    {
        ConnectionPool pool(5);
        // With true an edge is filed under both of its ends. For each face a vertex gets its next
        // corner first and then its previous one: vertex 1 in face 0, (0, 1, 2), gets 2, 0 and
        // then 0, 0.
        ASSERT_TRUE(BuildEdgeFaceConnections(mesh.faces, pool.lists, true));
        EXPECT_EQ(Items(pool.lists[0]), (std::vector<std::uint32_t> { 1, 0, 2, 0, 2, 3, 4, 3 }));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 2, 0, 0, 0, 3, 1, 2, 1 }));
    }
    {
        ConnectionPool pool(5);
        ASSERT_TRUE(BuildVertexFaceConnections(mesh.faces, pool.lists));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 0, 1, 2 }));
        EXPECT_EQ(Items(pool.lists[4]), (std::vector<std::uint32_t> { 2, 3 })) << "removed faces count too";
    }
    {
        ConnectionPool pool(5);
        // A neighbour is listed once however many faces share the edge: vertex 2 is next to vertex
        // 1 in both face 0 and face 1.
        ASSERT_TRUE(BuildVertexNeighbours(mesh.faces, pool.lists));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 0, 2, 3, 4 }));
        EXPECT_EQ(Items(pool.lists[2]), (std::vector<std::uint32_t> { 1, 0, 3, 4 }));
        EXPECT_EQ(Items(pool.lists[4]), (std::vector<std::uint32_t> { 1, 3, 2, 0 }));
        ClearConnections(pool.lists);
        EXPECT_TRUE(pool.lists.empty());
    }
    // A corner beyond the vertex lists: refused.
    ConnectionPool few(3);
    // Three lists cover vertices 0 to 2 only, but the faces also use 3 and 4.
    EXPECT_FALSE(BuildVertexFaceConnections(mesh.faces, few.lists));
}

TEST(ToothContourWorkingMeshTest, FaceRemoval)
{
    WorkingMesh mesh = MakeUnitGrid(2, 1);
    const std::vector<WorkingFace> before = mesh.faces;
    // The second corner is enough to identify a face here: the four faces of this grid have 1, 4,
    // 2 and 5 there.
    const auto corners = [](const std::vector<WorkingFace>& faces) {
        std::vector<unsigned> out;
        for (const WorkingFace& f : faces)
            out.push_back(f.face.indices[1]);
        return out;
    };
    RemoveDeletedFaces(mesh.faces);
    RemoveLabelledFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), corners(before)) << "nothing to remove, same faces in the same order";

    mesh.faces[1].removed = true;
    mesh.faces[2].partNumber = 11;
    // Only the face marked removed goes at this point; the labelled one stays until
    // RemoveLabelledFaces runs, which leaves second corners 1 and 5.
    RemoveDeletedFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), (std::vector<unsigned> { corners(before)[0], corners(before)[2], corners(before)[3] }));
    RemoveLabelledFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), (std::vector<unsigned> { corners(before)[0], corners(before)[3] }));
}

TEST(ToothContourWorkingMeshTest, RemoveSmallPieces)
{
    // Pieces of 6 and 8 faces and a single face that touches the first piece at a vertex only.
    WorkingMesh mesh = TwoGridPieces();
    mesh.vertices.emplace_back(Zelk::Math::PointD(-1, -1, 0));
    mesh.vertices.emplace_back(Zelk::Math::PointD(0, -1, 0));
    // The new triangle uses the two vertices just added and vertex 0. Sharing no edge with the
    // first grid, it counts as a piece of one face, for 6 + 8 + 1 = 15 faces in all.
    mesh.AddFace(static_cast<unsigned>(mesh.vertices.size() - 2), static_cast<unsigned>(mesh.vertices.size() - 1), 0);

    // A piece stays when it has more than minFaces faces. With 5 the single triangle goes and 6 +
    // 8 = 14 stay; with 6 the first grid goes too.
    const struct {
        const char* name;
        unsigned minFaces;
        std::size_t kept;
    } rows[] = {
        { "every piece above", 0, 15 },
        { "a piece of exactly minFaces goes", 6, 8 },
        { "one of minFaces + 1 stays", 5, 14 },
        { "the largest stays whatever the threshold", 5000, 8 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row works on a copy, since the call removes faces from the vector it is given.
        WorkingMesh m = mesh;
        ASSERT_TRUE(RemoveSmallPieces(m.faces, m.vertices, row.minFaces));
        EXPECT_EQ(m.faces.size(), row.kept);
        for (const WorkingFace& f : m.faces) {
            EXPECT_EQ(f.mark, 1);
            EXPECT_FALSE(f.removed);
        }
    }
}

TEST(ToothContourWorkingMeshTest, RemoveSmallPiecesWithCrownOrFoldedFaces)
{
    // Pieces of 6 and 8 faces. A face of a cut crown still counts with the piece it touches, and a
    // face with a repeated corner joins the piece it lies on.
    const struct {
        const char* name;
        bool crownFace;
        bool foldedFace;
        unsigned minFaces;
        std::size_t kept;
    } rows[] = {
        { "a crown's face keeps its piece above the threshold", true, false, 5, 14 },
        { "a crown's face goes with its piece", true, false, 6, 8 },
        { "a folded face makes its piece larger", false, true, 6, 15 },
        { "a folded face goes with its piece", false, true, 7, 8 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh m = TwoGridPieces();
        // Face 2 lies in the piece of 6. If it were not counted, that piece would have 5 faces and
        // would go at a threshold of 5.
        if (row.crownFace)
            m.faces[2].partNumber = 12;
        // The edge 0-1 ties this face to the first piece, which grows from 6 to 7 faces: it stays
        // at a threshold of 6 and goes at 7.
        if (row.foldedFace)
            m.AddFace(0, 0, 1);
        ASSERT_TRUE(RemoveSmallPieces(m.faces, m.vertices, row.minFaces));
        EXPECT_EQ(m.faces.size(), row.kept);
        for (const WorkingFace& f : m.faces)
            EXPECT_EQ(f.mark, 1);
    }
}

TEST(ToothContourWorkingMeshTest, RemoveSmallPiecesOnRealMeshes)
{
    QTemporaryDir dir;
    if (!ExtractCgalMesh(dir, "bones.off"))
        GTEST_SKIP() << "libcgal-demo's data is not installed";
    ContourTest::TestMesh bones;
    ASSERT_TRUE(ContourTest::ReadOff(dir.filePath(QStringLiteral("data/meshes/bones.off")).toStdString(), bones));
    WorkingMesh mesh = FromTestMesh(bones);
    // Every part counted once: no threshold keeps them all.
    WorkingMesh all = mesh;
    ASSERT_TRUE(RemoveSmallPieces(all.faces, all.vertices, 0));
    EXPECT_EQ(all.faces.size(), mesh.faces.size());
    std::vector<std::size_t> sizes;
    {
        // The part sizes from a union-find over shared edges, to compare with.
        std::vector<std::size_t> parent(mesh.faces.size());
        for (std::size_t i = 0; i < parent.size(); ++i)
            parent[i] = i;
        // Returns the root of a set and points the faces on the way straight at it. It is a
        // std::function because a lambda held in auto could not name itself in its own
        // initialiser.
        const std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
            return parent[i] == i ? i : parent[i] = find(parent[i]);
        };
        std::map<std::pair<unsigned, unsigned>, std::size_t> firstFace;
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            const auto& c = mesh.faces[f].face.indices;
            for (int k = 0; k < 3; ++k) {
                // Sorting the two corners gives an edge the same key whichever way a face runs
                // along it.
                const auto key = std::minmax(c[k], c[(k + 1) % 3]);
                const auto found = firstFace.emplace(key, f);
                // A failed insertion means an earlier face already uses this edge, so the two sets
                // are joined.
                if (!found.second)
                    parent[find(f)] = find(found.first->second);
            }
        }
        std::map<std::size_t, std::size_t> count;
        // The sizes are counted only after the last join, because a root found earlier could still
        // have been merged into another set.
        for (std::size_t f = 0; f < mesh.faces.size(); ++f)
            ++count[find(f)];
        for (const auto& entry : count)
            sizes.push_back(entry.second);
    }
    ASSERT_EQ(sizes.size(), 26u);
    std::sort(sizes.begin(), sizes.end());
    // The threshold is the 14th smallest of the 26 sizes. Pieces of exactly that size go as well,
    // so at most 12 can stay.
    const unsigned threshold = static_cast<unsigned>(sizes[13]);
    std::size_t expected = 0;
    for (std::size_t s : sizes)
        if (s > threshold)
            expected += s;
    ASSERT_TRUE(RemoveSmallPieces(mesh.faces, mesh.vertices, threshold));
    EXPECT_EQ(mesh.faces.size(), expected);

    // A scan of 3,000 faces with a loose bit: below the job's 5000, its largest piece stays.
    WorkingMesh scan = MakeUnitGrid(50, 30);
    // The triangle gets three vertices of its own, so it shares nothing with the grid of 50 * 30 *
    // 2 = 3000 faces.
    const unsigned first = static_cast<unsigned>(scan.vertices.size());
    scan.vertices.emplace_back(Zelk::Math::PointD(100, 0, 0));
    scan.vertices.emplace_back(Zelk::Math::PointD(101, 0, 0));
    scan.vertices.emplace_back(Zelk::Math::PointD(100, 1, 0));
    scan.AddFace(first, first + 1, first + 2);
    ASSERT_TRUE(RemoveSmallPieces(scan.faces, scan.vertices, 5000));
    EXPECT_EQ(scan.faces.size(), 3000u);
}

