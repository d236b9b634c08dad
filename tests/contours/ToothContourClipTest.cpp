#include "ContourTestScene.h"
#include "JawClipping.h"
#include "WorkingMeshChecks.h"

#include "zelk/contours/ContourCreationRun.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include "support/CrownedJaw.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ContourTest::Scene;
using ContourTest::TestMesh;
using Zelk::Contours::ContourClipPlane;
using Zelk::Contours::CutFace;
using Zelk::Contours::ToothContour;
using Zelk::Geometry::Edge;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

namespace {

constexpr int kJaw = 65536;
constexpr unsigned kNone = static_cast<unsigned>(-1);

// A jaw's working mesh as the job copies it: every face with its normal, vertices in double.
struct Working {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    std::vector<unsigned> candidates;
};

Working ToWorking(const TestMesh& mesh)
{
    Working w;
    w.vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices)
        w.vertices.emplace_back(PointD(v.position));
    w.faces.resize(mesh.faces.size());
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        w.faces[f].face = mesh.faces[f];
        w.candidates.push_back(static_cast<unsigned>(f));
    }
    return w;
}

// Log lines written while it lives.
class LogCapture {
public:
    LogCapture() { Zelk::Utils::SetLogFilePrefix((m_dir.Path() + QStringLiteral("/clip")).toStdWString()); }
    ~LogCapture() { Zelk::Utils::SetLogFilePrefix(std::wstring()); }
    std::string Text() const
    {
        std::ifstream in(QString::fromStdWString(Zelk::Utils::GetLogFileName()).toStdString());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Has(const std::string& text) const { return Text().find(text) != std::string::npos; }

private:
    ZelkTest::TempDir m_dir;
};

// The point of the height field mesh above (x, y), on the face under it.
GeometryObjectPoint PointAbove(const TestMesh& mesh, double x, double y)
{
    GeometryObjectPoint p;
    p.objectType = kJaw;
    p.elementIndex = ContourTest::FindFaceUnder(mesh, static_cast<float>(x), static_cast<float>(y));
    p.position = Point(static_cast<float>(x), static_cast<float>(y), 0.0f);
    if (p.elementIndex < 0)
        return p;
    const auto& f = mesh.faces[static_cast<std::size_t>(p.elementIndex)];
    const Point a = mesh.Position(f.indices[0]), b = mesh.Position(f.indices[1]), c = mesh.Position(f.indices[2]);
    const double det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    const double wa = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / det;
    const double wb = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / det;
    p.position.z = static_cast<float>(wa * a.z + wb * b.z + (1.0 - wa - wb) * c.z);
    return p;
}

// A contour of count points on a circle around (cx, cy), counter-clockwise seen from above.
std::shared_ptr<ToothContour> CircleContour(
    Scene& scene, int tooth, double cx, double cy, double radius, int count, double phase = 0.1, bool clockwise = false)
{
    auto contour = std::make_shared<ToothContour>(&scene);
    contour->SetToothName(static_cast<unsigned>(tooth));
    const TestMesh& mesh = scene.meshes.at(kJaw);
    for (int k = 0; k < count; ++k) {
        const double a = (clockwise ? -1.0 : 1.0) * 2.0 * M_PI * k / count + phase;
        contour->GetPoints().push_back(PointAbove(mesh, cx + radius * std::cos(a), cy + radius * std::sin(a)));
    }
    scene.contours[tooth] = contour;
    return contour;
}

// The contour of tooth 18 traced through the user's picks, as the creation run makes it; null when
// the run fails.
std::shared_ptr<ToothContour> TracedContour(Scene& scene, std::vector<GeometryObjectPoint> picks)
{
    auto contour = std::make_shared<ToothContour>(&scene);
    contour->SetToothName(18);
    contour->GetPoints() = std::move(picks);
    scene.contours[18] = contour;
    Zelk::Contours::ContourCreationRun run(&scene);
    return run.Run(18, false, nullptr) ? contour : nullptr;
}

double FaceArea(const std::vector<WorkingVertexD>& vertices, const WorkingFace& f)
{
    const PointD& a = vertices[f.face.indices[0]].vertex.position;
    const PointD& b = vertices[f.face.indices[1]].vertex.position;
    const PointD& c = vertices[f.face.indices[2]].vertex.position;
    return 0.5 * VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(c.x - a.x, c.y - a.y, c.z - a.z)).Length();
}

// Edges used more than once in one direction or by more than two faces: a clean cut leaves none.
std::size_t BadEdges(const std::vector<WorkingFace>& faces)
{
    const ContourTest::EdgeCounts counts = ContourTest::CountEdges(faces);
    return counts.overused + counts.misoriented;
}

// The loop the records' chains make, checked to be one closed run.
void ExpectClosedLoop(const ToothContour& contour)
{
    const auto& records = contour.GetClipPlanes();
    std::size_t edges = 0;
    for (std::size_t g = 0; g < records.size(); ++g) {
        const auto& chain = records[g].Chain;
        ASSERT_FALSE(chain.empty()) << "record " << g;
        edges += chain.size();
        for (std::size_t k = 0; k + 1 < chain.size(); ++k)
            EXPECT_EQ(chain[k + 1].vertices.first, chain[k].vertices.second) << "record " << g << " edge " << k;
        const auto& following = records[(g + 1) % records.size()].Chain;
        EXPECT_EQ(following.front().vertices.first, chain.back().vertices.second) << "record " << g;
        EXPECT_EQ(records[g].EndVertex, records[(g + 1) % records.size()].StartVertex);
    }
    EXPECT_GE(edges, records.size());
}

} // namespace

TEST(ToothContourClipTest, SegmentSetUp)
{
    // A flat 40 x 40 grid of unit cells facing up.
    const TestMesh grid = ContourTest::MakeGrid(40, 1.0);
    Working w = ToWorking(grid);
    const VectorD up(0, 0, 1);
    const auto makeRecord = [](const PointD& s, const PointD& e, const VectorD& n) {
        ContourClipPlane record;
        record.Points[0] = s;
        record.Points[1] = e;
        record.StartNormal = n;
        record.EndNormal = n;
        return record;
    };

    // Along the surface the avg normal points into it and the plane stands upright on the segment.
    ContourClipPlane record = makeRecord(PointD(20.1, 20.2, 0), PointD(21.1, 20.2, 0), up);
    record.CalculateAvgNormal(w.faces, w.vertices, w.candidates);
    EXPECT_NEAR(record.AvgNormal.z, -1.0, 1e-12);
    record.CreateClipPlane(false);
    EXPECT_NEAR(record.Plane.normal.y, -1.0, 1e-12);
    EXPECT_NEAR(record.Plane.GetDistance(record.Points[0]), 0.0, 1e-12);
    EXPECT_NEAR(record.Plane.GetDistance(record.Points[1]), 0.0, 1e-12);

    // The near faces reach 2.5 lengths around samples i L^2 / 2 from the middle: for a length of 2
    // the farthest sample lies 8 away, so a corner 12.9 along is near and one 13.5 along is not.
    record = makeRecord(PointD(19.6, 20.2, 0), PointD(21.6, 20.2, 0), up);
    record.FindNearestFaces(w.faces, w.vertices, w.candidates, false);
    const auto isNear = [&](double x, double y) {
        const int f = ContourTest::FindFaceUnder(grid, static_cast<float>(x), static_cast<float>(y));
        return std::find(record.NearestFaces.begin(), record.NearestFaces.end(), static_cast<unsigned>(f))
            != record.NearestFaces.end();
    };
    EXPECT_TRUE(isNear(33.4, 20.6));
    EXPECT_FALSE(isNear(34.6, 20.6));
    EXPECT_TRUE(isNear(20.6, 24.1));
    EXPECT_FALSE(isNear(20.6, 26.6));
    EXPECT_TRUE(std::is_sorted(record.NearestFaces.begin(), record.NearestFaces.end()));

    // A removed face comes in only by the backward sweep.
    const int ahead = ContourTest::FindFaceUnder(grid, 30.5f, 20.6f);
    const int behind = ContourTest::FindFaceUnder(grid, 10.5f, 20.6f);
    w.faces[static_cast<std::size_t>(ahead)].removed = true;
    w.faces[static_cast<std::size_t>(behind)].removed = true;
    record.FindNearestFaces(w.faces, w.vertices, w.candidates, false);
    EXPECT_FALSE(isNear(30.5, 20.6));
    EXPECT_TRUE(isNear(10.5, 20.6));
    w.faces[static_cast<std::size_t>(ahead)].removed = false;
    w.faces[static_cast<std::size_t>(behind)].removed = false;

    // A segment of length 0 finds no faces; its avg normal is the ends' mean, or zero.
    record = makeRecord(PointD(5.2, 5.3, 0), PointD(5.2, 5.3, 0), up);
    record.CalculateAvgNormal(w.faces, w.vertices, w.candidates);
    EXPECT_TRUE(record.NearestFaces.empty());
    EXPECT_EQ(record.AvgNormal, up);
    record = makeRecord(PointD(5.2, 5.3, 0), PointD(5.2, 5.3, 0), VectorD());
    record.CalculateAvgNormal(w.faces, w.vertices, w.candidates);
    EXPECT_EQ(record.AvgNormal, VectorD());
    {
        LogCapture log;
        record.CreateClipPlane(false);
        EXPECT_TRUE(log.Has("ERROR: Empty clip plane avg normal"));
    }

    // At a right-angled corner the boundary planes bisect the turn.
    std::vector<ContourClipPlane> ring(3);
    ring[0] = makeRecord(PointD(0, 0, 0), PointD(2, 0, 0), up);
    ring[1] = makeRecord(PointD(2, 0, 0), PointD(2, 2, 0), up);
    ring[2] = makeRecord(PointD(2, 2, 0), PointD(0, 0, 0), up);
    for (unsigned i = 0; i < 3; ++i) {
        ring[i].Previous = (i + 2) % 3;
        ring[i].Next = (i + 1) % 3;
    }
    ring[1].CreateBoundaryPlanes(ring, false);
    EXPECT_NEAR(ring[1].StartPlane.normal.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(ring[1].StartPlane.normal.y, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(ring[1].StartPlane.GetDistance(PointD(2, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(ring[1].EndPlane.GetDistance(PointD(2, 2, 0)), 0.0, 1e-12);
}

TEST(ToothContourClipTest, CutPathOverOneRun)
{
    // Six vertices along x; entry k cuts from vertex k to k + 1, so the entries form runs.
    std::vector<WorkingVertexD> vertices;
    for (int x = 0; x <= 6; ++x)
        vertices.emplace_back(PointD(x, 0, 0));
    const auto entries = [](std::initializer_list<std::pair<unsigned, unsigned>> pairs) {
        std::vector<CutFace> list;
        unsigned face = 0;
        for (const auto& p : pairs) {
            list.emplace_back(face++);
            list.back().From = p.first;
            list.back().To = p.second;
        }
        return list;
    };
    const auto plane = [](double x, double direction) {
        Zelk::Math::PlaneD p;
        p.SetByPointAndNormal(PointD(x, 0, 0), VectorD(direction, 0, 0));
        return p;
    };
    const struct {
        const char* name;
        std::vector<CutFace> entries;
        double start, end, endDirection;
        unsigned previousEntry, nextEntry;
        bool found;
        std::vector<unsigned> path; // entries (From) on the path, in run order
    } rows[] = {
        { "start at the segment's start, end just beyond its end", entries({ { 3, 4 }, { 0, 1 }, { 1, 2 }, { 2, 3 }, { 4, 5 } }),
            1.5, 3.5, 1, kNone, kNone, true, { 1, 2, 3, 4 } },
        { "the longer of two runs, which does not reach the end",
            entries({ { 0, 1 }, { 1, 2 }, { 2, 3 }, { 4, 5 }, { 5, 6 } }), 1.5, 3.5, 1, kNone, kNone, false, {} },
        { "an end before the start", entries({ { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 } }), 3.5, 1.5, -1,
            kNone, kNone, false, {} },
        { "start and end the same entry", entries({ { 0, 1 }, { 1, 2 }, { 2, 3 } }), 1.5, 5.0, 1, kNone, 1, true, { 1 } },
        { "the previous key picks its run", entries({ { 0, 1 }, { 1, 2 }, { 4, 5 }, { 5, 6 } }), 1.5, 4.5, 1, 2, kNone,
            true, { 4, 5 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ContourClipPlane record;
        record.Points[0] = PointD(row.start, 0, 0);
        record.Points[1] = PointD(row.end, 0, 0);
        record.StartPlane = plane(row.start, 1);
        record.EndPlane = plane(row.end, row.endDirection);
        record.CutFaces = row.entries;
        EXPECT_EQ(record.FindCutPath(row.previousEntry, row.nextEntry, vertices), row.found);
        if (!row.found)
            continue;
        std::vector<unsigned> path;
        for (std::size_t k = 0; k < record.CutFaces.size(); ++k) {
            if (k > 0) {
                EXPECT_EQ(record.CutFaces[k].From, record.CutFaces[k - 1].To) << "one run, head to tail";
            }
            if (record.CutFaces[k].OnPath)
                path.push_back(record.CutFaces[k].From);
        }
        EXPECT_EQ(path, row.path);
    }
}

TEST(ToothContourClipTest, ChainsSplitAndOrder)
{
    const auto chain = [](std::initializer_list<std::pair<int, int>> pairs) {
        std::vector<Edge> list;
        for (const auto& p : pairs)
            list.emplace_back(p.first, p.second);
        return list;
    };
    const auto pairs = [](const std::vector<Edge>& list) {
        std::vector<std::pair<int, int>> out;
        for (const Edge& e : list)
            out.emplace_back(e.vertices.first, e.vertices.second);
        return out;
    };
    using Pairs = std::vector<std::pair<int, int>>;

    // Ordering: from the start junction on, stopping at the end junction; pieces that do not join
    // are dropped.
    const struct {
        const char* name;
        std::vector<Edge> chain;
        unsigned start, end;
        Pairs ordered;
    } orders[] = {
        { "shuffled", chain({ { 2, 3 }, { 0, 1 }, { 1, 2 } }), kNone, kNone, { { 0, 1 }, { 1, 2 }, { 2, 3 } } },
        { "two runs keep the seed's", chain({ { 0, 1 }, { 5, 6 }, { 1, 2 }, { 6, 7 } }), kNone, kNone, { { 0, 1 }, { 1, 2 } } },
        { "from the start junction", chain({ { 0, 1 }, { 1, 2 }, { 2, 3 } }), 1, kNone, { { 1, 2 }, { 2, 3 } } },
        { "to the end junction", chain({ { 0, 1 }, { 1, 2 }, { 2, 3 } }), kNone, 2, { { 0, 1 }, { 1, 2 } } },
        { "no edge leaves the start junction", chain({ { 0, 1 }, { 1, 2 } }), 7, kNone, { { 0, 1 }, { 1, 2 } } },
    };
    for (const auto& row : orders) {
        SCOPED_TRACE(row.name);
        ContourClipPlane record;
        record.Chain = row.chain;
        record.StartVertex = row.start;
        record.EndVertex = row.end;
        record.OrderChain();
        EXPECT_EQ(pairs(record.Chain), row.ordered);
    }

    // A chain edge crossed by a neighbour's cut becomes two edges meeting at the new vertex.
    std::vector<ContourClipPlane> records(3);
    for (unsigned i = 0; i < 3; ++i) {
        records[i].Previous = (i + 2) % 3;
        records[i].Next = (i + 1) % 3;
    }
    records[1].Chain = chain({ { 0, 1 }, { 1, 2 }, { 2, 3 } });
    EXPECT_TRUE(records[1].SplitChainEdge(records, 0, true, 0, 2, 1, 9));
    EXPECT_EQ(pairs(records[1].Chain), (Pairs { { 0, 1 }, { 1, 9 }, { 9, 2 }, { 2, 3 } }));
    EXPECT_TRUE(records[1].HasChainEdge(9, 1));
    EXPECT_FALSE(records[1].HasChainEdge(1, 2));
    EXPECT_FALSE(records[1].SplitChainEdge(records, 0, true, 0, 5, 6, 10));
}

TEST(ToothContourClipTest, APathFaceSplitsIntoItsPartsAboveAndBelow)
{
    // One face P Q R, counter-clockwise, cut by the plane y = 1 (above: y >= 1).
    const struct {
        const char* name;
        PointD corners[3];
        std::size_t above, below;
    } rows[] = {
        { "one corner above", { PointD(0, 0, 0), PointD(2, 0, 0), PointD(1, 2, 0) }, 1, 2 },
        { "two corners above", { PointD(2, 2, 0), PointD(0, 2, 0), PointD(1, 0, 0) }, 2, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<WorkingVertexD> vertices;
        for (const PointD& p : row.corners)
            vertices.emplace_back(p);
        std::vector<WorkingFace> faces(1);
        faces[0].face.indices[0] = 0;
        faces[0].face.indices[1] = 1;
        faces[0].face.indices[2] = 2;
        faces[0].partNumber = 3;
        std::vector<unsigned> candidates { 0 };
        std::vector<ContourClipPlane> records(1);
        records[0].Previous = records[0].Next = 0;
        ContourClipPlane& record = records[0];
        record.Plane.SetByPointAndNormal(PointD(0, 1, 0), VectorD(0, 1, 0));
        record.CutFaces.emplace_back(0u);
        record.CutFaces.back().OnPath = true;
        record.ClipFaces(faces, vertices, candidates, records);
        ASSERT_EQ(faces.size(), 4u);
        EXPECT_TRUE(faces[0].removed);
        EXPECT_EQ(vertices.size(), 5u);
        std::size_t above = 0, below = 0;
        double area = 0.0;
        for (std::size_t f = 1; f < faces.size(); ++f) {
            EXPECT_EQ(faces[f].partNumber, 3);
            EXPECT_EQ(faces[f].face.flags, 1);
            double y = 0;
            for (auto v : faces[f].face.indices)
                y += vertices[v].vertex.position.y / 3;
            (y > 1.0 ? above : below) += 1;
            area += FaceArea(vertices, faces[f]);
        }
        EXPECT_EQ(above, row.above);
        EXPECT_EQ(below, row.below);
        EXPECT_NEAR(area, 2.0, 1e-12);
        EXPECT_EQ(candidates.size(), 4u);
        // The cut edge runs along the winding of the part below, here toward -x.
        ASSERT_EQ(record.Chain.size(), 1u);
        const PointD& from = vertices[static_cast<std::size_t>(record.Chain[0].vertices.first)].vertex.position;
        const PointD& to = vertices[static_cast<std::size_t>(record.Chain[0].vertices.second)].vertex.position;
        EXPECT_NEAR(from.y, 1.0, 1e-12);
        EXPECT_NEAR(to.y, 1.0, 1e-12);
        EXPECT_LT(to.x, from.x);
    }
}

TEST(ToothContourClipTest, ClipAlongAContourOnAFlatGrid)
{
    // On a plane the cut follows the contour's segments exactly, so the piece inside has the
    // polygon's area; the mesh stays closed around every cut (no hanging vertex).
    const struct {
        const char* name;
        int points;
        double radius;
        bool clockwise;
    } rows[] = {
        { "octagon", 8, 4.0, false },
        { "24 points", 24, 4.0, false },
        { "clockwise", 16, 3.5, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        scene.meshes[kJaw] = ContourTest::MakeGrid(40, 0.5);
        const auto contour = CircleContour(scene, 3, 10.13, 10.27, row.radius, row.points, 0.1, row.clockwise);
        Working w = ToWorking(scene.meshes.at(kJaw));
        const std::size_t border = ContourTest::CountEdges(w.faces).border;
        LogCapture log;
        ASSERT_TRUE(contour->ClipToothByToothContour(w.faces, w.vertices, w.candidates));
        EXPECT_FALSE(log.Has("Not continues"));
        ExpectClosedLoop(*contour);
        EXPECT_EQ(BadEdges(w.faces), 0u);
        EXPECT_EQ(ContourTest::CountEdges(w.faces).border, border);

        ToothContour::RemoveDeletedFaces(w.faces);
        ASSERT_TRUE(contour->FindClipedTeeth(w.faces, w.vertices, 14));
        double crown = 0.0, total = 0.0;
        for (const WorkingFace& f : w.faces) {
            total += FaceArea(w.vertices, f);
            if (f.partNumber == 14)
                crown += FaceArea(w.vertices, f);
        }
        double polygon = 0.0;
        const auto& points = contour->GetPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i].position;
            const Point& b = points[(i + 1) % points.size()].position;
            polygon += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
        }
        EXPECT_NEAR(crown, std::fabs(polygon), 1e-6);
        EXPECT_NEAR(total, 400.0, 1e-9);
    }
}

TEST(ToothContourClipTest, ClipsThatCannotBeMade)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(10, 1.0);
    Working w = ToWorking(scene.meshes.at(kJaw));
    {
        // No points: nothing to do.
        ToothContour contour(&scene);
        EXPECT_FALSE(contour.ClipToothByToothContour(w.faces, w.vertices, w.candidates));
    }
    {
        // Another object's type.
        LogCapture log;
        ToothContour contour(&scene);
        contour.GetPoints().push_back(PointAbove(scene.meshes.at(kJaw), 3.3, 4.4));
        contour.GetPoints().back().objectType = 7;
        EXPECT_FALSE(contour.ClipToothByToothContour(w.faces, w.vertices, w.candidates));
        EXPECT_TRUE(log.Has("ToothContour::ClipToothByToothContour object not found"));
    }
    {
        // One point: a segment of length 0 finds no faces at any of the 35 turns.
        LogCapture log;
        ToothContour contour(&scene);
        contour.GetPoints().push_back(PointAbove(scene.meshes.at(kJaw), 3.3, 4.4));
        const std::size_t vertexCount = w.vertices.size();
        EXPECT_FALSE(contour.ClipToothByToothContour(w.faces, w.vertices, w.candidates));
        EXPECT_TRUE(log.Has("TestClip nearest faces not found"));
        EXPECT_TRUE(log.Has("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = 35"));
        EXPECT_EQ(contour.GetClipPlanes().size(), 1u);
        EXPECT_EQ(w.vertices.size(), vertexCount);
    }
}

TEST(ToothContourClipTest, TheEarOfTheBunny)
{
    const QString archive = QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz");
    if (!QFile::exists(archive))
        GTEST_SKIP() << "libcgal-demo's data is not installed";
    QTemporaryDir dir;
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"),
                  { QStringLiteral("-xzf"), archive, QStringLiteral("-C"), dir.path(), QStringLiteral("data/meshes/bunny00.off") }),
        0);
    Scene scene;
    ASSERT_TRUE(ContourTest::ReadOff(dir.filePath(QStringLiteral("data/meshes/bunny00.off")).toStdString(),
        scene.meshes[kJaw], 60.0));
    const TestMesh& bunny = scene.meshes.at(kJaw);
    // The ear that rises to the top, ringed just above where it meets the head, then traced.
    const auto picks = ContourTest::PickRing(
        bunny, kJaw, 5, 0.36 * 60, 0.004 * 60, [](const Point& p) { return p.x > -0.25f * 60; }, 1);
    ASSERT_EQ(picks.size(), 5u);
    const auto contour = TracedContour(scene, picks);
    ASSERT_NE(contour, nullptr);

    Working w = ToWorking(bunny);
    contour->AnchorPointsToFaces(w.faces, w.vertices, nullptr);
    contour->SelectFacesNearTooth(w.faces, w.vertices, w.candidates, 18, false);
    ASSERT_FALSE(w.candidates.empty());
    LogCapture log;
    ASSERT_TRUE(contour->ClipToothByToothContour(w.faces, w.vertices, w.candidates));
    EXPECT_FALSE(log.Has("Not continues")) << log.Text();
    ExpectClosedLoop(*contour);
    EXPECT_EQ(BadEdges(w.faces), 0u);
    ToothContour::RemoveDeletedFaces(w.faces);
    ASSERT_TRUE(contour->FindClipedTeeth(w.faces, w.vertices, 29));
    // Two pieces: the ear is the smaller, all of it above the ring.
    std::size_t ear = 0;
    for (const WorkingFace& f : w.faces) {
        EXPECT_TRUE(f.partNumber == 0 || f.partNumber == 29);
        if (f.partNumber != 29)
            continue;
        ++ear;
        EXPECT_GT(w.vertices[f.face.indices[0]].vertex.position.y, 0.33 * 60);
    }
    EXPECT_GT(ear, 1000u);
    EXPECT_LT(ear, w.faces.size() / 4);
}

namespace {

struct ArchRun {
    ContourTest::WorkingJaw jaw;
    std::map<int, double> crownAreas; // by label
    ContourTest::WorkingJaw afterGaps;
    bool clipped = false;
    std::string log;
};

ArchRun SegmentArch(const ContourTest::Jaw& jaw)
{
    ArchRun run;
    Scene scene;
    ContourTest::AddArchContours(scene, jaw);
    run.jaw = ContourTest::ToWorkingJaw(jaw.mesh);
    ContourTest::JawClipping clipping(scene, run.jaw);
    LogCapture log;
    run.clipped = clipping.ClipCrowns();
    run.log = log.Text();
    if (!run.clipped)
        return run;
    for (const WorkingFace& f : run.jaw.faces)
        if (f.partNumber != 0)
            run.crownAreas[f.partNumber] += FaceArea(run.jaw.vertices, f);
    clipping.CloseContactGaps();
    run.afterGaps = run.jaw;
    clipping.FillHoles();
    return run;
}

} // namespace

TEST(ToothContourClipTest, FourteenCrownsOfAGeneratedJaw)
{
    const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(14, 0.3);
    ASSERT_EQ(jaw.crownCentres.size(), 14u);
    // The generated crowns: the mesh inside each neck line.
    std::map<int, double> generated;
    for (const auto& f : jaw.mesh.faces) {
        Point centroid(0, 0, 0);
        for (auto v : f.indices)
            centroid = Point(centroid.x + jaw.mesh.Position(v).x / 3, centroid.y + jaw.mesh.Position(v).y / 3, 0);
        for (std::size_t c = 0; c < jaw.crownCentres.size(); ++c) {
            if (std::hypot(centroid.x - jaw.crownCentres[c].x, centroid.y - jaw.crownCentres[c].y) >= jaw.neckRadius)
                continue;
            const auto& a = jaw.mesh.Position(f.indices[0]);
            const auto& b = jaw.mesh.Position(f.indices[1]);
            const auto& d = jaw.mesh.Position(f.indices[2]);
            generated[ContourTest::ArchTooth(static_cast<int>(c)) + 11] += 0.5
                * VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(d.x - a.x, d.y - a.y, d.z - a.z)).Length();
        }
    }

    const ArchRun run = SegmentArch(jaw);
    ASSERT_TRUE(run.clipped) << run.log;
    EXPECT_EQ(run.log.find("Not continues"), std::string::npos) << run.log;
    ASSERT_EQ(run.crownAreas.size(), 14u);
    for (const auto& [label, area] : run.crownAreas) {
        ASSERT_EQ(generated.count(label), 1u) << label;
        EXPECT_NEAR(area, generated.at(label), 0.03 * generated.at(label)) << "tooth " << label - 11;
    }

    // Before the fill the gingiva is open at the sockets; afterwards nothing is open and every
    // edge has one face on each side.
    EXPECT_GT(ContourTest::CountEdges(run.afterGaps.faces).border, 0u);
    EXPECT_EQ(ContourTest::CountEdges(run.jaw.faces).border, 0u);
    EXPECT_EQ(BadEdges(run.jaw.faces), 0u);
    for (const WorkingFace& f : run.jaw.faces)
        EXPECT_EQ(f.partNumber, 0);

    // The same input, the same gingiva.
    const ArchRun again = SegmentArch(jaw);
    ASSERT_EQ(again.jaw.faces.size(), run.jaw.faces.size());
    ASSERT_EQ(again.jaw.vertices.size(), run.jaw.vertices.size());
    for (std::size_t v = 0; v < run.jaw.vertices.size(); ++v)
        ASSERT_EQ(again.jaw.vertices[v].vertex.position, run.jaw.vertices[v].vertex.position) << v;
    for (std::size_t f = 0; f < run.jaw.faces.size(); ++f)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(again.jaw.faces[f].face.indices[k], run.jaw.faces[f].face.indices[k]) << f;
}

namespace {

// The jaw of the window tests as the contour code gets it: a scan surface, or a plaster model.
TestMesh CrownedJawMesh(bool upper, const CrownedJaw::Cast& cast = CrownedJaw::kScan)
{
    TestMesh mesh;
    const CrownedJaw::Body body = CrownedJaw::MakeBody(upper, cast);
    for (const Point& p : body.points)
        mesh.AddVertex(p.x, p.y, p.z);
    for (std::size_t k = 0; k < body.triangles.size(); k += 3)
        mesh.AddFace(body.triangles[k], body.triangles[k + 1], body.triangles[k + 2]);
    return mesh;
}

// Picks round a crown's foot as a user clicks them, out times as far from its centre as its rim: on
// the face under each place.
std::vector<GeometryObjectPoint> PicksAroundCrown(
    const TestMesh& mesh, bool upper, int fdi, int count, double out = 1.1, const CrownedJaw::Cast& cast = CrownedJaw::kScan)
{
    std::vector<GeometryObjectPoint> picks;
    for (int k = 0; k < count; ++k) {
        const Point at = CrownedJaw::CrownFoot(upper, fdi, 2.0 * CrownedJaw::kPi * k / count, out, cast);
        const int f = ContourTest::FindFaceUnder(mesh, at.x, at.y);
        if (f < 0)
            continue;
        GeometryObjectPoint p(at.x, at.y, at.z);
        p.objectType = kJaw;
        p.elementIndex = f;
        const auto& face = mesh.faces[static_cast<std::size_t>(f)];
        const Point a0 = mesh.Position(face.indices[0]);
        const Zelk::Math::Vector& n = face.normal;
        p.position.z = a0.z - (n.x * (at.x - a0.x) + n.y * (at.y - a0.y)) / n.z;
        picks.push_back(p);
    }
    return picks;
}

} // namespace

TEST(ToothContourClipTest, ACrownTracedFromItsPicksIsCutOut)
{
    // Every crown of both jaws, each cut from a fresh working mesh, with the picks a user might
    // make: how many, how far out from the crown's rim. A cut must split every face beside its split
    // edges, or the next segment's run stops at the hanging vertex short of its end; and a later cut
    // across an earlier segment's chain must split that chain, or the loop has a gap and the crown
    // stays joined to the jaw.
    const struct {
        int picks;
        double out;
    } rows[] = { { 8, 1.1 }, { 10, 1.1 }, { 12, 1.05 } };
    for (const bool upper : { true, false }) {
        Scene scene;
        scene.meshes[kJaw] = CrownedJawMesh(upper);
        const TestMesh& mesh = scene.meshes.at(kJaw);
        for (const auto& row : rows)
            for (const int fdi : CrownedJaw::ArchOrder(upper)) {
                SCOPED_TRACE("tooth " + std::to_string(fdi) + ", " + std::to_string(row.picks) + " picks "
                    + std::to_string(row.out) + " out");
                const auto picks = PicksAroundCrown(mesh, upper, fdi, row.picks, row.out);
                ASSERT_EQ(picks.size(), static_cast<std::size_t>(row.picks));
                const auto contour = TracedContour(scene, picks);
                ASSERT_NE(contour, nullptr);
                for (const auto& p : contour->GetPoints())
                    ASSERT_LT(ContourTest::DistanceToMesh(mesh, p.position), 1e-4);
                Working w = ToWorking(mesh);
                contour->AnchorPointsToFaces(w.faces, w.vertices, nullptr);
                contour->SelectFacesNearTooth(w.faces, w.vertices, w.candidates, 18, false);
                ASSERT_FALSE(w.candidates.empty());
                LogCapture log;
                if (!contour->ClipToothByToothContour(w.faces, w.vertices, w.candidates)) {
                    ADD_FAILURE() << log.Text();
                    continue;
                }
                EXPECT_FALSE(log.Has("Not continues")) << log.Text();
                ExpectClosedLoop(*contour);
                EXPECT_EQ(BadEdges(w.faces), 0u);
                ToothContour::RemoveDeletedFaces(w.faces);
                EXPECT_TRUE(contour->FindClipedTeeth(w.faces, w.vertices, 29));
            }
    }
}

namespace {

// The segmentation job's own steps on tooth 18's contour: turned to run against the tooth's axis,
// anchored, clipped out of a fresh working mesh of the jaw; the cut must close into one loop and
// leave the crown a piece of its own.
void ExpectCutAlongItsAxis(ToothContour& contour, const TestMesh& mesh)
{
    Working w = ToWorking(mesh);
    contour.OrientByToothAxis(18, nullptr);
    contour.AnchorPointsToFaces(w.faces, w.vertices, nullptr);
    contour.SelectFacesNearTooth(w.faces, w.vertices, w.candidates, 18, false);
    LogCapture log;
    if (!contour.ClipToothByToothContour(w.faces, w.vertices, w.candidates)) {
        ADD_FAILURE() << log.Text();
        return;
    }
    ExpectClosedLoop(contour);
    EXPECT_EQ(BadEdges(w.faces), 0u);
    ToothContour::RemoveDeletedFaces(w.faces);
    EXPECT_TRUE(contour.FindClipedTeeth(w.faces, w.vertices, 29));
}

} // namespace

TEST(ToothContourClipTest, ACrownOrientedByItsAxisIsCutOut)
{
    // The segmentation job's own steps: the traced contour turned to run against its tooth's axis,
    // anchored, then clipped. Every crown with the usual picks, and lower incisors with picks where
    // the relaxing bunched two points a few hundredths apart: that segment's faces were looked for
    // within a reach of its length, found too few or none, and every turn of its plane failed.
    struct Row {
        bool upper;
        int fdi; // 0: every crown of the jaw
        int picks;
        double out;
    };
    const Row rows[] = { { true, 0, 8, 1.1 }, { false, 0, 8, 1.1 }, { false, 41, 7, 1.0 }, { false, 31, 7, 1.0 },
        { false, 42, 8, 1.0 }, { false, 42, 9, 1.3 } };
    for (const Row& row : rows) {
        Scene scene;
        scene.meshes[kJaw] = CrownedJawMesh(row.upper);
        const TestMesh& mesh = scene.meshes.at(kJaw);
        const std::vector<int> teeth = row.fdi ? std::vector<int>{ row.fdi } : CrownedJaw::ArchOrder(row.upper);
        for (const bool axisUp : { true, false })
            for (const int fdi : teeth) {
                SCOPED_TRACE("tooth " + std::to_string(fdi) + ", " + std::to_string(row.picks) + " picks "
                    + std::to_string(row.out) + " out" + (axisUp ? ", axis up" : ", axis down"));
                const auto picks = PicksAroundCrown(mesh, row.upper, fdi, row.picks, row.out);
                ASSERT_EQ(picks.size(), static_cast<std::size_t>(row.picks));
                const Point foot = CrownedJaw::CrownFoot(row.upper, fdi, 0.0, 0.0);
                scene.toothAxes[18] = { foot, Point(foot.x, foot.y, foot.z + (axisUp ? 10.0f : -10.0f)) };
                const auto contour = TracedContour(scene, picks);
                ASSERT_NE(contour, nullptr);
                ExpectCutAlongItsAxis(*contour, mesh);
            }
    }
}

TEST(ToothContourClipTest, ACrownOfAClosedPlasterModelIsCutOut)
{
    // The jaws of a bite cast, closed bodies on their bases, picked round as the window test picks
    // them: eight picks at the crown's foot, the buccal one a little further out where the crown
    // hides the foot from the eye. The base and the walls lie within the faces taken near the
    // crown; the cut must stay on the crown's foot.
    struct Row {
        bool upper;
        int fdi;
    };
    for (const Row& row : { Row { true, 11 }, Row { true, 16 }, Row { false, 41 } }) {
        Scene scene;
        scene.meshes[kJaw] = CrownedJawMesh(row.upper, CrownedJaw::kBite);
        const TestMesh& mesh = scene.meshes.at(kJaw);
        for (const bool axisUp : { true, false }) {
            SCOPED_TRACE("tooth " + std::to_string(row.fdi) + (axisUp ? ", axis up" : ", axis down"));
            auto picks = PicksAroundCrown(mesh, row.upper, row.fdi, 8, 1.1, CrownedJaw::kBite);
            ASSERT_EQ(picks.size(), 8u);
            picks[2] = PicksAroundCrown(mesh, row.upper, row.fdi, 8, 1.15, CrownedJaw::kBite)[2];
            const Point foot = CrownedJaw::CrownFoot(row.upper, row.fdi, 0.0, 0.0, CrownedJaw::kBite);
            scene.toothAxes[18] = { foot, Point(foot.x, foot.y, foot.z + (axisUp ? 10.0f : -10.0f)) };
            const auto contour = TracedContour(scene, picks);
            ASSERT_NE(contour, nullptr);
            ExpectCutAlongItsAxis(*contour, mesh);
        }
    }
}

TEST(ToothContourClipTest, AContourStartingOnAStraightRunIsCutOut)
{
    // The upper 11's contour as the program traced it from the window test's picks on the bite
    // cast: it starts on a straight run, its first two segments and its last lie nearly in one
    // plane. The second segment's cut runs along the first one's chain and crosses it more than
    // once; taken at the first crossing met, far back, it left the first chain a stub that the last
    // segment could not cross at any turn, and the crown was not cut out.
    const Point traced[] = {
        { -0.33231771, 20.1760864, 15.103219 }, { -0.385217279, 20.737112, 15.1570616 }, { -0.438414395, 21.291399, 15.2629547 },
        { -0.489037424, 21.875164, 15.3607206 }, { -0.502569795, 22.6455898, 15.6276207 }, { -0.818692863, 23.3504734, 15.879324 },
        { -1.15121675, 23.6975441, 15.9868431 }, { -1.45229697, 23.9619751, 15.8138657 }, { -1.77890491, 24.1628952, 15.5631514 },
        { -2.45015574, 24.4826622, 16.5107441 }, { -3.17305017, 24.5106812, 16.5416775 }, { -3.82455993, 24.5521431, 16.5802422 },
        { -4.40370035, 24.5925159, 16.5869675 }, { -4.92067194, 24.5522766, 16.6270103 }, { -5.44066525, 24.4578266, 16.5613632 },
        { -5.99504089, 24.3544121, 16.4666576 }, { -6.63601589, 24.2539711, 16.486248 }, { -7.18341827, 24.0062771, 16.5511837 },
        { -7.71543741, 23.8559608, 16.5324688 }, { -8.23749352, 23.7281265, 16.5247574 }, { -8.96532631, 23.1961784, 16.2140541 },
        { -9.35124111, 22.8345642, 16.270092 }, { -9.57503796, 22.2787533, 16.0637436 }, { -9.70137119, 21.8098278, 15.8839321 },
        { -9.61130905, 21.2838116, 15.668045 }, { -9.45542717, 20.6836185, 15.4423285 }, { -9.29254723, 20.0338802, 15.2507477 },
        { -9.11500835, 19.4467239, 15.1420298 }, { -8.91518402, 18.7849693, 15.103219 }, { -8.77832508, 18.1102638, 15.1579285 },
        { -8.64916897, 17.4407291, 15.2977095 }, { -8.51892376, 16.7962055, 15.4994287 }, { -8.20712662, 16.1673679, 15.7602987 },
        { -7.82321453, 15.5676384, 16.0456829 }, { -7.42339516, 15.2537489, 16.2173882 }, { -6.97794199, 14.9769087, 16.2981014 },
        { -6.46820498, 14.828392, 16.4026203 }, { -5.82727146, 14.8474998, 16.5223465 }, { -5.16742849, 14.7984428, 16.5089302 },
        { -4.44256687, 14.8678408, 16.4462109 }, { -3.74873495, 14.9663706, 16.4300938 }, { -3.12161398, 15.0283766, 16.480854 },
        { -2.56325316, 15.3306284, 16.5115738 }, { -1.99311757, 15.4588003, 16.3675613 }, { -1.53992712, 15.4953127, 16.2918148 },
        { -1.10793316, 15.8713207, 16.1627064 }, { -0.793270171, 16.251297, 15.9143085 }, { -0.512244344, 16.6729183, 15.6309223 },
        { -0.461578697, 17.2368298, 15.3533792 }, { -0.433076888, 17.9082375, 15.4741335 }, { -0.390390784, 18.6016426, 15.2898216 },
        { -0.346744895, 19.1204739, 15.1764507 }, { -0.337752879, 19.6466084, 15.1154842 },
    };
    Scene scene;
    scene.meshes[kJaw] = CrownedJawMesh(true, CrownedJaw::kBite);
    scene.toothAxes[18] = { Point(-4.659f, 19.827f, 15.946f), Point(-3.578f, 19.292f, 6.019f) };
    auto contour = std::make_shared<ToothContour>(&scene);
    contour->SetToothName(18);
    for (const Point& at : traced) {
        GeometryObjectPoint p(at.x, at.y, at.z);
        p.objectType = kJaw;
        contour->GetPoints().push_back(p);
    }
    scene.contours[18] = contour;
    ExpectCutAlongItsAxis(*contour, scene.meshes.at(kJaw));
    EXPECT_EQ(contour->GetPoints().size(), std::size(traced)) << "every point lies on the jaw";
}
