// The check of a cut crown on small meshes: flat patches of a grid for the crown as cut (open along
// its one border) and for its neighbours' crowns, boxes for the closed tooth.
#include "zelk/geometry/ToothCrownCheck.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zelk::Geometry::ToothCrownCheck;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using Defect = ToothCrownCheck::Defect;

struct Mesh {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;

    void Face(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        WorkingFace face;
        face.face.indices[0] = a;
        face.face.indices[1] = b;
        face.face.indices[2] = c;
        faces.push_back(face);
    }
    // A square of cells by cells, each cell a mm wide split in two, its corner at (x, y), level at z.
    void Patch(double x, double y, int cells, double z = 0.0)
    {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i)
                vertices.emplace_back(PointD(x + i, y + j, z));
        const auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (cells + 1) + i); };
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i) {
                Face(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                Face(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
    }
    // A closed unit box with its corner at (x, y, 0), facing out.
    void Box(double x, double y)
    {
        const auto o = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 8; ++k)
            vertices.emplace_back(PointD(x + (k & 1), y + ((k >> 1) & 1), (k >> 2) & 1));
        const std::uint32_t quads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 },
            { 1, 3, 7, 5 } };
        for (const auto& q : quads) {
            Face(o + q[0], o + q[1], o + q[2]);
            Face(o + q[0], o + q[2], o + q[3]);
        }
    }
    // The face whose corners' middle lies nearest (x, y).
    WorkingFace& FaceAt(double x, double y)
    {
        std::size_t best = 0;
        double nearest = 1e300;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            double cx = 0.0, cy = 0.0;
            for (std::uint32_t v : faces[f].face.indices) {
                cx += vertices[v].vertex.position.x / 3.0;
                cy += vertices[v].vertex.position.y / 3.0;
            }
            const double d = (cx - x) * (cx - x) + (cy - y) * (cy - y);
            if (d < nearest) {
                nearest = d;
                best = f;
            }
        }
        return faces[best];
    }
};

// Neighbours' crowns as cut, each a mesh of its own.
struct Neighbours {
    std::vector<std::pair<int, Mesh>> crowns;
    void Add(int tooth, double x, double y, int cells, double z = 0.0)
    {
        crowns.emplace_back(tooth, Mesh());
        crowns.back().second.Patch(x, y, cells, z);
    }
    std::vector<ToothCrownCheck::Neighbour> List() const
    {
        std::vector<ToothCrownCheck::Neighbour> list;
        for (const auto& [tooth, mesh] : crowns)
            list.push_back({ tooth, &mesh.faces, &mesh.vertices });
        return list;
    }
};

const VectorD kUp(0.0, 0.0, 1.0);

struct CutCase {
    const char* name;
    std::function<void(Mesh&, Neighbours&)> make;
    Defect defect;
    int pieces, borderLoops;
    int neighbour; // -1: none held
    double atX, atY; // where the defect is, within a cell
};

const CutCase kCutCases[] = {
    { "a whole crown", [](Mesh& m, Neighbours&) { m.Patch(0, 0, 6); }, Defect::None, 1, 1, -1, 0, 0 },
    { "a crown in two pieces",
        [](Mesh& m, Neighbours&) {
            m.Patch(0, 0, 6);
            m.Patch(10, 0, 1);
        },
        Defect::InPieces, 2, 2, -1, 10.5, 0.5 },
    { "a crown with a hole",
        [](Mesh& m, Neighbours&) {
            m.Patch(0, 0, 6);
            m.FaceAt(3.7, 3.3).removed = true;
        },
        Defect::Holed, 1, 2, -1, 3.5, 3.5 },
    { "a crown lying over a corner of its neighbour's crown",
        [](Mesh& m, Neighbours& n) {
            m.Patch(0, 0, 6);
            n.Add(12, 4, 4, 6);
        },
        Defect::HoldsNeighbour, 1, 1, 12, 4.5, 4.5 },
    { "a crown beside its neighbour's, sharing their border",
        [](Mesh& m, Neighbours& n) {
            m.Patch(0, 0, 6);
            n.Add(12, 6, 0, 6);
        },
        Defect::None, 1, 1, -1, 0, 0 },
    { "a crown over its neighbour's but well above it",
        [](Mesh& m, Neighbours& n) {
            m.Patch(0, 0, 6);
            n.Add(12, 4, 4, 6, -1.0);
        },
        Defect::None, 1, 1, -1, 0, 0 },
    { "a crown whose stray piece lies on the neighbour's: the neighbour is why",
        [](Mesh& m, Neighbours& n) {
            m.Patch(0, 0, 6);
            m.Patch(10, 0, 2);
            n.Add(21, 9, -1, 6);
            n.Add(14, -8, 0, 6);
        },
        Defect::HoldsNeighbour, 2, 2, 21, 10.5, 0.5 },
    { "a stray piece marked removed does not count",
        [](Mesh& m, Neighbours&) {
            m.Patch(0, 0, 6);
            m.Patch(10, 0, 1);
            m.faces[m.faces.size() - 1].removed = m.faces[m.faces.size() - 2].removed = true;
        },
        Defect::None, 1, 1, -1, 0, 0 },
};

class ToothCrownCheckCutTest : public ::testing::TestWithParam<CutCase> { };

TEST_P(ToothCrownCheckCutTest, TheDefectIsNamedWhereItIs)
{
    const CutCase& c = GetParam();
    Mesh mesh;
    Neighbours neighbours;
    c.make(mesh, neighbours);
    const ToothCrownCheck::Result result = ToothCrownCheck::CheckCut(mesh.faces, mesh.vertices, kUp, neighbours.List());
    EXPECT_EQ(result.defect, c.defect);
    EXPECT_EQ(result.pieces, c.pieces);
    EXPECT_EQ(result.borderLoops, c.borderLoops);
    EXPECT_EQ(result.overusedEdges, 0);
    EXPECT_EQ(result.neighbour, c.neighbour);
    if (c.neighbour >= 0) {
        EXPECT_GT(result.neighbourShare, ToothCrownCheck::kNeighbourShare);
    } else {
        EXPECT_LE(result.neighbourShare, ToothCrownCheck::kNeighbourShare);
    }
    if (c.defect != Defect::None) {
        EXPECT_NEAR(result.at.x, c.atX, 0.75) << "where the view marks it";
        EXPECT_NEAR(result.at.y, c.atY, 0.75) << "where the view marks it";
    }
}

INSTANTIATE_TEST_SUITE_P(Crowns, ToothCrownCheckCutTest, ::testing::ValuesIn(kCutCases),
    [](const ::testing::TestParamInfo<CutCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

// The share is the neighbour's surface the crown covers, seen along the axis: a crown over a third of
// it holds a third, however steep their faces.
TEST(ToothCrownCheckTest, TheShareOfANeighboursCrownIsItsAreaCoveredSeenAlongTheAxis)
{
    Mesh mesh;
    mesh.Patch(0, 0, 6);
    Neighbours neighbours;
    neighbours.Add(9, 4, 0, 6);
    for (Mesh* m : { &mesh, &neighbours.crowns.front().second })
        for (WorkingVertexD& v : m->vertices)
            v.vertex.position.z = 0.5 * v.vertex.position.x;
    const ToothCrownCheck::Result result = ToothCrownCheck::CheckCut(mesh.faces, mesh.vertices, kUp, neighbours.List());
    EXPECT_EQ(result.defect, Defect::HoldsNeighbour);
    EXPECT_EQ(result.neighbour, 9);
    EXPECT_NEAR(result.neighbourShare, 12.0 / 36.0, 1e-9);
}

// A place where a contour could not be cut lies on a neighbour's crown when that crown's surface is
// there, seen along the axis and as high.
TEST(ToothCrownCheckTest, APlaceLiesOnTheCrownWhoseSurfaceIsThere)
{
    Neighbours neighbours;
    neighbours.Add(11, 0, 0, 4);
    neighbours.Add(12, 5, 0, 4, 1.0);
    const std::vector<PointD> places = { PointD(2.3, 1.2, 0.1), PointD(6.5, 3.5, 0.9), PointD(6.5, 3.5, 0.1),
        PointD(4.5, 1.0, 0.0), PointD(2.0, 2.0, 0.6) };
    EXPECT_EQ(ToothCrownCheck::CrownsUnder(places, kUp, neighbours.List()), (std::vector<int> { 11, 12, -1, -1, -1 }));
}

// Inside an outline seen along the axis, however high above or below it.
TEST(ToothCrownCheckTest, APlaceIsInsideAnOutlineSeenAlongTheAxis)
{
    const std::vector<PointD> square = { PointD(0, 0, 0), PointD(4, 0, 1), PointD(4, 4, 0), PointD(0, 4, -1) };
    const struct {
        PointD place;
        VectorD axis;
        bool inside;
    } cases[] = { { PointD(2, 2, 5), kUp, true }, { PointD(4.5, 2, 0), kUp, false }, { PointD(-0.1, 3.9, 0), kUp, false },
        // Seen along a tilted axis the place 3 above (5, 2) falls back over the square.
        { PointD(5, 2, 3), VectorD(1, 0, 1), true }, { PointD(5, 2, 3), kUp, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.x << ", " << c.place.y << ", " << c.place.z);
        EXPECT_EQ(ToothCrownCheck::InsideOutline(c.place, square, c.axis), c.inside);
    }
}

// How deep inside an outline a place lies: on its border (as a point of a line two settled contours
// share) no depth at all, outside less than none.
TEST(ToothCrownCheckTest, APlaceLiesAsDeepInsideAnOutlineAsItsNearestSideIsFar)
{
    const std::vector<PointD> square = { PointD(0, 0, 0), PointD(4, 0, 1), PointD(4, 4, 0), PointD(0, 4, -1) };
    const struct {
        PointD place;
        double depth;
    } cases[] = { { PointD(2, 2, 5), 2.0 }, { PointD(3.5, 2, 0), 0.5 }, { PointD(4, 2, 0), 0.0 }, { PointD(0, 0, 3), 0.0 },
        { PointD(4.5, 2, 0), -0.5 }, { PointD(7, 8, 0), -5.0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.x << ", " << c.place.y << ", " << c.place.z);
        EXPECT_NEAR(ToothCrownCheck::DepthInsideOutline(c.place, square, kUp), c.depth, 1e-9);
    }
}

// An edge shared by three faces (a fin standing on the crown) is no closed border either.
TEST(ToothCrownCheckTest, AFinOnTheCrownIsNoClosedBorder)
{
    Mesh mesh;
    mesh.Patch(0, 0, 3);
    mesh.vertices.emplace_back(PointD(1.5, 1.5, 2.0));
    // Over the edge from (1, 1) to (2, 2): corners 5 and 10 of the 4 by 4 grid.
    mesh.Face(5, 10, static_cast<std::uint32_t>(mesh.vertices.size() - 1));
    const ToothCrownCheck::Result result = ToothCrownCheck::CheckCut(mesh.faces, mesh.vertices, kUp, {});
    EXPECT_EQ(result.defect, Defect::Holed);
    EXPECT_EQ(result.overusedEdges, 1);
    EXPECT_NEAR(result.at.x, 1.5, 1e-9);
    EXPECT_NEAR(result.at.y, 1.5, 1e-9);
}

TEST(ToothCrownCheckTest, AClosedToothIsOnePieceWithoutAnOpenEdge)
{
    const struct {
        const char* name;
        std::function<void(Mesh&)> make;
        Defect defect;
        int openEdges;
    } cases[] = {
        { "a closed box", [](Mesh& m) { m.Box(0, 0); }, Defect::None, 0 },
        { "a box with a side left open",
            [](Mesh& m) {
                m.Box(0, 0);
                m.faces.pop_back();
                m.faces.pop_back();
            },
            Defect::NotClosed, 4 },
        { "two boxes",
            [](Mesh& m) {
                m.Box(0, 0);
                m.Box(3, 0);
            },
            Defect::InPieces, 0 },
        { "the crown as cut, not yet closed", [](Mesh& m) { m.Patch(0, 0, 2); }, Defect::NotClosed, 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        c.make(mesh);
        const ToothCrownCheck::Result result = ToothCrownCheck::CheckClosed(mesh.faces, mesh.vertices);
        EXPECT_EQ(result.defect, c.defect);
        EXPECT_EQ(result.openEdges, c.openEdges);
    }
}

} // namespace
