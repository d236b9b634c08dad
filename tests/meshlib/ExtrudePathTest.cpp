/*
 * Checks that extruding a path of vertices along a direction yields evenly spaced rows of vertices
 * joined by quads. The tests call ExtrudePath on loose lines and on the border of a grid, then
 * judge the mesh by its vertex and polygon counts, by positions and by the holes left. The mesh is
 * not passed in: the new geometry lands in the mesh that owns the path's vertices.
 */
#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/ExtrudePath.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"

#include <gtest/gtest.h>

#include <algorithm>

using MeshLib::Mesh;
using MeshLib::PointerPath;
using MeshLib::Vertex;

namespace {

// Four loose vertices along x.
PointerPath<Vertex> AddLine(Mesh& mesh)
{
    PointerPath<Vertex> path;
    for (int i = 0; i < 4; ++i)
        path.push_back(mesh.AddVertex(i, 0.0, 0.0));
    return path;
}

TEST(ExtrudePathTest, RowsAndQuads)
{
    const glm::dvec3 direction(0.0, 0.0, -3.0);
    struct Row {
        const char* name;
        bool closed;
        unsigned steps;
        std::size_t vertices;
        std::size_t polygons;
    };
    // An open path of four vertices has three edges and so three quads a step; a closed one also
    // joins the last vertex to the first, giving four. Three open steps thus make 4 + 12 vertices
    // and 9 quads. No steps leaves just the path.
    const Row rows[] = {
        {"open, three steps", false, 3, 4 + 4 * 3, 3 * 3},
        {"closed, three steps", true, 3, 4 + 4 * 3, 4 * 3},
        {"one step", false, 1, 4 + 4, 3},
        {"no steps", true, 0, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        const PointerPath<Vertex> path = AddLine(mesh);
        MeshLib::ExtrudePath(path, direction, row.closed, row.steps);
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        // The rows lie evenly spaced, the last at the whole direction.
        for (unsigned k = 1; k <= row.steps; ++k) {
            for (const Vertex* v : path) {
                // At k equal to steps the factor is 1. With no steps the loop body does not run,
                // so there is no division by zero.
                const glm::dvec3 expected = v->GetPosition() + direction * (double(k) / row.steps);
                EXPECT_NE(mesh.FindVertex(expected), nullptr) << "row " << k;
            }
        }
        for (const MeshLib::Polygon* polygon : mesh.GetPolygonList()) {
            EXPECT_EQ(polygon->GetVertexCount(), 4u);
            // These quads are planar, so IsFlat tells of a flag on the polygon and not of its
            // shape.
            EXPECT_FALSE(polygon->IsFlat());
        }
    }

    // An empty path adds nothing, even when closed.
    Mesh mesh;
    MeshLib::ExtrudePath({}, direction, true, 3);
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
}

TEST(ExtrudePathTest, ReusesVerticesAlreadyThere)
{
    Mesh mesh;
    const PointerPath<Vertex> path = AddLine(mesh);
    // Two steps over -2 put the first row at z = -1, exactly where this vertex lies below path[1].
    Vertex* there = mesh.AddVertex(1.0, 0.0, -1.0);
    MeshLib::ExtrudePath(path, {0.0, 0.0, -2.0}, false, 2);
    // Five vertices were there before; the first row adds three because one is reused, the second
    // adds four. The reused vertex is inside the sheet, so two quads above and two below meet at
    // it.
    EXPECT_EQ(mesh.GetVertexCount(), 5u + 4u + 3u);
    EXPECT_EQ(there->GetPolygonCount(), 4u);
}

TEST(ExtrudePathTest, WallBelowABorderJoinsTheSurface)
{
    // The border of a grid, run along its polygons, grows a wall downwards; the only border
    // left is the bottom rim.
    Mesh mesh;
    // A 3 x 3 grid has 16 vertices, 12 of them on the border.
    MeshLibTest::Grid grid(mesh, 3, 3);
    const std::vector<MeshLib::PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 1u);
    Vertex* first = holes[0].begin()->first;
    // A hole loop runs against the polygons; the first row of quads must run the other way.
    PointerPath<Vertex> border = holes[0].Path(first, holes[0].Previous(first));
    std::reverse(border.begin(), border.end());
    ASSERT_EQ(border.size(), 12u);
    const std::size_t polygons = mesh.GetPolygonCount();

    MeshLib::ExtrudePath(border, {0.0, 0.0, -2.0}, true, 4);
    EXPECT_EQ(mesh.GetPolygonCount(), polygons + 12u * 4u);
    const std::vector<MeshLib::PointerLoop<Vertex>> after = MeshLib::GetHoles(&mesh);
    // Were the first row of quads not joined to the grid's own border vertices, the old border
    // would remain open as a further hole.
    ASSERT_EQ(after.size(), 1u);
    for (const auto& entry : after[0])
        EXPECT_DOUBLE_EQ(entry.first->GetPosition().z, -2.0);
}

} // namespace
