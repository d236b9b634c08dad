/*
 * Checks FindFacePieces, which splits a mesh's faces into connected pieces along given cut edges,
 * against a plain walk from face to face. MakeCases builds meshes with their cuts and a stated
 * piece count, most of the cuts coming from Between. For each case both ways must agree on the
 * sizes and on every face's piece number, and the count must match the stated one. A second test
 * covers corner indices past the vertices.
 */
#include "ContourTestScene.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/FindFacePieces.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/utils/VertexConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

using Zelk::Contours::BuildEdgeFaceConnections;
using Zelk::Contours::ConnectionPool;
using Zelk::Contours::FindFacePieces;
using Zelk::Contours::kNoPiece;
using Zelk::Geometry::Edge;
using Zelk::Geometry::VertexConnections;
using Zelk::Geometry::WorkingFace;

using ZelkTest::MakeUnitGrid;
using ZelkTest::WorkingMesh;

namespace {

struct Pieces {
    std::vector<std::uint32_t> pieceOf;
    std::vector<std::uint32_t> sizes;
};

// The walk the crowns' pieces were found with before: edge lists under each edge's smaller vertex
// without the cut edges, and a depth-first walk started from every face not yet entered, in order.
Pieces WalkPieces(std::vector<WorkingFace> faces, std::size_t vertexCount, const std::vector<Edge>& cuts)
{
    ConnectionPool pool(vertexCount);
    std::vector<VertexConnections>& lists = pool.lists;
    EXPECT_TRUE(BuildEdgeFaceConnections(faces, lists, false));
    for (const Edge& e : cuts) {
        const auto low = static_cast<std::uint32_t>(std::min(e.vertices.first, e.vertices.second));
        const auto high = static_cast<std::uint32_t>(std::max(e.vertices.first, e.vertices.second));
        // A list holds pairs, the edge's larger vertex and then a face on it, so an edge appears
        // once for each of its faces. After a removal i stays where it is, as another pair may now
        // stand there.
        VertexConnections& list = lists[low];
        for (unsigned i = 0; i + 1 < list.GetCount();) {
            if (list[i] == high)
                list.Remove(i, 2);
            else
                i += 2;
        }
    }
    // In parent, none means not yet entered and none - 1 marks the face a walk began at, so
    // neither may be a real face index.
    const std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    Pieces pieces;
    pieces.pieceOf.assign(faces.size(), kNoPiece);
    std::vector<std::uint32_t> parent(faces.size(), none);
    // Finds a face over edge a-b that no walk has entered, or none. Cut edges have lost their
    // pairs, so a walk can't pass them; an edge with three or more faces offers the others one by
    // one as the walk comes back.
    const auto across = [&](std::uint32_t current, std::uint32_t a, std::uint32_t b) {
        const VertexConnections& list = lists[std::min(a, b)];
        for (unsigned i = 0; i + 1 < list.GetCount(); i += 2)
            if (list[i] == std::max(a, b) && list[i + 1] != current && parent[list[i + 1]] == none)
                return list[i + 1];
        return none;
    };
    // Starts go up by face index, so a piece's number follows from its lowest face. Only removed
    // is read here while the cases set just partNumber, so keeping earlier pieces out rests on
    // BuildEdgeFaceConnections having marked their faces in this copy.
    for (std::uint32_t start = 0; start < faces.size(); ++start) {
        if (faces[start].removed || pieces.pieceOf[start] != kNoPiece)
            continue;
        const auto piece = static_cast<std::uint32_t>(pieces.sizes.size());
        pieces.sizes.push_back(0);
        std::uint32_t current = start;
        parent[current] = none - 1;
        while (true) {
            // The walk returns to a face after each branch, so a face is counted on its first
            // arrival only.
            if (pieces.pieceOf[current] == kNoPiece) {
                pieces.pieceOf[current] = piece;
                ++pieces.sizes[piece];
            }
            const std::uint32_t* c = faces[current].face.indices;
            std::uint32_t next = across(current, c[0], c[1]);
            if (next == none)
                next = across(current, c[1], c[2]);
            if (next == none)
                next = across(current, c[2], c[0]);
            if (next != none) {
                parent[next] = current;
                current = next;
            } else if (parent[current] == none - 1) {
                break;
            } else {
                // No way on from here: step back to the face this one was entered from and try its
                // other edges. The walk ends when the start itself has none left.
                current = parent[current];
            }
        }
    }
    return pieces;
}

// Every edge between a face inside and one outside.
std::vector<Edge> Between(const WorkingMesh& mesh, const std::function<bool(std::size_t)>& inside)
{
    // The value 1 stands for a face inside on this edge and 2 for one outside, so 3 means both. A
    // border edge with a single face never reaches 3. The minmax key joins both directions of an
    // edge.
    std::map<std::pair<unsigned, unsigned>, int> sides;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const auto& c = mesh.faces[f].face.indices;
        for (int k = 0; k < 3; ++k)
            sides[std::minmax(c[k], c[(k + 1) % 3])] |= inside(f) ? 1 : 2;
    }
    std::vector<Edge> cuts;
    for (const auto& [edge, side] : sides)
        if (side == 3)
            cuts.emplace_back(static_cast<int>(edge.first), static_cast<int>(edge.second));
    return cuts;
}

struct Case {
    const char* name;
    WorkingMesh mesh;
    std::vector<Edge> cuts;
    // Stated apart from both computations, so an error they shared would still show.
    std::size_t pieces;
};

std::vector<Case> MakeCases()
{
    std::vector<Case> cases;
    {
        // A crown cut out of the middle, cut edges given in both directions and split over records.
        Case c { "grid with a cut-out square", MakeUnitGrid(30, 20), {}, 2 };
        // Two faces per cell and 60 per row: face 320 is in column 320 / 2 % 30 = 10 of row 320 /
        // 60 = 5 and so inside, face 319 is in column 9 and outside.
        c.cuts = Between(c.mesh, [](std::size_t f) {
            const std::size_t x = f / 2 % 30, y = f / 60;
            return x >= 10 && x < 20 && y >= 5 && y < 15;
        });
        for (std::size_t i = 0; i < c.cuts.size(); i += 2)
            std::swap(c.cuts[i].vertices.first, c.cuts[i].vertices.second);
        cases.push_back(std::move(c));
    }
    {
        // A cut that does not close leaves one piece; a cut edge of no face changes nothing.
        Case c { "grid with an open cut", MakeUnitGrid(12, 12), {}, 1 };
        c.cuts = Between(c.mesh, [](std::size_t f) { return f / 2 % 12 < 6; });
        // Twelve edges part columns 5 and 6; with the last one left uncut, the halves still join
        // there.
        c.cuts.pop_back();
        c.cuts.emplace_back(0, static_cast<int>(c.mesh.vertices.size() - 1));
        cases.push_back(std::move(c));
    }
    {
        // Earlier crowns (part numbers set) stay out and part what is left.
        Case c { "grid parted by earlier pieces", MakeUnitGrid(20, 6), {}, 3 };
        // Columns 7 and 13 are taken out, which leaves columns 0-6, 8-12 and 14-19: three pieces
        // of 84, 60 and 72 faces without a single cut edge.
        for (std::size_t f = 0; f < c.mesh.faces.size(); ++f)
            if (f / 2 % 20 == 7 || f / 2 % 20 == 13)
                c.mesh.faces[f].partNumber = static_cast<std::uint8_t>(27 + f % 3);
        cases.push_back(std::move(c));
    }
    {
        // 300 loose triangles before a grid, interleaved with it: more than 256 pieces, numbered by
        // their lowest face.
        Case c { "many loose pieces", MakeUnitGrid(10, 10), {}, 301 };
        std::vector<WorkingFace> grid = c.mesh.faces;
        c.mesh.faces.clear();
        for (unsigned i = 0; i < 300; ++i) {
            const unsigned v = c.mesh.AddVertex(100 + i, 0, 0);
            c.mesh.AddVertex(100 + i, 1, 0);
            c.mesh.AddVertex(101 + i, 0, 0);
            c.mesh.AddFace(v, v + 1, v + 2);
            // The grid's faces go in last first between the loose ones. Face 0 is loose and makes
            // piece 0, face 1 is the grid's, so the whole grid is piece 1 and the other triangles
            // count on from 2.
            if (i < grid.size())
                c.mesh.faces.push_back(grid[grid.size() - 1 - i]);
        }
        cases.push_back(std::move(c));
    }
    {
        // Three faces on one edge, a face with a repeated corner and a face used twice.
        Case c { "non-manifold and degenerate faces", MakeUnitGrid(4, 4), {}, 3 };
        const unsigned top = c.mesh.AddVertex(2, 2, 5);
        c.mesh.AddFace(6, 12, top);
        c.mesh.AddFace(top, top, 24);
        c.mesh.AddFace(0, 1, 1);
        c.mesh.faces.push_back(c.mesh.faces[10]);
        // With edge 6-12 cut, the first added face stands alone, and so does the second. The third
        // joins the grid over edge 0-1 and the copy over its own edges, which makes 3 pieces.
        c.cuts.emplace_back(6, 12);
        cases.push_back(std::move(c));
    }
    {
        // The generated arch, its first two crowns cut along their rings of faces.
        const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(4, 0.6);
        Case c { "arch with two crowns cut", {}, {}, 3 };
        for (const auto& v : jaw.mesh.vertices)
            c.mesh.AddVertex(v.position.x, v.position.y, v.position.z);
        for (const auto& f : jaw.mesh.faces)
            c.mesh.AddFace(f.indices[0], f.indices[1], f.indices[2]);
        // Judges a face by its centroid's distance from the crown's centre, seen along z and
        // compared squared. It reads jaw.mesh with an index into c.mesh, so the faces above must
        // be copied in the same order.
        const auto inCrown = [&](std::size_t f, std::size_t crown) {
            const auto& idx = jaw.mesh.faces[f].indices;
            const auto a = jaw.mesh.Position(idx[0]), b = jaw.mesh.Position(idx[1]), d = jaw.mesh.Position(idx[2]);
            const auto& centre = jaw.crownCentres[crown];
            const float dx = (a.x + b.x + d.x) / 3 - centre.x, dy = (a.y + b.y + d.y) / 3 - centre.y;
            return dx * dx + dy * dy < jaw.neckRadius * jaw.neckRadius;
        };
        for (std::size_t crown = 0; crown < 2; ++crown) {
            const std::vector<Edge> ring = Between(c.mesh, [&](std::size_t f) { return inCrown(f, crown); });
            c.cuts.insert(c.cuts.end(), ring.begin(), ring.end());
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

} // namespace

TEST(FindFacePiecesTest, GivesTheWalkedPiecesAndNumbers)
{
    for (const Case& c : MakeCases()) {
        SCOPED_TRACE(c.name);
        const Pieces walked = WalkPieces(c.mesh.faces, c.mesh.vertices.size(), c.cuts);
        Pieces found;
        // The cuts split over two records, as a contour's segments hold them.
        const std::size_t half = c.cuts.size() / 2;
        // Both vectors must live until the call returns, as it gets pointers to them. A case
        // without cuts passes two empty records.
        const std::vector<Edge> first(c.cuts.begin(), c.cuts.begin() + static_cast<std::ptrdiff_t>(half));
        const std::vector<Edge> second(c.cuts.begin() + static_cast<std::ptrdiff_t>(half), c.cuts.end());
        ASSERT_TRUE(FindFacePieces(c.mesh.faces, c.mesh.vertices.size(), { &first, &second }, found.pieceOf, found.sizes));
        EXPECT_EQ(found.sizes, walked.sizes);
        EXPECT_EQ(found.pieceOf, walked.pieceOf);
        EXPECT_EQ(walked.sizes.size(), c.pieces);
    }
}

// The 2 x 2 grid has 9 vertices, so corner 9 is the first to be refused and 8 the last to be
// taken. Once accepted, the earlier piece's face still gets no number, which leaves one piece of
// the grid's 8 faces.
TEST(FindFacePiecesTest, RefusesCornersBeyondTheVertices)
{
    WorkingMesh mesh = MakeUnitGrid(2, 2);
    // Also a face of an earlier piece: its corners are checked all the same.
    mesh.AddFace(0, 1, 9);
    mesh.faces.back().partNumber = 12;
    std::vector<std::uint32_t> pieceOf, sizes;
    EXPECT_FALSE(FindFacePieces(mesh.faces, mesh.vertices.size(), {}, pieceOf, sizes));
    mesh.faces.back().face.indices[2] = 8;
    EXPECT_TRUE(FindFacePieces(mesh.faces, mesh.vertices.size(), {}, pieceOf, sizes));
    EXPECT_EQ(sizes, std::vector<std::uint32_t>({ 8 }));
    EXPECT_EQ(pieceOf.back(), kNoPiece);
}

