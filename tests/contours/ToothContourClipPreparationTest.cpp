/*
 * Takes one ToothContour through the steps before a clip: turning its points by the tooth's axis,
 * tying them to faces, listing the faces near the tooth, cutting the strip between contact ends
 * and finding the contact vertices. Axes, reference points and neighbour contours are put into the
 * scene under a tooth's number before the call that needs them. The meshes are flat unit grids, so
 * distances and face numbers can be worked out by hand. Results land in the contour, in the list
 * passed in and in the mesh's own removed and newIndex fields. Point edits also fill a HistorySet,
 * whose Execute takes them back.
 */
#include "ContourTestScene.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::History::HistorySet;
using Zelk::Math::Point;
using Zelk::Math::PointD;

namespace {

constexpr int kTooth = 4;

// The scene and the caller share the contour, so points changed through the returned pointer are
// also what the scene holds. A second call on the same scene replaces the tooth's entry.
std::shared_ptr<ToothContour> MakeContour(Scene& scene, const std::vector<Point>& points)
{
    auto contour = std::make_shared<ToothContour>(&scene);
    for (const Point& p : points) {
        Zelk::Math::GeometryObjectPoint point;
        point.position = p;
        contour->GetPoints().push_back(point);
    }
    scene.contours[kTooth] = contour;
    return contour;
}

// Faces name their corners by position in vertices, so a test may append vertices but must not
// reorder them.
struct WorkingMesh {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
};

// A flat n by n grid of unit cells at z = 0, normals up.
WorkingMesh MakeGrid(unsigned n)
{
    WorkingMesh mesh;
    for (unsigned y = 0; y <= n; ++y)
        for (unsigned x = 0; x <= n; ++x)
            mesh.vertices.emplace_back(PointD(x, y, 0));
    // Must match the order the vertices were added in, row by row with n + 1 to a row: for n = 10
    // the point (5, 5) is vertex 5 * 11 + 5 = 60.
    const auto at = [n](unsigned x, unsigned y) { return y * (n + 1) + x; };
    for (unsigned y = 0; y < n; ++y)
        for (unsigned x = 0; x < n; ++x) {
            // Both halves of a cell start at its low corner and wind counter-clockwise seen from
            // above, to agree with the normal set below. Cell (x, y) gives faces 2 * (y * n + x)
            // and the one after it; tests count on both this numbering and the low corner coming
            // first.
            const unsigned corners[2][3] = { { at(x, y), at(x + 1, y), at(x + 1, y + 1) },
                { at(x, y), at(x + 1, y + 1), at(x, y + 1) } };
            for (const auto& c : corners) {
                WorkingFace f;
                for (int k = 0; k < 3; ++k)
                    f.face.indices[k] = c[k];
                f.face.normal = Zelk::Math::Vector(0, 0, 1);
                mesh.faces.push_back(f);
            }
        }
    return mesh;
}

} // namespace

TEST(ToothContourClipPreparationTest, OrientByToothAxis)
{
    // The polygons wind counter-clockwise about +x (their normal points along +x).
    const struct {
        const char* name;
        int points;
        bool axis;
        Point axisVector;
        // Point 0 keeps its place in a reversal and the others change ends: of five, 1 swaps with
        // 4 and 2 with 3; of four, 1 swaps with 3 and 2 stays.
        std::vector<float> order;
    } rows[] = {
        { "five points along the axis are reversed", 5, true, Point(1, 0, 0), { 0, 4, 3, 2, 1 } },
        { "four points: the middle one swaps with itself", 4, true, Point(1, 0, 0), { 0, 3, 2, 1 } },
        { "against the axis: kept", 5, true, Point(-1, 0, 0), { 0, 1, 2, 3, 4 } },
        { "across the axis: kept", 5, true, Point(0, 0, 1), { 0, 1, 2, 3, 4 } },
        { "no bracket: kept", 5, false, Point(1, 0, 0), { 0, 1, 2, 3, 4 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        std::vector<Point> points;
        const double pi = std::acos(-1.0);
        for (int i = 0; i < row.points; ++i) {
            const double a = 2 * pi * i / row.points;
            points.emplace_back(0.0f, static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
        }
        // The order as indices into the original points.
        const auto order = [&points](const ToothContour& c) {
            // Points are recognised by exact coordinates, which works as long as they are only
            // moved about in the list. A point altered in the least matches none, and the shorter
            // result fails the comparison.
            std::vector<float> out;
            for (const auto& p : c.GetPoints())
                for (std::size_t i = 0; i < points.size(); ++i)
                    if (p.position.y == points[i].y && p.position.z == points[i].z)
                        out.push_back(static_cast<float>(i));
            return out;
        };
        auto contour = MakeContour(scene, points);
        // The pair is two points on the axis, its direction running from the first to the second.
        // With the first at the origin the row's vector is that direction too. Without this entry
        // the tooth has no axis.
        if (row.axis)
            scene.toothAxes[kTooth] = { Point(0, 0, 0), row.axisVector };
        HistorySet set;
        contour->OrientByToothAxis(kTooth, &set);
        EXPECT_EQ(order(*contour), row.order);
        // Undo gives the order back.
        set.Execute();
        // The rows that were kept go through the undo as well, which must then leave their order
        // alone.
        std::vector<float> original;
        for (int i = 0; i < row.points; ++i)
            original.push_back(static_cast<float>(i));
        EXPECT_EQ(order(*contour), original);
    }
}

TEST(ToothContourClipPreparationTest, AnchorPointsToFaces)
{
    WorkingMesh mesh = MakeGrid(4);
    Scene scene;
    // Points 2 and 5 lie off the grid (beyond 3 of every corner, or outside every face).
    auto contour = MakeContour(scene,
        { Point(0.2f, 0.1f, 0.5f), Point(1.7f, 1.2f, 0), Point(9, 9, 0), Point(3.9f, 0.5f, 0), Point(2.5f, 3.4f, 0),
            Point(-0.5f, 2, 0), Point(1.5f, 2.5f, 0) });
    HistorySet set;
    contour->AnchorPointsToFaces(mesh.faces, mesh.vertices, &set);
    ASSERT_EQ(contour->GetPoints().size(), 5u);
    for (const auto& p : contour->GetPoints()) {
        // A negative index, as for a point on no face, turns into a huge unsigned number here and
        // fails the range check before it is used to reach into the faces.
        const unsigned f = static_cast<unsigned>(p.elementIndex);
        ASSERT_LT(f, mesh.faces.size());
        // The face's cell holds the point.
        const PointD& a = mesh.vertices[mesh.faces[f].face.indices[0]].vertex.position;
        // Corner 0 is the cell's low corner in both of its halves, so this proves the cell and not
        // which half: (1.7, 1.2) must get a face starting at (1, 1).
        EXPECT_LE(a.x, p.position.x);
        EXPECT_LE(a.y, p.position.y);
        EXPECT_GE(a.x + 1, p.position.x);
        EXPECT_GE(a.y + 1, p.position.y);
    }
    // Fourth of the points given, third now that (9, 9) before it is gone: the ones kept close up
    // in their old order.
    EXPECT_FLOAT_EQ(contour->GetPoints()[2].position.x, 3.9f);
    // Undo puts the erased points back in their places.
    set.Execute();
    ASSERT_EQ(contour->GetPoints().size(), 7u);
    // Index 6 is looked at as well as the two restored points, since it comes out right only if
    // both went back in at their old places.
    EXPECT_FLOAT_EQ(contour->GetPoints()[2].position.x, 9.0f);
    EXPECT_FLOAT_EQ(contour->GetPoints()[5].position.x, -0.5f);
    EXPECT_FLOAT_EQ(contour->GetPoints()[6].position.x, 1.5f);
}

TEST(ToothContourClipPreparationTest, SelectFacesNearTooth)
{
    WorkingMesh mesh = MakeGrid(10);
    Scene scene;
    // Contour points around (5, 5) within 1: the sphere reaches 3.
    auto contour = MakeContour(scene, { Point(4, 5, 0), Point(6, 5, 0), Point(5, 4, 0), Point(5, 6, 0) });
    // Face 99 is a real face, but its corners (9, 4), (10, 5) and (9, 5) lie 4 or more from the
    // centre. Were it left in the list, the distance check below would fail, so the call has to
    // replace what the list held.
    std::vector<unsigned> list = { 99 };
    contour->SelectFacesNearTooth(mesh.faces, mesh.vertices, list, kTooth, false);
    ASSERT_FALSE(list.empty());
    for (unsigned f : list)
        for (std::uint32_t c : mesh.faces[f].face.indices)
            EXPECT_LT(mesh.vertices[c].vertex.position.Distance(PointD(5, 5, 0)), 3.0);
    // Kept now because the next call fills the same list again.
    const std::size_t fromContour = list.size();

    // All four reference points: twice their reach from their centre, here 2 x 2.
    std::array<Zelk::Math::GeometryObjectPoint, 4> references;
    const Point at[4] = { Point(3, 5, 0), Point(7, 5, 0), Point(5, 3, 0), Point(5, 7, 0) };
    for (int i = 0; i < 4; ++i)
        references[static_cast<std::size_t>(i)].position = at[i];
    scene.references[kTooth] = references;
    contour->SelectFacesNearTooth(mesh.faces, mesh.vertices, list, kTooth, true);
    EXPECT_GT(list.size(), fromContour);
    // Three points for every face listed, corners shared between neighbouring faces counted once
    // for each face.
    EXPECT_EQ(contour->GetAuxiliaryPoints().size(), 3 * list.size());
    for (unsigned f : list)
        for (std::uint32_t c : mesh.faces[f].face.indices)
            EXPECT_LT(mesh.vertices[c].vertex.position.Distance(PointD(5, 5, 0)), 4.0);
}

TEST(ToothContourClipPreparationTest, SelectFacesNearToothWithRemovedFaces)
{
    // Face 2 * (5 * 10 + 5), at (5, 5), and a face of its own corners near (5, 5) above the grid.
    // Removed, the first is still listed, its corners being corners of faces kept; the second is
    // not, and its corners are not marked.
    WorkingMesh mesh = MakeGrid(10);
    const unsigned inner = 2 * (5 * 10 + 5);
    // Taken before the new corners are added: the grid has 11 * 11 = 121 vertices, so the loose
    // face gets 121, 122 and 123, which no other face uses.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.emplace_back(PointD(5.2, 5.2, 1));
    mesh.vertices.emplace_back(PointD(5.6, 5.2, 1));
    mesh.vertices.emplace_back(PointD(5.2, 5.6, 1));
    WorkingFace loose;
    loose.face.indices[0] = first;
    loose.face.indices[1] = first + 1;
    loose.face.indices[2] = first + 2;
    mesh.faces.push_back(loose);
    Scene scene;
    auto contour = MakeContour(scene, { Point(4, 5, 0), Point(6, 5, 0), Point(5, 4, 0), Point(5, 6, 0) });
    std::vector<unsigned> all;
    contour->SelectFacesNearTooth(mesh.faces, mesh.vertices, all, kTooth, false);
    ASSERT_NE(std::find(all.begin(), all.end(), inner), all.end());
    ASSERT_NE(std::find(all.begin(), all.end(), static_cast<unsigned>(mesh.faces.size() - 1)), all.end());

    mesh.faces[inner].removed = true;
    mesh.faces.back().removed = true;
    std::vector<unsigned> list;
    contour->SelectFacesNearTooth(mesh.faces, mesh.vertices, list, kTooth, false);
    // The loose face was added last and the list runs in face order, so dropping the last entry
    // drops just that face. The removed grid face stays in what is expected.
    std::vector<unsigned> expected(all.begin(), all.end() - 1);
    EXPECT_EQ(list, expected) << "the same faces in face order, the loose one left out";
    for (std::uint32_t c : mesh.faces[inner].face.indices)
        EXPECT_EQ(mesh.vertices[c].newIndex, 1);
    // The mesh is the one the first call worked on, when this face was still listed, so no mark
    // from that call may be left here either.
    for (std::uint32_t c : mesh.faces.back().face.indices)
        EXPECT_EQ(mesh.vertices[c].newIndex, 0);
}

TEST(ToothContourClipPreparationTest, ContactStripAndVertices)
{
    // Contact ends at (4, 5) and (6, 5) on a flat grid, the tooth axis straight up.
    const struct {
        const char* name;
        Point e1, e2;
        bool contact;
        // Bounds and not an exact count, as the width of the strip is not fixed here; equal bounds
        // of 0 demand that no face goes.
        std::size_t removedAtLeast;
        std::size_t removedAtMost;
    } rows[] = {
        { "the strip between the ends goes", Point(4, 5, 0), Point(6, 5, 0), true, 4, 40 },
        { "coinciding ends remove nothing", Point(5, 5, 0), Point(5, 5, 0), true, 0, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeGrid(10);
        Scene scene;
        scene.toothAxes[kTooth] = { Point(5, 5, 0), Point(5, 5, 10) };
        auto contour = MakeContour(scene, { Point(4, 4, 0), Point(6, 4, 0), Point(6, 6, 0), Point(4, 6, 0) });
        // A left neighbour touching at the ends gives the contact.
        auto left = std::make_shared<ToothContour>(&scene);
        for (const Point& p : { row.e1, row.e2 }) {
            Zelk::Math::GeometryObjectPoint q;
            q.position = p;
            left->GetPoints().push_back(q);
        }
        scene.contours[kTooth + 1] = left;
        // The ends are written straight into the contour, so this part does not depend on
        // FindContactPoints.
        contour->GetFirstContactEnd() = PointD(row.e1);
        contour->GetSecondContactEnd() = PointD(row.e2);
        mesh.faces[0].partNumber = 15;
        std::vector<unsigned> list;
        // The list filled here is replaced just below; the marks this call sets in the vertices'
        // newIndex stay in the mesh for the cut.
        contour->SelectFacesNearTooth(mesh.faces, mesh.vertices, list, kTooth, false);
        // Every face listed, the labelled one too.
        list.clear();
        for (unsigned f = 0; f < mesh.faces.size(); ++f)
            list.push_back(f);
        contour->CutContactStrip(mesh.faces, mesh.vertices, list, kTooth, false);
        std::size_t removed = 0;
        for (const WorkingFace& f : mesh.faces) {
            if (!f.removed)
                continue;
            ++removed;
            const PointD& p = mesh.vertices[f.face.indices[0]].vertex.position;
            // Corner 0 is the low corner of the face's cell, so the strip may start up to one cell
            // before the end at x = 4 and reach one past the end at x = 6.
            EXPECT_GE(p.x, 3.0);
            EXPECT_LE(p.x, 7.0);
        }
        EXPECT_FALSE(mesh.faces[0].removed);
        EXPECT_GE(removed, row.removedAtLeast);
        EXPECT_LE(removed, row.removedAtMost);
    }

    // The contact vertices: nearest to the ends, only after a contact was found.
    WorkingMesh mesh = MakeGrid(10);
    Scene scene;
    auto contour = MakeContour(scene, { Point(4.1f, 5.2f, 0), Point(5, 8, 0) });
    // The neighbour is named by its number in the scene, and -1 stands on the side where there is
    // none.
    contour->SetNeighbourIndices(kTooth + 1, -1);
    auto left = std::make_shared<ToothContour>(&scene);
    Zelk::Math::GeometryObjectPoint q;
    q.position = Point(3.9f, 5.2f, 0);
    left->GetPoints().push_back(q);
    scene.contours[kTooth + 1] = left;
    std::vector<unsigned> list;
    for (unsigned f = 0; f < mesh.faces.size(); ++f)
        list.push_back(f);
    contour->FindContactVertices(mesh.faces, mesh.vertices, list);
    EXPECT_EQ(contour->GetContactVertexPair(), nullptr) << "no contact found yet";
    // Has to come before the search for vertices: the contour's (4.1, 5.2) and the neighbour's
    // (3.9, 5.2) are 0.2 apart, which counts as a contact.
    contour->FindContactPoints();
    contour->FindContactVertices(mesh.faces, mesh.vertices, list);
    ASSERT_NE(contour->GetContactVertexPair(), nullptr);
    // Vertex (4, 5) is the nearest to either of the two touching points and to the middle between
    // them, so the check holds whichever of these the search starts from.
    const PointD& a = mesh.vertices[static_cast<std::size_t>(contour->GetContactVertexPair()->vertices.first)].vertex.position;
    EXPECT_DOUBLE_EQ(a.x, 4.0);
    EXPECT_DOUBLE_EQ(a.y, 5.0);
}
