#include "ContourTestScene.h"

#include "contours/WorkingMeshFixture.h"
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

using Zelk::Contours::ContourClipPlane;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::Edge;
using Zelk::Geometry::VertexConnections;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;

using ZelkTest::WorkingMesh;

namespace {

// A flat grid of nx by ny unit cells, two faces per cell: (v00, v10, v11) and (v00, v11, v01).
WorkingMesh MakeGrid(unsigned nx, unsigned ny)
{
    WorkingMesh mesh;
    for (unsigned y = 0; y <= ny; ++y)
        for (unsigned x = 0; x <= nx; ++x)
            mesh.vertices.emplace_back(Zelk::Math::PointD(x, y, 0));
    const auto at = [nx](unsigned x, unsigned y) { return y * (nx + 1) + x; };
    for (unsigned y = 0; y < ny; ++y)
        for (unsigned x = 0; x < nx; ++x) {
            mesh.AddFace(at(x, y), at(x + 1, y), at(x + 1, y + 1));
            mesh.AddFace(at(x, y), at(x + 1, y + 1), at(x, y + 1));
        }
    return mesh;
}

WorkingMesh FromTestMesh(const ContourTest::TestMesh& source)
{
    WorkingMesh mesh;
    for (const auto& v : source.vertices)
        mesh.vertices.emplace_back(Zelk::Math::PointD(v.position));
    for (const auto& f : source.faces)
        mesh.AddFace(f.indices[0], f.indices[1], f.indices[2]);
    return mesh;
}

std::vector<std::uint32_t> Items(const VertexConnections& list)
{
    return std::vector<std::uint32_t>(list.GetItems(), list.GetItems() + list.GetCount());
}

// The edges between faces inside and outside: a cut that leaves the inside as a piece of its own.
std::vector<Edge> ChainAround(const WorkingMesh& mesh, const std::function<bool(std::size_t)>& inside)
{
    std::map<std::pair<unsigned, unsigned>, int> sides;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const auto& c = mesh.faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            const auto key = std::minmax(c[k], c[(k + 1) % 3]);
            sides[key] |= inside(f) ? 1 : 2;
        }
    }
    std::vector<Edge> chain;
    for (const auto& [edge, side] : sides)
        if (side == 3)
            chain.emplace_back(static_cast<int>(edge.first), static_cast<int>(edge.second));
    return chain;
}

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
    WorkingMesh mesh = MakeGrid(3, 1);
    WorkingMesh second = MakeGrid(4, 1);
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
        ToothContour::ConnectionPool pool(5);
        ASSERT_TRUE(ToothContour::BuildEdgeFaceConnections(mesh.faces, pool.lists, false));
        EXPECT_EQ(Items(pool.lists[0]), (std::vector<std::uint32_t> { 1, 0, 2, 0, 2, 3, 4, 3 }));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 2, 0, 2, 1, 3, 1 }));
        EXPECT_EQ(Items(pool.lists[2]), (std::vector<std::uint32_t> { 3, 1, 4, 3 }));
        EXPECT_TRUE(Items(pool.lists[4]).empty());
        EXPECT_TRUE(mesh.faces[2].removed) << "a crown face is left out and marked removed";
        EXPECT_FALSE(mesh.faces[0].removed);
    }
    mesh.faces[2].removed = false;
    {
        ToothContour::ConnectionPool pool(5);
        ASSERT_TRUE(ToothContour::BuildEdgeFaceConnections(mesh.faces, pool.lists, true));
        EXPECT_EQ(Items(pool.lists[0]), (std::vector<std::uint32_t> { 1, 0, 2, 0, 2, 3, 4, 3 }));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 2, 0, 0, 0, 3, 1, 2, 1 }));
    }
    {
        ToothContour::ConnectionPool pool(5);
        ASSERT_TRUE(ToothContour::BuildVertexFaceConnections(mesh.faces, pool.lists));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 0, 1, 2 }));
        EXPECT_EQ(Items(pool.lists[4]), (std::vector<std::uint32_t> { 2, 3 })) << "removed faces count too";
    }
    {
        ToothContour::ConnectionPool pool(5);
        ASSERT_TRUE(ToothContour::BuildVertexNeighbours(mesh.faces, pool.lists));
        EXPECT_EQ(Items(pool.lists[1]), (std::vector<std::uint32_t> { 0, 2, 3, 4 }));
        EXPECT_EQ(Items(pool.lists[2]), (std::vector<std::uint32_t> { 1, 0, 3, 4 }));
        EXPECT_EQ(Items(pool.lists[4]), (std::vector<std::uint32_t> { 1, 3, 2, 0 }));
        ToothContour::ClearConnections(pool.lists);
        EXPECT_TRUE(pool.lists.empty());
    }
    // A corner beyond the vertex lists: refused.
    ToothContour::ConnectionPool few(3);
    EXPECT_FALSE(ToothContour::BuildVertexFaceConnections(mesh.faces, few.lists));
}

TEST(ToothContourWorkingMeshTest, FaceRemoval)
{
    WorkingMesh mesh = MakeGrid(2, 1);
    const std::vector<WorkingFace> before = mesh.faces;
    const auto corners = [](const std::vector<WorkingFace>& faces) {
        std::vector<unsigned> out;
        for (const WorkingFace& f : faces)
            out.push_back(f.face.indices[1]);
        return out;
    };
    ToothContour::RemoveDeletedFaces(mesh.faces);
    ToothContour::RemoveLabelledFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), corners(before)) << "nothing to remove, same faces in the same order";

    mesh.faces[1].removed = true;
    mesh.faces[2].partNumber = 11;
    ToothContour::RemoveDeletedFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), (std::vector<unsigned> { corners(before)[0], corners(before)[2], corners(before)[3] }));
    ToothContour::RemoveLabelledFaces(mesh.faces);
    EXPECT_EQ(corners(mesh.faces), (std::vector<unsigned> { corners(before)[0], corners(before)[3] }));
}

TEST(ToothContourWorkingMeshTest, RemoveSmallPieces)
{
    // Pieces of 6 and 8 faces and a single face that touches the first piece at a vertex only.
    WorkingMesh mesh = TwoGridPieces();
    mesh.vertices.emplace_back(Zelk::Math::PointD(-1, -1, 0));
    mesh.vertices.emplace_back(Zelk::Math::PointD(0, -1, 0));
    mesh.AddFace(static_cast<unsigned>(mesh.vertices.size() - 2), static_cast<unsigned>(mesh.vertices.size() - 1), 0);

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
        WorkingMesh m = mesh;
        ASSERT_TRUE(ToothContour::RemoveSmallPieces(m.faces, m.vertices, row.minFaces));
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
        if (row.crownFace)
            m.faces[2].partNumber = 12;
        if (row.foldedFace)
            m.AddFace(0, 0, 1);
        ASSERT_TRUE(ToothContour::RemoveSmallPieces(m.faces, m.vertices, row.minFaces));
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
    ASSERT_TRUE(ToothContour::RemoveSmallPieces(all.faces, all.vertices, 0));
    EXPECT_EQ(all.faces.size(), mesh.faces.size());
    std::vector<std::size_t> sizes;
    {
        // The part sizes from a union-find over shared edges, to compare with.
        std::vector<std::size_t> parent(mesh.faces.size());
        for (std::size_t i = 0; i < parent.size(); ++i)
            parent[i] = i;
        const std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
            return parent[i] == i ? i : parent[i] = find(parent[i]);
        };
        std::map<std::pair<unsigned, unsigned>, std::size_t> firstFace;
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            const auto& c = mesh.faces[f].face.indices;
            for (int k = 0; k < 3; ++k) {
                const auto key = std::minmax(c[k], c[(k + 1) % 3]);
                const auto found = firstFace.emplace(key, f);
                if (!found.second)
                    parent[find(f)] = find(found.first->second);
            }
        }
        std::map<std::size_t, std::size_t> count;
        for (std::size_t f = 0; f < mesh.faces.size(); ++f)
            ++count[find(f)];
        for (const auto& entry : count)
            sizes.push_back(entry.second);
    }
    ASSERT_EQ(sizes.size(), 26u);
    std::sort(sizes.begin(), sizes.end());
    const unsigned threshold = static_cast<unsigned>(sizes[13]);
    std::size_t expected = 0;
    for (std::size_t s : sizes)
        if (s > threshold)
            expected += s;
    ASSERT_TRUE(ToothContour::RemoveSmallPieces(mesh.faces, mesh.vertices, threshold));
    EXPECT_EQ(mesh.faces.size(), expected);

    // A scan of 3,000 faces with a loose bit: below the job's 5000, its largest piece stays.
    WorkingMesh scan = MakeGrid(50, 30);
    const unsigned first = static_cast<unsigned>(scan.vertices.size());
    scan.vertices.emplace_back(Zelk::Math::PointD(100, 0, 0));
    scan.vertices.emplace_back(Zelk::Math::PointD(101, 0, 0));
    scan.vertices.emplace_back(Zelk::Math::PointD(100, 1, 0));
    scan.AddFace(first, first + 1, first + 2);
    ASSERT_TRUE(ToothContour::RemoveSmallPieces(scan.faces, scan.vertices, 5000));
    EXPECT_EQ(scan.faces.size(), 3000u);
}

TEST(ToothContourWorkingMeshTest, FindClipedTeeth)
{
    // A 20 by 10 grid (400 faces); the crown is the cells x < 10, y < 5 (100 faces), with one more
    // face of the next cell for 101.
    const auto inCells = [](const WorkingMesh& mesh, std::size_t f, bool extra) {
        const std::size_t cell = f / 2;
        const std::size_t x = cell % 20, y = cell / 20;
        return (x < 10 && y < 5) || (extra && x == 10 && y == 0 && f % 2 == 1);
        (void)mesh;
    };
    const struct {
        const char* name;
        bool extraFace;
        bool gap;
        bool found;
    } rows[] = {
        { "a crown of 100 faces is too small", false, false, false },
        { "a crown of 101 faces is found", true, false, true },
        { "a gap in the chain leaves one piece", true, true, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeGrid(20, 10);
        ToothContour contour(nullptr);
        contour.GetClipPlanes().resize(2);
        std::vector<Edge> chain = ChainAround(mesh, [&](std::size_t f) { return inCells(mesh, f, row.extraFace); });
        if (row.gap)
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(chain.size() / 2));
        // Split over two records, as a contour's segments hold it.
        contour.GetClipPlanes()[0].Chain.assign(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(chain.size() / 2));
        contour.GetClipPlanes()[1].Chain.assign(chain.begin() + static_cast<std::ptrdiff_t>(chain.size() / 2), chain.end());
        // An earlier crown (label 12) in the far corner keeps its faces.
        mesh.faces.back().partNumber = 12;
        mesh.faces.back().mark = 12;
        EXPECT_EQ(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 14), row.found);
        std::size_t crown = 0;
        for (std::size_t f = 0; f + 1 < mesh.faces.size(); ++f) {
            const WorkingFace& w = mesh.faces[f];
            EXPECT_FALSE(w.removed);
            if (!row.found) {
                EXPECT_EQ(w.mark, 0);
                EXPECT_EQ(w.partNumber, 0);
                continue;
            }
            const bool inside = inCells(mesh, f, row.extraFace);
            EXPECT_EQ(w.mark, inside ? 14 : 0) << f;
            EXPECT_EQ(w.partNumber, inside ? 14 : 0) << f;
            crown += inside ? 1 : 0;
        }
        EXPECT_EQ(mesh.faces.back().partNumber, 12);
        EXPECT_EQ(mesh.faces.back().mark, 12);
        EXPECT_EQ(crown, row.found ? 101u : 0u);
    }

    // No clip records: nothing changes.
    WorkingMesh mesh = MakeGrid(2, 2);
    mesh.faces[0].mark = 7;
    ToothContour contour(nullptr);
    EXPECT_FALSE(contour.FindClipedTeeth(mesh.faces, mesh.vertices, 11));
    EXPECT_EQ(mesh.faces[0].mark, 7);
}
