/*
 * Runs CollapseShortEdges and SmoothFill, the two clean-up steps for a filled hole, on small
 * meshes built in memory. Face flags tell the fill (1) from the surface round it (0), and on the
 * patch both steps must leave the surface's vertices where they were. A collapse keeps its dead
 * faces in the list, marked removed, and the smoothing starts from such faces. The patch tests
 * copy the vertices after their own set-up change and before the call, so the comparison sees just
 * what the call moved.
 */
#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/MeshHoleFilling.h"
#include "zelk/contours/ShortEdgeCollapse.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelk::Contours::CollapseShortEdges;
using Zelk::Contours::SmoothFill;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;

using ZelkTest::WorkingMesh;

namespace {

constexpr unsigned kCells = 6;

// Vertices run row by row, 7 to a row: At(3, 3) is 3 * 7 + 3 = 24, and the vertex below it is 7
// less.
unsigned At(unsigned x, unsigned y) { return y * (kCells + 1) + x; }

// A 6 by 6 grid of unit cells: the outer ring of cells is the jaw's own surface (flags 0), the
// inner 4 by 4 cells a fill (flags 1).
WorkingMesh MakePatch()
{
    WorkingMesh mesh = ZelkTest::MakeUnitGrid(kCells, kCells);
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        // Two faces to a cell, cells row by row: face 43 lies in cell 21, so x = 21 % 6 = 3 and y
        // = 21 / 6 = 3.
        const unsigned x = static_cast<unsigned>(f / 2 % kCells), y = static_cast<unsigned>(f / 2 / kCells);
        mesh.faces[f].face.flags = (x == 0 || y == 0 || x == kCells - 1 || y == kCells - 1) ? 0 : 1;
    }
    return mesh;
}

// Counts the seam vertices, shared by ring and fill, as surface; just the nine with x and y from 2
// to 4 belong to the fill alone.
bool OnSurface(unsigned v)
{
    const unsigned x = v % (kCells + 1), y = v / (kCells + 1);
    return x <= 1 || y <= 1 || x >= kCells - 1 || y >= kCells - 1;
}

} // namespace

TEST(ToothContourFillCleanupTest, CollapseShortEdges)
{
    const struct {
        const char* name;
        unsigned moved;      // vertex pulled down to 0.1 above the one below it
        std::size_t removed; // faces that die
    } rows[] = {
        { "a short fill edge collapses into its midpoint", At(3, 3), 2 },
        { "fill faces touching the surface stay", At(2, 2), 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakePatch();
        // At(3, 3) drops from y = 3 to 2.1, leaving an edge of 0.1, under the 0.15 limit. At(2, 2)
        // drops to 1.1, as close to its lower neighbour, but that one is on the seam, so nothing
        // may collapse.
        mesh.vertices[row.moved].vertex.position.y -= 0.9;
        const std::vector<WorkingVertexD> before = mesh.vertices;
        CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 5);
        std::size_t removed = 0;
        for (const WorkingFace& f : mesh.faces) {
            removed += f.removed ? 1 : 0;
            EXPECT_EQ(f.partNumber, 0);
        }
        EXPECT_EQ(removed, row.removed);
        for (unsigned v = 0; v < before.size(); ++v)
            if (OnSurface(v)) {
                EXPECT_EQ(mesh.vertices[v].vertex.position.x, before[v].vertex.position.x) << v;
                EXPECT_EQ(mesh.vertices[v].vertex.position.y, before[v].vertex.position.y) << v;
            }
        if (row.removed) {
            // The lower end of the edge survives, moved to the midpoint: (2 + 2.1) / 2 = 2.05.
            const PointD& kept = mesh.vertices[row.moved - (kCells + 1)].vertex.position;
            EXPECT_DOUBLE_EQ(kept.y, 2.05);
            for (const WorkingFace& f : mesh.faces) {
                if (f.removed)
                    continue;
                for (std::uint32_t c : f.face.indices)
                    EXPECT_NE(c, row.moved) << "no face keeps the dropped vertex";
            }
        }
    }
}

TEST(ToothContourFillCleanupTest, NeedleFaces)
{
    // A lone fill face with the given angle at its second corner and sides far above the limit.
    const double pi = std::acos(-1.0);
    // The cut-off lies between 5 and 6 degrees. At 175 the other two corners share the remaining 5
    // degrees, so that face is a needle too.
    const struct {
        double degrees;
        bool collapsed;
    } rows[] = { { 5.0, true }, { 6.0, false }, { 175.0, true }, { 90.0, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        WorkingMesh mesh;
        const double a = row.degrees * pi / 180.0;
        mesh.AddVertex(10, 0, 0);
        mesh.AddVertex(0, 0, 0);
        mesh.AddVertex(7 * std::cos(a), 7 * std::sin(a), 0);
        mesh.AddFace(0, 1, 2, 1);
        CollapseShortEdges(mesh.faces, mesh.vertices, 0.15f, 1);
        EXPECT_EQ(mesh.faces[0].removed, row.collapsed);
    }
}

TEST(ToothContourFillCleanupTest, SmoothFill)
{
    // The fill's centre vertex raised by 1; the seed is a fill face that died next to it.
    const struct {
        const char* name;
        bool seed;
        unsigned rings;
        double expectedZ;
    } rows[] = {
        { "no seed: nothing moves", false, 6, 1.0 },
        { "one ring: the seed's corners move by the limit", true, 1, 0.95 },
        { "six rings: the seed's corners move by the limit", true, 6, 0.95 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakePatch();
        const unsigned centre = At(3, 3);
        mesh.vertices[centre].vertex.position.z = 1.0;
        // Cell (3, 3)'s first face, after every face of the patch.
        const unsigned firstFill = 2 * (3 * kCells + 3);
        // Marked dead by hand, in place of a collapse; without it the raised vertex must stay at
        // 1.
        if (row.seed)
            mesh.faces[firstFill].removed = true;
        const std::vector<WorkingVertexD> before = mesh.vertices;
        SmoothFill(mesh.faces, mesh.vertices, firstFill, row.rings, 0.05f, 0.05f, 0.05f, 1);
        // The limit is a float.
        EXPECT_NEAR(mesh.vertices[centre].vertex.position.z, row.expectedZ, 1e-7);
        // Six rings are enough to reach the seam from the centre, two vertices away, so this shows
        // that the surface holds still even then.
        for (unsigned v = 0; v < before.size(); ++v)
            if (OnSurface(v)) {
                EXPECT_EQ(mesh.vertices[v].vertex.position.z, before[v].vertex.position.z) << v;
                EXPECT_EQ(mesh.vertices[v].vertex.position.x, before[v].vertex.position.x) << v;
            }
        for (const WorkingFace& f : mesh.faces)
            EXPECT_EQ(f.partNumber, 0);
    }
}
