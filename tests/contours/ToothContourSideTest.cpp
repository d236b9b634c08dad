#include "ContourTestScene.h"
#include "WorkingMeshChecks.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/BorderCornerFill.h"
#include "zelk/contours/BorderLayers.h"
#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/contours/SideFillFront.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::AddFace;
using Zelk::Contours::CalculateFrontNormals;
using Zelk::Contours::CloseFrontCorners;
using Zelk::Contours::CrossesFrontWall;
using Zelk::Contours::FillBorderCorners;
using Zelk::Contours::FindBorderLoop;
using Zelk::Contours::GenerateAdditionalLayer;
using Zelk::Contours::GenerateFrontRow;
using Zelk::Contours::IsBeyondChordPlane;
using Zelk::Contours::IsFoldedBack;
using Zelk::Contours::IsOutsideEdgeWall;
using Zelk::Contours::PlaceFrontPoint;
using Zelk::Contours::SideGuides;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::Edge;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PlaneD;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using ZelkTest::WorkingMesh;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Faces appended as the crown steps append them, with their normals.
void AddFaces(WorkingMesh& mesh, const std::vector<std::array<unsigned, 3>>& faces)
{
    for (const auto& f : faces)
        AddFace(mesh.faces, mesh.vertices, static_cast<int>(f[0]), static_cast<int>(f[1]),
            static_cast<int>(f[2]), true);
}

// A flat grid of n x m square cells in z = 0 from (x0, y0), turned up (+z); cells whose lower-left
// corner the filter refuses are left out.
template <typename Keep>
WorkingMesh MakeGrid(int n, int m, double cell, double x0, double y0, Keep keep)
{
    WorkingMesh mesh;
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.AddVertex(x0 + i * cell, y0 + j * cell, 0);
    const auto at = [n](int i, int j) { return static_cast<unsigned>(j * (n + 1) + i); };
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i)
            if (keep(x0 + i * cell, y0 + j * cell))
                AddFaces(mesh, { { at(i, j), at(i + 1, j), at(i + 1, j + 1) }, { at(i, j), at(i + 1, j + 1), at(i, j + 1) } });
    return mesh;
}

WorkingMesh MakeGrid(int n, int m, double cell)
{
    return MakeGrid(n, m, cell, 0.0, 0.0, [](double, double) { return true; });
}

// A flat polygon (counter-clockwise from above) fanned from centre.
WorkingMesh MakeFan(const std::vector<PointD>& polygon, const PointD& centre)
{
    WorkingMesh mesh;
    for (const PointD& p : polygon)
        mesh.AddVertex(p.x, p.y, p.z);
    const unsigned c = mesh.AddVertex(centre.x, centre.y, centre.z);
    const unsigned n = static_cast<unsigned>(polygon.size());
    for (unsigned i = 0; i < n; ++i)
        AddFaces(mesh, { { c, i, (i + 1) % n } });
    return mesh;
}

// A dome of count ring vertices around the z axis fanned to an apex above, so its border runs
// around the ring.
WorkingMesh MakeDome(int count, double radius)
{
    WorkingMesh mesh;
    for (int k = 0; k < count; ++k)
        mesh.AddVertex(radius * std::cos(2 * kPi * k / count), radius * std::sin(2 * kPi * k / count), 0);
    const unsigned apex = mesh.AddVertex(0, 0, 3);
    for (int k = 0; k < count; ++k)
        AddFaces(mesh, { { apex, static_cast<unsigned>(k), static_cast<unsigned>((k + 1) % count) } });
    return mesh;
}

PointD Mid(const WorkingMesh& mesh, const Edge& e)
{
    const PointD& a = mesh.vertices[static_cast<std::size_t>(e.vertices.first)].vertex.position;
    const PointD& b = mesh.vertices[static_cast<std::size_t>(e.vertices.second)].vertex.position;
    return PointD((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

const PointD& At(const WorkingMesh& mesh, std::int32_t v) { return mesh.vertices[static_cast<std::size_t>(v)].vertex.position; }

// The run of count border edges along y = 0 of a grid, in loop order.
std::vector<Edge> BottomRun(WorkingMesh& mesh, std::size_t count)
{
    std::vector<Edge> loop;
    EXPECT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, loop));
    for (std::size_t i = 0; i < loop.size(); ++i) {
        bool flat = true;
        for (std::size_t k = 0; k < count && flat; ++k) {
            const Edge& e = loop[(i + k) % loop.size()];
            flat = std::fabs(At(mesh, e.vertices.first).y) < 1e-9 && std::fabs(At(mesh, e.vertices.second).y) < 1e-9;
        }
        if (flat) {
            std::vector<Edge> run;
            for (std::size_t k = 0; k < count; ++k)
                run.push_back(loop[(i + k) % loop.size()]);
            return run;
        }
    }
    return {};
}

SideGuides FlatGuides()
{
    SideGuides guides;
    for (PlaneD* p : { &guides.side, &guides.chord, &guides.apex })
        p->SetByPointAndNormal(PointD(0, 0, 0), VectorD(0, 0, 1));
    return guides;
}

struct SideScene {
    Scene scene;
    std::shared_ptr<ToothContour> own = std::make_shared<ToothContour>(&scene);
    std::shared_ptr<ToothContour> left = std::make_shared<ToothContour>(&scene);
    std::shared_ptr<ToothContour> right = std::make_shared<ToothContour>(&scene);
    SideScene()
    {
        scene.contours[4] = own;
        scene.contours[5] = left;
        scene.contours[3] = right;
        own->SetNeighbourIndices(5, 3);
    }
};

// An L of cells round a missing quadrant at x > 0, y > 0, and the two edges of its border that turn at
// the origin.
bool LCorner(double cell, WorkingMesh& mesh, std::vector<Edge>& front)
{
    mesh = MakeGrid(4, 4, cell, -2 * cell, -2 * cell, [](double x, double y) { return !(x > -1e-9 && y > -1e-9); });
    std::vector<Edge> loop;
    if (!FindBorderLoop(mesh.faces, mesh.vertices, loop))
        return false;
    front.clear();
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (At(mesh, loop[i].vertices.second).Distance(PointD(0, 0, 0)) < 1e-9)
            front = { loop[i], loop[(i + 1) % loop.size()] };
    return front.size() == 2;
}

} // namespace

TEST(ToothContourSideTest, SideLoopsBetweenTheContactEnds)
{
    // 48 border edges of exactly one unit, so equal arcs sum to equal lengths.
    WorkingMesh crown = MakeGrid(12, 12, 1.0);
    std::vector<Edge> loop;
    ASSERT_TRUE(FindBorderLoop(crown.faces, crown.vertices, loop));
    ASSERT_EQ(loop.size(), 48u);
    const Edge marker(900, 901);

    const struct {
        const char* name;
        std::size_t first, second; // loop edges nearest the two ends
        bool closeEnds;            // the ends 0.1 apart
        std::size_t left, right;   // expected lengths; 1 marks an unchanged loop
        std::size_t leftStart;     // the loop edge the left loop starts with
    } rows[] = {
        { "a 12-edge arc", 3, 15, false, 12, 12, 3 },
        { "a 9-edge arc: left empty, right kept", 10, 19, false, 0, 9, 0 },
        { "the shorter arc from the second end", 40, 4, false, 12, 12, 40 },
        { "equal arcs: the walk from the second end", 5, 29, false, 24, 24, 29 },
        { "ends 0.1 apart", 7, 7, true, 1, 1, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SideScene s;
        s.own->GetLeftSideLoop().assign(1, marker);
        s.own->GetRightSideLoop().assign(1, marker);
        PointD a = Mid(crown, loop[row.first]), b = Mid(crown, loop[row.second]);
        if (row.closeEnds)
            b = PointD(a.x + 0.1, a.y, a.z);
        s.own->GetFirstContactEnd() = a;
        s.own->GetSecondContactEnd() = b;
        s.right->GetFirstContactEnd() = a;
        s.right->GetSecondContactEnd() = b;
        s.own->UpdateLeftSideLoop(crown.faces, crown.vertices);
        s.own->UpdateRightSideLoop(crown.faces, crown.vertices);
        const std::vector<Edge>& left = s.own->GetLeftSideLoop();
        EXPECT_EQ(left.size(), row.left);
        EXPECT_EQ(s.own->GetRightSideLoop().size(), row.right);
        if (row.left > 1) {
            EXPECT_EQ(left.front().vertices.first, loop[row.leftStart].vertices.first);
            for (std::size_t i = 1; i < left.size(); ++i)
                EXPECT_EQ(left[i].vertices.first, left[i - 1].vertices.second);
        }
        if (row.left == 1) {
            EXPECT_EQ(left.front().vertices.first, 900);
        }
    }

    // Without neighbours nothing changes.
    SideScene s;
    s.own->SetNeighbourIndices(-1, -1);
    s.own->GetLeftSideLoop().assign(1, marker);
    s.own->GetFirstContactEnd() = Mid(crown, loop[0]);
    s.own->GetSecondContactEnd() = Mid(crown, loop[20]);
    s.own->UpdateLeftSideLoop(crown.faces, crown.vertices);
    s.own->UpdateRightSideLoop(crown.faces, crown.vertices);
    EXPECT_EQ(s.own->GetLeftSideLoop().size(), 1u);
    EXPECT_TRUE(s.own->GetRightSideLoop().empty());
}

TEST(ToothContourSideTest, SidePlanesBetweenNeighbouringCrowns)
{
    // Two crowns side by side along x, each side loop a bow standing up from z = 0 in x = +-0.5.
    const auto bow = [](double x, double height, bool reverse) {
        WorkingMesh mesh;
        std::vector<Edge> run;
        for (int k = 0; k <= 10; ++k) {
            const double t = kPi * k / 10;
            const int i = reverse ? 10 - k : k;
            (void)i;
            mesh.AddVertex(x, -3 * std::cos(t), height * std::sin(t));
        }
        for (int k = 0; k < 10; ++k)
            run.push_back(reverse ? Edge(10 - k, 9 - k) : Edge(k, k + 1));
        return std::make_pair(mesh, run);
    };
    const struct {
        const char* name;
        double height;
        bool upper;
        bool neighbourPlane;
        double tipZ;
    } rows[] = {
        { "upper crowns: tips at the lowest z", -4.0, true, true, -4.0 },
        { "lower crowns: tips at the highest z", 4.0, false, true, 4.0 },
        { "tips within 1.5 of the ends' line", 1.0, false, false, 1.0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SideScene s;
        auto own = bow(0.5, row.height, false);
        auto other = bow(-0.5, row.height, true);
        s.own->GetLeftSideLoop() = own.second;
        s.left->GetRightSideLoop() = other.second;
        s.own->CalculateSidePlanes(other.first.vertices, own.first.vertices, row.upper);
        const PlaneD* plane = s.own->GetLeftSidePlane();
        ASSERT_NE(plane, nullptr);
        // The plane between the crowns: x = 0, through the tips' midpoint.
        EXPECT_NEAR(std::fabs(plane->normal.x), 1.0, 1e-9);
        EXPECT_NEAR(plane->GetDistance(PointD(0, 0, row.tipZ)), 0.0, 1e-9);
        EXPECT_EQ(s.left->GetRightSidePlane() != nullptr, row.neighbourPlane);
    }

    // Without the neighbour's side loop nothing is set.
    SideScene s;
    auto own = bow(0.5, 4.0, false);
    s.own->GetLeftSideLoop() = own.second;
    s.own->CalculateSidePlanes(own.first.vertices, own.first.vertices, false);
    EXPECT_EQ(s.own->GetLeftSidePlane(), nullptr);

    // The work data goes, the neighbours and contact ends stay.
    s.own->GetFirstContactEnd() = PointD(1, 2, 3);
    s.own->ClearWorkData();
    EXPECT_TRUE(s.own->GetLeftSideLoop().empty());
    EXPECT_EQ(s.own->GetLeftNeighbourIndex(), 5);
    EXPECT_EQ(s.own->GetFirstContactEnd(), PointD(1, 2, 3));
}

TEST(ToothContourSideTest, FrontNormalsAndPointPlacement)
{
    WorkingMesh grid = MakeGrid(10, 10, 0.3);
    const std::vector<Edge> front = BottomRun(grid, 8);
    ASSERT_EQ(front.size(), 8u);
    std::vector<VectorD> side;
    std::vector<PlaneD> surface;
    ASSERT_TRUE(CalculateFrontNormals(grid.faces, grid.vertices, front, side, surface));
    ASSERT_EQ(side.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        // Against the faces' winding, and within the surface toward the mesh (+y).
        EXPECT_NEAR(surface[k].normal.z, -1.0, 1e-9);
        EXPECT_NEAR(side[k].y, 1.0, 1e-9);
    }
    std::vector<Edge> none;
    EXPECT_FALSE(CalculateFrontNormals(grid.faces, grid.vertices, none, side, surface));
    std::vector<Edge> loose { Edge(0, 1) };
    WorkingMesh bare;
    bare.AddVertex(0, 0, 0);
    bare.AddVertex(1, 0, 0);
    EXPECT_FALSE(CalculateFrontNormals(bare.faces, bare.vertices, loose, side, surface));

    // On all three guides the point steps only against the direction, by 0.05 times the weight.
    const SideGuides flat = FlatGuides();
    const PointD p = PlaceFrontPoint(flat, PointD(1, 1, 0), VectorD(0, 2, 0), 0.5f);
    EXPECT_NEAR(p.Distance(PointD(1, 1 - 0.025, 0)), 0.0, 1e-9);
    // Far from the guides the step is never longer than 0.3.
    const PointD far = PlaceFrontPoint(flat, PointD(1, 1, 50), VectorD(0, 1, 0), 1.0f);
    EXPECT_NEAR(far.Distance(PointD(1, 1, 50)), 0.3, 1e-9);
}

TEST(ToothContourSideTest, ClosingCornersOfTheFront)
{
    // An L of cells with its missing quadrant at x > 0, y > 0: the front turns 90 degrees at the
    // origin around the gap.
    const struct {
        const char* name;
        double mouth;
        std::size_t faces, edges, vertices;
    } rows[] = {
        { "mouth 0.25: one triangle", 0.25, 1, 1, 0 },
        // The new point's corner is closed again by the midpoint of the mouth: the new edges came
        // from this pass, so that point is not moved.
        { "mouth 0.35: a new point, two triangles, then the mouth's midpoint", 0.35, 4, 2, 2 },
        { "mouth 1.0: two points, three triangles", 1.0, 3, 3, 2 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double cell = row.mouth / std::sqrt(2.0);
        WorkingMesh mesh;
        std::vector<Edge> front;
        ASSERT_TRUE(LCorner(cell, mesh, front));
        std::vector<VectorD> side;
        std::vector<PlaneD> surface;
        ASSERT_TRUE(CalculateFrontNormals(mesh.faces, mesh.vertices, front, side, surface));
        const std::size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
        std::vector<unsigned> made;
        EXPECT_TRUE(CloseFrontCorners(mesh.faces, mesh.vertices, made, front, side, surface, FlatGuides(),
            static_cast<float>(std::cos(130 * kPi / 180)), 1.0f));
        EXPECT_EQ(mesh.faces.size() - faces, row.faces);
        EXPECT_EQ(made.size(), row.faces);
        EXPECT_EQ(mesh.vertices.size() - vertices, row.vertices);
        ASSERT_EQ(front.size(), row.edges);
        EXPECT_EQ(side.size(), row.edges);
        EXPECT_EQ(surface.size(), row.edges);
        for (const Edge& e : front)
            EXPECT_EQ(e.value, 1);
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.overused, 0u);
        EXPECT_EQ(counts.misoriented, 0u);
    }

    // A straight front and a front of one edge stay as they are.
    WorkingMesh grid = MakeGrid(10, 10, 0.3);
    std::vector<Edge> straight = BottomRun(grid, 6);
    std::vector<VectorD> side;
    std::vector<PlaneD> surface;
    ASSERT_TRUE(CalculateFrontNormals(grid.faces, grid.vertices, straight, side, surface));
    std::vector<unsigned> made;
    const std::size_t faces = grid.faces.size();
    CloseFrontCorners(grid.faces, grid.vertices, made, straight, side, surface, FlatGuides(), -0.64f, 1.0f);
    EXPECT_EQ(grid.faces.size(), faces);
    EXPECT_EQ(straight.size(), 6u);
    straight.resize(1);
    side.resize(1);
    surface.resize(1);
    EXPECT_TRUE(CloseFrontCorners(grid.faces, grid.vertices, made, straight, side, surface, FlatGuides(), -0.64f, 1.0f));
    EXPECT_TRUE(made.empty());
}

// Where the crown folds, the mouth of a front corner can already be an edge of two faces: a face
// closing the corner would be that edge's third. The corner is left open and the mesh stays a
// surface; the same corner with its mouth free is closed.
TEST(ToothContourSideTest, ACornerWhoseMouthIsAlreadyAnEdgeIsLeftOpen)
{
    for (const bool taken : { false, true }) {
        SCOPED_TRACE(taken ? "mouth taken" : "mouth free");
        // The L of cells round a missing quadrant, its front turning at the origin.
        const double cell = 0.25 / std::sqrt(2.0);
        WorkingMesh mesh;
        std::vector<Edge> front;
        ASSERT_TRUE(LCorner(cell, mesh, front));
        if (taken) {
            // A fin over the mouth, folded up out of the plane.
            const auto s = static_cast<unsigned>(front[0].vertices.first), e = static_cast<unsigned>(front[1].vertices.second);
            const unsigned up = mesh.AddVertex(cell, cell, 0.3), down = mesh.AddVertex(cell, cell, -0.3);
            AddFaces(mesh, { { e, s, up }, { s, e, down } });
        }
        std::vector<VectorD> side;
        std::vector<PlaneD> surface;
        ASSERT_TRUE(CalculateFrontNormals(mesh.faces, mesh.vertices, front, side, surface));
        std::vector<unsigned> made;
        EXPECT_TRUE(CloseFrontCorners(mesh.faces, mesh.vertices, made, front, side, surface, FlatGuides(),
            static_cast<float>(std::cos(130 * kPi / 180)), 1.0f));
        EXPECT_EQ(made.size(), taken ? 0u : 1u);
        EXPECT_EQ(front.size(), taken ? 2u : 1u);
        EXPECT_EQ(ContourTest::CountEdges(mesh.faces).overused, 0u);
    }
}

TEST(ToothContourSideTest, GrowingARowOfTheFront)
{
    const auto run = [](std::size_t edges, double cell, const SideGuides& guides, WorkingMesh& mesh,
                         std::vector<Edge>& front, std::vector<unsigned>& made) {
        mesh = MakeGrid(12, 4, cell);
        front = BottomRun(mesh, edges);
        std::vector<VectorD> side;
        std::vector<PlaneD> surface;
        EXPECT_TRUE(CalculateFrontNormals(mesh.faces, mesh.vertices, front, side, surface));
        return GenerateFrontRow(mesh.faces, mesh.vertices, made, front, side, surface, guides,
            PointD(0, 0, 0), 1.0f);
    };
    WorkingMesh mesh;
    std::vector<Edge> front;
    std::vector<unsigned> made;

    // Four edges: the front is emptied.
    EXPECT_FALSE(run(4, 0.3, FlatGuides(), mesh, front, made));
    EXPECT_TRUE(front.empty());
    EXPECT_TRUE(made.empty());

    // Eight edges, no point rejected: 9 row points, 16 triangles, a new front of 8 edges.
    std::size_t before = MakeGrid(12, 4, 0.3).vertices.size();
    EXPECT_FALSE(run(8, 0.3, FlatGuides(), mesh, front, made));
    EXPECT_EQ(mesh.vertices.size() - before, 9u);
    EXPECT_EQ(made.size(), 16u);
    ASSERT_EQ(front.size(), 8u);
    for (std::size_t i = 1; i < front.size(); ++i)
        EXPECT_EQ(front[i].vertices.first, front[i - 1].vertices.second);
    for (const Edge& e : front)
        EXPECT_NEAR(At(mesh, e.vertices.first).y, -0.05, 1e-9);
    ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.overused, 0u);
    EXPECT_EQ(counts.misoriented, 0u);

    // Row segments of 1.0 between kept points: two more points each on the straight segment.
    made.clear();
    EXPECT_FALSE(run(6, 1.0, FlatGuides(), mesh, front, made));
    EXPECT_EQ(front.size(), 18u);
    EXPECT_EQ(made.size(), 6u * 4u);
    counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.overused, 0u);
    EXPECT_EQ(counts.misoriented, 0u);

    // Guides far inside the mesh pull every point onto the mesh side: all rejected, nothing made.
    SideGuides inside = FlatGuides();
    inside.side.SetByPointAndNormal(PointD(0, 5, 0), VectorD(0, 1, 0));
    made.clear();
    EXPECT_TRUE(run(8, 0.3, inside, mesh, front, made));
    EXPECT_TRUE(front.empty());
    EXPECT_TRUE(made.empty());
}

TEST(ToothContourSideTest, RowTestsOnANewPoint)
{
    WorkingMesh grid = MakeGrid(10, 4, 1.0);
    std::vector<Edge> front = BottomRun(grid, 6);
    std::vector<VectorD> side;
    std::vector<PlaneD> surface;
    ASSERT_TRUE(CalculateFrontNormals(grid.faces, grid.vertices, front, side, surface));
    const PointD s = At(grid, front[2].vertices.first);
    const PointD e = At(grid, front[2].vertices.second);
    const double dir = e.x > s.x ? 1.0 : -1.0;
    EXPECT_TRUE(IsOutsideEdgeWall(grid.vertices, front[2], surface[2], PointD(s.x, 0.5, 0)));
    EXPECT_FALSE(IsOutsideEdgeWall(grid.vertices, front[2], surface[2], PointD(s.x, -0.5, 0)));

    // The chord plane y = 0 facing +y, the reference on it: beyond means below y = -1.05.
    PlaneD chord;
    chord.SetByPointAndNormal(PointD(0, 0, 0), VectorD(0, 1, 0));
    EXPECT_FALSE(IsBeyondChordPlane(PointD(0, -1.04, 0), chord, PointD(3, 0, 0)));
    EXPECT_TRUE(IsBeyondChordPlane(PointD(0, -1.06, 0), chord, PointD(3, 0, 0)));

    // A new point behind the previous one along the front folds back.
    const PointD previous(s.x + 0.5 * dir, -0.3, 0);
    EXPECT_TRUE(IsFoldedBack(grid.vertices, previous, PointD(s.x + 0.2 * dir, -0.3, 0), front[2], surface[2]));
    EXPECT_FALSE(IsFoldedBack(grid.vertices, previous, PointD(s.x + 0.8 * dir, -0.3, 0), front[2], surface[2]));

    // A front folded into a U: a segment from one arm through the other arm's wall crosses it,
    // one that passes beyond the edge's ends does not.
    WorkingMesh u = MakeGrid(6, 6, 1.0, 0, 0, [](double x, double y) { return !(x >= 2 && x < 4 && y >= 2); });
    std::vector<Edge> loop;
    ASSERT_TRUE(FindBorderLoop(u.faces, u.vertices, loop));
    std::vector<Edge> slot;
    for (const Edge& edge : loop) {
        const PointD a = At(u, edge.vertices.first), b = At(u, edge.vertices.second);
        if (a.y >= 2 - 1e-9 && b.y >= 2 - 1e-9 && a.x > 1.5 && a.x < 4.5 && b.x > 1.5 && b.x < 4.5)
            slot.push_back(edge);
    }
    ASSERT_TRUE(CalculateFrontNormals(u.faces, u.vertices, slot, side, surface));
    const PointD from(2, 4, 0);
    std::size_t at = 0;
    for (std::size_t i = 0; i < slot.size(); ++i)
        if (At(u, slot[i].vertices.first).Distance(from) < 1e-9)
            at = i;
    EXPECT_TRUE(CrossesFrontWall(u.vertices, slot, surface, side, from, PointD(4.5, 4.5, 0), at));
    EXPECT_FALSE(CrossesFrontWall(u.vertices, slot, surface, side, from, PointD(3, 4, 0), at));
    EXPECT_FALSE(CrossesFrontWall(u.vertices, slot, surface, side, from, PointD(4.5, 7, 0), at));
}

TEST(ToothContourSideTest, FillingTheSideOfACrown)
{
    // A flat crown with a slot cut up between the teeth: its border climbs the slot's walls.
    const auto slotted = []() {
        return MakeGrid(20, 20, 0.3, -3, -3, [](double x, double y) { return !(x > -0.7 && x < 0.6 && y > -1.2); });
    };
    const PointD reference(0, -3, -5);

    WorkingMesh mesh = slotted();
    std::vector<Edge> loop;
    ASSERT_TRUE(FindBorderLoop(mesh.faces, mesh.vertices, loop));
    std::vector<Edge> slot;
    std::size_t first = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const PointD a = At(mesh, loop[i].vertices.first), b = At(mesh, loop[i].vertices.second);
        if (std::fabs(a.y - 3) < 1e-9 && std::fabs(a.x + 0.6) < 1e-9 && b.y < a.y)
            first = i;
    }
    for (std::size_t i = first;; i = (i + 1) % loop.size()) {
        slot.push_back(loop[i]);
        if (std::fabs(At(mesh, loop[i].vertices.second).y - 3) < 1e-9 || slot.size() > loop.size())
            break;
    }
    ASSERT_GE(slot.size(), 10u);

    Scene scene;
    ToothContour contour(&scene);
    // A 9-edge loop is left alone.
    contour.GetLeftSideLoop().assign(slot.begin(), slot.begin() + 9);
    std::vector<unsigned> made;
    EXPECT_FALSE(contour.IsSideLoopCurved(mesh.vertices, reference, 0));
    EXPECT_TRUE(contour.FillToothSide(mesh.faces, mesh.vertices, made, reference, 0));
    EXPECT_TRUE(made.empty());

    // The whole slot is curved; without a side plane where the neighbours meet, the plane of the
    // slot's own loop stands in and surface grows into the slot all the same.
    contour.GetLeftSideLoop() = slot;
    EXPECT_TRUE(contour.IsSideLoopCurved(mesh.vertices, reference, 0));
    EXPECT_FALSE(contour.IsSideLoopCurved(mesh.vertices, reference, 2));
    {
        WorkingMesh alone = slotted();
        std::vector<unsigned> grown;
        EXPECT_TRUE(contour.FillToothSide(alone.faces, alone.vertices, grown, reference, 0));
        EXPECT_GT(grown.size(), 10u);
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(alone.faces);
        EXPECT_EQ(counts.overused, 0u);
        EXPECT_EQ(counts.misoriented, 0u);
    }

    // With the plane where the neighbours meet, nearly the slot's own, surface grows into the slot.
    auto plane = std::make_unique<PlaneD>();
    plane->SetByPointAndNormal(PointD(0, 0, -0.1), VectorD(0, 0, -1));
    contour.SetSidePlanes(std::move(plane), nullptr);
    EXPECT_TRUE(contour.FillToothSide(mesh.faces, mesh.vertices, made, reference, 0));
    EXPECT_GT(made.size(), 10u);
    for (unsigned f : made)
        ASSERT_LT(f, mesh.faces.size());
    const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
    EXPECT_EQ(counts.overused, 0u);
    EXPECT_EQ(counts.misoriented, 0u);
}

TEST(ToothContourSideTest, ClosingSharpCornersOfTheBorder)
{
    const float cos40 = static_cast<float>(std::cos(0.6981311111111111));
    // A square with a notch of 30 degrees cut into its top side, its mouth the given width.
    const auto notched = [](double mouth, double half, double centreHeight = 0.0) {
        const double depth = mouth / 2 / std::tan(15 * kPi / 180);
        return MakeFan({ PointD(-half, -half, 0), PointD(half, -half, 0), PointD(half, half, 0), PointD(mouth / 2, half, 0),
                           PointD(0, half - depth, 0), PointD(-mouth / 2, half, 0), PointD(-half, half, 0) },
            PointD(0, -half / 2, centreHeight));
    };
    const struct {
        const char* name;
        double mouth, half;
        std::size_t faces, vertices;
    } rows[] = {
        { "a 0.4 mouth: one triangle", 0.4, 2.0, 1, 0 },
        { "a 1.2 mouth: two points on the mouth, three triangles", 1.2, 5.0, 3, 2 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = notched(row.mouth, row.half);
        const std::size_t faces = mesh.faces.size(), vertices = mesh.vertices.size();
        std::vector<unsigned> made;
        FillBorderCorners(mesh.faces, mesh.vertices, made, cos40);
        EXPECT_EQ(mesh.faces.size() - faces, row.faces);
        EXPECT_EQ(made.size(), row.faces);
        EXPECT_EQ(mesh.vertices.size() - vertices, row.vertices);
        for (std::size_t v = vertices; v < mesh.vertices.size(); ++v)
            EXPECT_NEAR(mesh.vertices[v].vertex.position.y, row.half, 1e-9);
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(mesh.faces);
        EXPECT_EQ(counts.border, 6u + row.vertices);
        EXPECT_EQ(counts.misoriented, 0u);
    }

    // No corner sharper than the limit, and a sharp corner whose far end lies on the mesh side
    // (a spike of the surface): nothing changes.
    for (const WorkingMesh& start : { notched(0.4, 2.0), MakeFan({ PointD(0, 0, 0), PointD(4, 0.5, 0), PointD(0, 1, 0) }, PointD(1, 0.5, 0)) }) {
        WorkingMesh mesh = start;
        std::vector<unsigned> made;
        FillBorderCorners(mesh.faces, mesh.vertices, made, static_cast<float>(std::cos(20 * kPi / 180)));
        EXPECT_TRUE(made.empty());
    }

    // A notch across a fold, whose closing triangle would turn by more than 55 degrees: a point
    // lifted off the corner and two triangles.
    WorkingMesh fold = notched(0.4, 2.0, -3.0);
    std::vector<unsigned> made;
    const std::size_t vertices = fold.vertices.size();
    FillBorderCorners(fold.faces, fold.vertices, made, cos40);
    EXPECT_GE(fold.vertices.size(), vertices + 1);
    EXPECT_GE(made.size(), 2u);
    EXPECT_EQ(ContourTest::CountEdges(fold.faces).overused, 0u);
}

TEST(ToothContourSideTest, AdditionalLayersAndSideFaces)
{
    // A 7-edge border, first step 2: 4 new vertices and 11 faces.
    WorkingMesh crown = MakeDome(7, 3.0);
    std::vector<unsigned> listed;
    std::size_t vertices = crown.vertices.size(), faces = crown.faces.size();
    ASSERT_TRUE(GenerateAdditionalLayer(crown.faces, crown.vertices, listed, VectorD(0, 0, 1), 2, 1));
    EXPECT_EQ(crown.vertices.size() - vertices, 4u);
    EXPECT_EQ(crown.faces.size() - faces, 11u);
    EXPECT_EQ(listed.size(), 7u * 8u + 11u); // each border edge's two ends, four pairs each
    ContourTest::EdgeCounts counts = ContourTest::CountEdges(crown.faces);
    EXPECT_EQ(counts.border, 4u);
    EXPECT_EQ(counts.misoriented, 0u);
    // The new ring lies toward the root, below the old one.
    for (std::size_t v = vertices; v < crown.vertices.size(); ++v)
        EXPECT_LT(crown.vertices[v].vertex.position.z, 0.0);

    // Three layers on a 40-edge border: rings of 20, 20 and 20, 140 faces.
    crown = MakeDome(40, 6.0);
    listed.clear();
    vertices = crown.vertices.size();
    faces = crown.faces.size();
    ASSERT_TRUE(GenerateAdditionalLayer(crown.faces, crown.vertices, listed, VectorD(0, 0, 1), 2, 3));
    EXPECT_EQ(crown.vertices.size() - vertices, 60u);
    EXPECT_EQ(crown.faces.size() - faces, 140u);
    EXPECT_EQ(listed.size(), 40u * 8u + 140u);
    counts = ContourTest::CountEdges(crown.faces);
    EXPECT_EQ(counts.border, 20u);
    EXPECT_EQ(counts.overused, 0u);

    // A closed mesh has no border to grow from.
    WorkingMesh box = MakeDome(5, 1.0);
    AddFaces(box, { { 0, 4, 3 }, { 0, 3, 2 }, { 0, 2, 1 } });
    listed.clear();
    EXPECT_FALSE(GenerateAdditionalLayer(box.faces, box.vertices, listed, VectorD(0, 0, 1), 2, 3));

    // Side faces: the faces around the side loop's vertices, sorted without repeats; a side
    // value of 2 leaves the list as it was.
    Scene scene;
    ToothContour contour(&scene);
    WorkingMesh dome = MakeDome(12, 3.0);
    contour.GetLeftSideLoop() = { Edge(1, 0), Edge(0, 11) };
    listed = { 9, 3 };
    contour.CollectSideFaces(dome.faces, dome.vertices, listed, 2);
    EXPECT_EQ(listed, (std::vector<unsigned> { 9, 3 }));
    contour.CollectSideFaces(dome.faces, dome.vertices, listed, 0);
    EXPECT_EQ(listed, (std::vector<unsigned> { 0, 1, 3, 9, 10, 11 }));
}
