// A closed contour cut into small meshes along their surface: a loop inside one large face, a loop
// through vertices and along edges, two loops sharing their edges, a loop on one layer of a fold;
// the loops of a jaw cut in one pass and the crowns they bound.
#include "JawClipping.h"

#include "zelk/contours/ContourCrownRegions.h"
#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/ToothContour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

using Zelk::Contours::CrownRegions;
using Zelk::Contours::CutContoursIntoMesh;
using Zelk::Contours::FindCrownRegions;
using Zelk::Contours::RemoveDeletedFaces;
using Zelk::Geometry::Edge;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

namespace {

using Mesh = ContourTest::WorkingJaw;

// A flat grid of n by n cells of the given size in the plane z = height, two faces a cell.
Mesh Grid(int n, double size, double height = 0.0) { return ContourTest::ToWorkingJaw(ContourTest::MakeGrid(n, size, height)); }

void AddFace(Mesh& mesh, unsigned a, unsigned b, unsigned c)
{
    Zelk::Geometry::WorkingFace face;
    face.face.indices[0] = a;
    face.face.indices[1] = b;
    face.face.indices[2] = c;
    mesh.faces.push_back(face);
}

std::vector<unsigned> AllFaces(const Mesh& mesh)
{
    std::vector<unsigned> region;
    for (unsigned f = 0; f < mesh.faces.size(); ++f)
        region.push_back(f);
    return region;
}

double FaceArea(const Mesh& mesh, unsigned f)
{
    const auto& c = mesh.faces[f].face.indices;
    const PointD& a = mesh.vertices[c[0]].vertex.position;
    const PointD& b = mesh.vertices[c[1]].vertex.position;
    const PointD& d = mesh.vertices[c[2]].vertex.position;
    const VectorD u(b.x - a.x, b.y - a.y, b.z - a.z), v(d.x - a.x, d.y - a.y, d.z - a.z);
    const VectorD n = u.Cross(v);
    return 0.5 * std::sqrt(n.Dot(n));
}

// The loop's area seen along z.
double LoopArea(const std::vector<PointD>& loop)
{
    double twice = 0.0;
    for (std::size_t k = 0; k < loop.size(); ++k)
        twice += loop[k].x * loop[(k + 1) % loop.size()].y - loop[(k + 1) % loop.size()].x * loop[k].y;
    return 0.5 * std::abs(twice);
}

struct Cut {
    bool ok = false;
    int failed = -1;
    std::vector<std::vector<Edge>> segments;
};

Cut CutLoop(Mesh& mesh, std::vector<unsigned>& region, const std::vector<PointD>& loop)
{
    Cut cut;
    std::vector<std::vector<std::vector<Edge>>> segments;
    std::vector<int> failed;
    cut.ok = CutContoursIntoMesh(mesh.faces, mesh.vertices, region, { loop }, { VectorD(0, 0, 1) }, segments, failed);
    cut.segments = segments.front();
    cut.failed = failed.front();
    return cut;
}

// The loop is closed: each segment's edges run on from where the one before ended, the last back
// to the first's start, every point of the contour a vertex of it.
void ExpectClosedLoop(const Mesh& mesh, const Cut& cut, const std::vector<PointD>& loop)
{
    ASSERT_EQ(cut.segments.size(), loop.size());
    std::int32_t end = -1, first = -1;
    for (std::size_t s = 0; s < cut.segments.size(); ++s) {
        ASSERT_FALSE(cut.segments[s].empty()) << "segment " << s;
        const PointD& start = mesh.vertices[static_cast<std::size_t>(cut.segments[s].front().vertices.first)].vertex.position;
        EXPECT_NEAR(start.x, loop[s].x, 1e-6) << s;
        EXPECT_NEAR(start.y, loop[s].y, 1e-6) << s;
        if (s == 0)
            first = cut.segments[s].front().vertices.first;
        else
            EXPECT_EQ(cut.segments[s].front().vertices.first, end) << s;
        for (std::size_t k = 0; k + 1 < cut.segments[s].size(); ++k)
            EXPECT_EQ(cut.segments[s][k].vertices.second, cut.segments[s][k + 1].vertices.first);
        end = cut.segments[s].back().vertices.second;
    }
    EXPECT_EQ(end, first) << "the loop meets itself";
}

// The area of the live faces reached from the face under (x, y) without crossing a cut edge: what
// the loop parts off.
double PartedArea(const Mesh& mesh, const Cut& cut, double x, double y, double z)
{
    std::set<std::pair<std::int32_t, std::int32_t>> walls;
    for (const auto& segment : cut.segments)
        for (const Edge& e : segment)
            walls.insert({ std::min(e.vertices.first, e.vertices.second), std::max(e.vertices.first, e.vertices.second) });
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<unsigned>> byEdge;
    int seed = -1;
    for (unsigned f = 0; f < mesh.faces.size(); ++f) {
        if (mesh.faces[f].removed)
            continue;
        const auto& c = mesh.faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            const auto a = static_cast<std::int32_t>(c[k]), b = static_cast<std::int32_t>(c[(k + 1) % 3]);
            byEdge[{ std::min(a, b), std::max(a, b) }].push_back(f);
        }
        const PointD& p = mesh.vertices[c[0]].vertex.position;
        const PointD& q = mesh.vertices[c[1]].vertex.position;
        const PointD& r = mesh.vertices[c[2]].vertex.position;
        const auto side = [](const PointD& u, const PointD& v, double px, double py) {
            return (v.x - u.x) * (py - u.y) - (v.y - u.y) * (px - u.x);
        };
        const double s0 = side(p, q, x, y), s1 = side(q, r, x, y), s2 = side(r, p, x, y);
        if (std::abs(p.z - z) < 0.5 && ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)))
            seed = static_cast<int>(f);
    }
    if (seed < 0)
        return 0.0;
    std::set<unsigned> seen { static_cast<unsigned>(seed) };
    std::vector<unsigned> stack { static_cast<unsigned>(seed) };
    double area = 0.0;
    while (!stack.empty()) {
        const unsigned f = stack.back();
        stack.pop_back();
        area += FaceArea(mesh, f);
        const auto& c = mesh.faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            const auto a = static_cast<std::int32_t>(c[k]), b = static_cast<std::int32_t>(c[(k + 1) % 3]);
            const std::pair<std::int32_t, std::int32_t> key { std::min(a, b), std::max(a, b) };
            if (walls.count(key))
                continue;
            for (unsigned g : byEdge[key])
                if (seen.insert(g).second)
                    stack.push_back(g);
        }
    }
    return area;
}

TEST(ContourSurfaceCutTest, ALoopInsideOneLargeFacePartsItsOwnArea)
{
    // Two faces of a 40 mm square, as a decimated scan's flat base has; the loop lies well inside
    // one of them, far from every corner.
    Mesh mesh = Grid(1, 40.0);
    std::vector<unsigned> region = AllFaces(mesh);
    const std::vector<PointD> loop { { 24, 8, 0 }, { 32, 8, 0 }, { 32, 14, 0 }, { 28, 16, 0 }, { 24, 14, 0 } };
    const Cut cut = CutLoop(mesh, region, loop);
    ASSERT_TRUE(cut.ok) << "failed at " << cut.failed;
    ExpectClosedLoop(mesh, cut, loop);
    EXPECT_NEAR(PartedArea(mesh, cut, 28, 11, 0), LoopArea(loop), 1e-6);
}

TEST(ContourSurfaceCutTest, APointOnALargeFaceIsPutOnItAndNotOnASmallFaceBeside)
{
    // The loop of the test above, with a small face 0.1 mm over its first point, as a steep wall's
    // slivers lie beside a scan's tall face. The large face's middle is cells away from the point,
    // the small one's in its own cell: the point's vertex was put on the small face, off the
    // surface the point lies on.
    Mesh mesh = Grid(1, 40.0);
    const auto flap = static_cast<unsigned>(mesh.vertices.size());
    for (const PointD& p : { PointD(23.8, 7.8, 0.1), PointD(24.3, 7.9, 0.1), PointD(23.9, 8.3, 0.1) })
        mesh.vertices.emplace_back(p);
    const auto flapFace = static_cast<unsigned>(mesh.faces.size());
    AddFace(mesh, flap, flap + 1, flap + 2);
    std::vector<unsigned> region = AllFaces(mesh);
    const std::vector<PointD> loop { { 24, 8, 0 }, { 32, 8, 0 }, { 32, 14, 0 }, { 28, 16, 0 }, { 24, 14, 0 } };
    const Cut cut = CutLoop(mesh, region, loop);
    ASSERT_TRUE(cut.ok) << "failed at " << cut.failed;
    ExpectClosedLoop(mesh, cut, loop);
    for (std::size_t s = 0; s < cut.segments.size(); ++s)
        EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(cut.segments[s].front().vertices.first)].vertex.position.z, 0.0, 1e-9)
            << "point " << s << " stays on the face it lies on";
    EXPECT_FALSE(mesh.faces[flapFace].removed) << "the small face is not split";
    EXPECT_NEAR(PartedArea(mesh, cut, 28, 11, 0), LoopArea(loop), 1e-6);
}

TEST(ContourSurfaceCutTest, ALoopThroughVerticesAndAlongEdgesTakesTheEdgesThatAreThere)
{
    Mesh mesh = Grid(10, 1.0);
    std::vector<unsigned> region = AllFaces(mesh);
    const std::size_t vertices = mesh.vertices.size();
    const std::vector<PointD> loop { { 2, 2, 0 }, { 6, 2, 0 }, { 6, 6, 0 }, { 2, 6, 0 } };
    const Cut cut = CutLoop(mesh, region, loop);
    ASSERT_TRUE(cut.ok) << "failed at " << cut.failed;
    ExpectClosedLoop(mesh, cut, loop);
    EXPECT_EQ(mesh.vertices.size(), vertices) << "no vertex made where the mesh had them";
    std::size_t edges = 0;
    for (const auto& segment : cut.segments)
        edges += segment.size();
    EXPECT_EQ(edges, 16u) << "the grid's own edges, one a cell";
    EXPECT_NEAR(PartedArea(mesh, cut, 4.3, 4.6, 0), LoopArea(loop), 1e-6);
}

TEST(ContourSurfaceCutTest, TwoLoopsSharingASideBothCutAndShareTheirEdges)
{
    // The second loop is cut after the first's crown was taken out of play, as the job marks it.
    Mesh mesh = Grid(12, 0.7);
    std::vector<unsigned> region = AllFaces(mesh);
    const std::vector<PointD> left { { 1.3, 1.1, 0 }, { 4.2, 1.3, 0 }, { 4.2, 5.1, 0 }, { 1.1, 5.2, 0 } };
    const std::vector<PointD> right { { 4.2, 1.3, 0 }, { 7.3, 1.2, 0 }, { 7.1, 5.3, 0 }, { 4.2, 5.1, 0 } };
    const Cut first = CutLoop(mesh, region, left);
    ASSERT_TRUE(first.ok) << "failed at " << first.failed;
    ExpectClosedLoop(mesh, first, left);
    EXPECT_NEAR(PartedArea(mesh, first, 2.5, 3.0, 0), LoopArea(left), 1e-6);
    const Cut second = CutLoop(mesh, region, right);
    ASSERT_TRUE(second.ok) << "failed at " << second.failed;
    ExpectClosedLoop(mesh, second, right);
    // The side x = 4.2 is one chain of edges in both.
    std::set<std::pair<std::int32_t, std::int32_t>> leftEdges;
    for (const Edge& e : first.segments[1])
        leftEdges.insert({ std::min(e.vertices.first, e.vertices.second), std::max(e.vertices.first, e.vertices.second) });
    for (const Edge& e : second.segments[3])
        EXPECT_TRUE(leftEdges.count({ std::min(e.vertices.first, e.vertices.second), std::max(e.vertices.first, e.vertices.second) }))
            << "the shared side is cut once";
    EXPECT_NEAR(PartedArea(mesh, second, 5.6, 3.0, 0), LoopArea(right), 1e-6);
}

TEST(ContourSurfaceCutTest, ALoopOnOneLayerOfAFoldCutsOnlyThatLayer)
{
    // A sheet folded back over itself, 2 mm above: seen along the axis, the two layers cover each
    // other. The loop's points lie on the upper layer.
    Mesh mesh = Grid(8, 1.0);
    const unsigned lower = static_cast<unsigned>(mesh.faces.size());
    Mesh top = Grid(8, 1.0, 2.0);
    const auto offset = static_cast<unsigned>(mesh.vertices.size());
    for (const auto& v : top.vertices)
        mesh.vertices.push_back(v);
    for (const auto& f : top.faces)
        AddFace(mesh, f.face.indices[0] + offset, f.face.indices[2] + offset, f.face.indices[1] + offset);
    // The fold's wall along x = 8 joins the layers.
    for (int j = 0; j < 8; ++j) {
        const unsigned a = static_cast<unsigned>(j * 9 + 8), b = static_cast<unsigned>((j + 1) * 9 + 8);
        AddFace(mesh, a, b + offset, b);
        AddFace(mesh, a, a + offset, b + offset);
    }
    std::vector<unsigned> region = AllFaces(mesh);
    const std::vector<PointD> loop { { 2.5, 2.5, 2 }, { 5.5, 2.5, 2 }, { 5.5, 5.5, 2 }, { 2.5, 5.5, 2 } };
    const Cut cut = CutLoop(mesh, region, loop);
    ASSERT_TRUE(cut.ok) << "failed at " << cut.failed;
    ExpectClosedLoop(mesh, cut, loop);
    for (unsigned f = 0; f < lower; ++f)
        EXPECT_FALSE(mesh.faces[f].removed) << "the lower layer is not split";
    for (const auto& segment : cut.segments)
        for (const Edge& e : segment)
            EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(e.vertices.first)].vertex.position.z, 2.0, 1e-9);
    EXPECT_NEAR(PartedArea(mesh, cut, 4.1, 3.9, 2.0), LoopArea(loop), 1e-6);
}

// ---- Every loop of a jaw cut in one pass, and the regions the loops bound

struct JawCut {
    bool ok = false;
    std::vector<int> failed;
    std::vector<std::vector<std::vector<Edge>>> segments;
};

// Each loop seen along z, unless its own axis is given.
JawCut CutLoops(Mesh& mesh, const std::vector<std::vector<PointD>>& loops, std::vector<VectorD> axes = {})
{
    JawCut cut;
    std::vector<unsigned> region = AllFaces(mesh);
    axes.resize(loops.size(), VectorD(0, 0, 1));
    cut.ok = CutContoursIntoMesh(mesh.faces, mesh.vertices, region, loops, axes, cut.segments, cut.failed);
    RemoveDeletedFaces(mesh.faces);
    return cut;
}

std::set<std::pair<std::int32_t, std::int32_t>> MeshEdges(const Mesh& mesh)
{
    std::set<std::pair<std::int32_t, std::int32_t>> edges;
    for (const auto& f : mesh.faces)
        if (!f.removed)
            for (int k = 0; k < 3; ++k) {
                const auto a = static_cast<std::int32_t>(f.face.indices[k]), b = static_cast<std::int32_t>(f.face.indices[(k + 1) % 3]);
                edges.insert({ std::min(a, b), std::max(a, b) });
            }
    return edges;
}

double PieceArea(const Mesh& mesh, const CrownRegions& regions, std::uint32_t piece)
{
    double area = 0.0;
    for (unsigned f = 0; f < mesh.faces.size(); ++f)
        if (regions.pieceOf[f] == piece)
            area += FaceArea(mesh, f);
    return area;
}

// Two neighbours settled against each other hold the side they meet along with the same points,
// each the other way round.
const std::vector<PointD> kLeft { { 1.3, 1.1, 0 }, { 4.2, 1.3, 0 }, { 4.2, 3.2, 0 }, { 4.2, 5.1, 0 }, { 1.1, 5.2, 0 } };
const std::vector<PointD> kRight { { 4.2, 1.3, 0 }, { 7.3, 1.2, 0 }, { 7.1, 5.3, 0 }, { 4.2, 5.1, 0 }, { 4.2, 3.2, 0 } };

TEST(ContourSurfaceCutTest, NeighboursCutInOnePassShareTheirEdgesAndEachBoundsItsOwnCrown)
{
    Mesh mesh = Grid(12, 0.7);
    const JawCut cut = CutLoops(mesh, { kLeft, kRight });
    ASSERT_TRUE(cut.ok);
    EXPECT_EQ(cut.failed, (std::vector<int> { -1, -1 }));
    // The left's segments 1 and 2 run up the side, the right's 3 and 4 down it: the same edges.
    for (const auto& [mine, theirs] : { std::pair { 1, 4 }, std::pair { 2, 3 } }) {
        const std::vector<Edge>& up = cut.segments[0][static_cast<std::size_t>(mine)];
        const std::vector<Edge>& down = cut.segments[1][static_cast<std::size_t>(theirs)];
        ASSERT_EQ(up.size(), down.size());
        for (std::size_t k = 0; k < up.size(); ++k) {
            EXPECT_EQ(up[k].vertices.first, down[down.size() - 1 - k].vertices.second);
            EXPECT_EQ(up[k].vertices.second, down[down.size() - 1 - k].vertices.first);
        }
    }
    CrownRegions regions;
    ASSERT_TRUE(FindCrownRegions(mesh.faces, mesh.vertices, cut.segments, regions));
    EXPECT_EQ(regions.sizes.size(), 3u) << "the gum and two crowns, nothing between them";
    ASSERT_NE(regions.crownOf[0], Zelk::Contours::kNoPiece);
    ASSERT_NE(regions.crownOf[1], Zelk::Contours::kNoPiece);
    EXPECT_NE(regions.crownOf[0], regions.crownOf[1]);
    EXPECT_NE(regions.crownOf[0], regions.gum);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[0]), LoopArea(kLeft), 1e-6);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[1]), LoopArea(kRight), 1e-6);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.gum), 8.4 * 8.4 - LoopArea(kLeft) - LoopArea(kRight), 1e-4) << "the grid in single precision";
}

TEST(ContourSurfaceCutTest, AnEdgeSplitByALaterLoopIsSplitInEveryChainAlongIt)
{
    // The third loop crosses the side the two neighbours share: both chains get the split.
    Mesh mesh = Grid(12, 0.7);
    const std::vector<PointD> across { { 3.3, 2.55, 0 }, { 5.1, 2.55, 0 }, { 5.1, 2.95, 0 }, { 3.3, 2.95, 0 } };
    const JawCut cut = CutLoops(mesh, { kLeft, kRight, across });
    ASSERT_TRUE(cut.ok);
    const auto edges = MeshEdges(mesh);
    for (std::size_t c = 0; c < 2; ++c)
        for (const auto& segment : cut.segments[c])
            for (const Edge& e : segment)
                EXPECT_TRUE(edges.count({ std::min(e.vertices.first, e.vertices.second), std::max(e.vertices.first, e.vertices.second) }))
                    << "loop " << c << " holds an edge the mesh no longer has";
}

TEST(ContourSurfaceCutTest, ALoopThatDoesNotCutLeavesTheOthersCutAndBoundsNothing)
{
    Mesh mesh = Grid(12, 0.7);
    // Far off the grid: its first point lies on no face.
    const std::vector<PointD> off { { 30, 30, 0 }, { 32, 30, 0 }, { 31, 32, 0 } };
    JawCut cut = CutLoops(mesh, { kLeft, off, kRight });
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.failed, (std::vector<int> { -1, 0, -1 }));
    cut.segments[1].clear();
    CrownRegions regions;
    ASSERT_TRUE(FindCrownRegions(mesh.faces, mesh.vertices, cut.segments, regions));
    EXPECT_EQ(regions.crownOf[1], Zelk::Contours::kNoPiece);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[0]), LoopArea(kLeft), 1e-6);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[2]), LoopArea(kRight), 1e-6);
}

TEST(ContourSurfaceCutTest, LoopsRunningTheOtherWayRoundBoundTheSameCrowns)
{
    // Seen from below, as an upper jaw's crowns are seen from their tips, the loops run clockwise.
    Mesh mesh = Grid(12, 0.7);
    std::vector<PointD> left = kLeft, right = kRight;
    std::reverse(left.begin(), left.end());
    std::reverse(right.begin(), right.end());
    const JawCut cut = CutLoops(mesh, { left, right });
    ASSERT_TRUE(cut.ok);
    CrownRegions regions;
    ASSERT_TRUE(FindCrownRegions(mesh.faces, mesh.vertices, cut.segments, regions));
    ASSERT_NE(regions.crownOf[0], Zelk::Contours::kNoPiece);
    ASSERT_NE(regions.crownOf[1], Zelk::Contours::kNoPiece);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[0]), LoopArea(kLeft), 1e-6);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[1]), LoopArea(kRight), 1e-6);
}

// Seen along y, the way a loop is seen along a steep wall it runs down, no section of the second
// loop leads anywhere, and each of its segments takes the shortest way over the mesh edges. Its
// left side runs 0.1 mm beside the first loop, whose right end straddles the grid line that way
// would follow: it goes round the first loop (along its edges, at most), never through it, and the
// first still bounds its crown whole.
TEST(ContourSurfaceCutTest, AWayOverTheEdgesGoesRoundALoopCutBeforeIt)
{
    Mesh mesh = Grid(12, 1.0);
    const std::vector<PointD> first { { 4.5, 4.5, 0 }, { 5.2, 4.5, 0 }, { 5.2, 5.5, 0 }, { 4.5, 5.5, 0 } };
    const std::vector<PointD> second { { 5.3, 1.5, 0 }, { 8.5, 1.5, 0 }, { 8.5, 8.5, 0 }, { 5.3, 8.5, 0 } };
    const JawCut cut = CutLoops(mesh, { first, second }, { VectorD(0, 0, 1), VectorD(0, 1, 0) });
    ASSERT_TRUE(cut.ok);
    for (const auto& segment : cut.segments[1])
        for (const Edge& e : segment) {
            const PointD& a = mesh.vertices[static_cast<std::size_t>(e.vertices.first)].vertex.position;
            const PointD& b = mesh.vertices[static_cast<std::size_t>(e.vertices.second)].vertex.position;
            const double x = 0.5 * (a.x + b.x), y = 0.5 * (a.y + b.y);
            EXPECT_FALSE(x > 4.5 + 1e-6 && x < 5.2 - 1e-6 && y > 4.5 + 1e-6 && y < 5.5 - 1e-6)
                << "through the first loop at " << x << ", " << y;
        }
    CrownRegions regions;
    ASSERT_TRUE(FindCrownRegions(mesh.faces, mesh.vertices, cut.segments, regions));
    ASSERT_NE(regions.crownOf[0], Zelk::Contours::kNoPiece);
    ASSERT_NE(regions.crownOf[1], Zelk::Contours::kNoPiece);
    EXPECT_NE(regions.crownOf[0], regions.crownOf[1]);
    EXPECT_NEAR(PieceArea(mesh, regions, regions.crownOf[0]), LoopArea(first), 1e-6);
}

// A crown as cut is held against its contour seen across the plane the contour lies in or along the
// axis it was cut along; it has leaked only where it stands out past the contour in both. The crown:
// a 4 mm square at z = -3 under a contour 0.3 mm round it, whose far side climbs the gum to z = 5;
// seen across that leaning plane the crown's near side stands 2 mm out.
TEST(ContourSurfaceCutTest, ACrownIsWithinItsContourUnlessItStandsOutSeenBothWays)
{
    constexpr unsigned kLabel = 12;
    const auto crown = [](double reach) {
        Mesh mesh;
        for (const PointD& p : { PointD(0, 0, -3), PointD(4, 0, -3), PointD(4, 4, -3), PointD(0, 4, -3), PointD(-reach, 2, 0) })
            mesh.vertices.emplace_back().vertex.position = p;
        AddFace(mesh, 0, 1, 2);
        AddFace(mesh, 0, 2, 3);
        if (reach > 0.0)
            AddFace(mesh, 0, 3, 4);
        for (auto& face : mesh.faces)
            face.mark = kLabel;
        return mesh;
    };
    const struct {
        const char* what;
        double farSide; // the contour's height over x = 4.3
        double reach; // how far past x = 0 a stray corner of the crown lies, 0 for none
        bool within;
    } cases[] = {
        { "level contour", 0.0, 0.0, true },
        { "the contour climbs the gum on one side", 5.0, 0.0, true },
        { "level contour, a corner 2 mm past it", 0.0, 2.0, false },
        { "the contour climbs, a corner 3.5 mm past it", 5.0, 3.5, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Zelk::Contours::ToothContour contour(nullptr);
        for (const PointD& p : { PointD(-0.3, -0.3, 0), PointD(4.3, -0.3, c.farSide), PointD(4.3, 4.3, c.farSide), PointD(-0.3, 4.3, 0) })
            contour.GetPoints().emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        const Mesh mesh = crown(c.reach);
        EXPECT_EQ(contour.IsCrownWithinContour(mesh.faces, mesh.vertices, kLabel, VectorD(0, 0, 1)), c.within);
    }
}

} // namespace
