// A crown cut out of a jaw's working mesh along its contour by the contour job's one-pass cut: on a
// flat grid, round the ear of a real mesh, round the crowns of a scan and of a plaster model from
// the picks a user makes; and every crown of a generated jaw with the gingiva that stays.
#include "ContourTestScene.h"
#include "JawClipping.h"
#include "WorkingMeshChecks.h"

#include "zelk/contours/ContourCreationRun.h"
#include "support/JawCrownCutSteps.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include "support/CrownedJaw.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Zelk::Contours::JawCrownCut;
using ContourTest::Scene;
using ContourTest::TestMesh;
using ContourTest::WorkingJaw;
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
constexpr int kTooth = 18;
constexpr int kCrownLabel = kTooth + Zelk::Contours::kCrownLabelOffset;

using LogCapture = ZelkTest::LogFileCapture;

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
    contour->SetToothName(kTooth);
    contour->GetPoints() = std::move(picks);
    scene.contours[kTooth] = contour;
    Zelk::Contours::ContourCreationRun run(&scene);
    return run.Run(kTooth, false, nullptr) ? contour : nullptr;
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

// The one contour cut alone into the whole mesh, seen along the axis, its crown labelled.
JawCrownCut CutAlone(WorkingJaw& w, const ToothContour& contour, const VectorD& axis)
{
    return JawCrownCutSteps::CutAndLabel(w.faces, w.vertices, { { kTooth, &contour } }, axis);
}

// The contour cut whole into one closed run of edges, one chain a segment, each starting where the
// one before ended, bounding a crown of its own (taken, unless its reach past the contour is not
// asked about); the mesh clean around the cut.
void ExpectCrownCut(const WorkingJaw& w, const JawCrownCut& cut, std::size_t points, bool taken = true)
{
    ASSERT_EQ(cut.failedSegment.size(), 1u);
    ASSERT_EQ(cut.failedSegment[0], -1);
    const auto& segments = cut.segments[0];
    ASSERT_EQ(segments.size(), points);
    for (std::size_t g = 0; g < segments.size(); ++g) {
        const auto& chain = segments[g];
        ASSERT_FALSE(chain.empty()) << "segment " << g;
        for (std::size_t k = 0; k + 1 < chain.size(); ++k)
            EXPECT_EQ(chain[k + 1].vertices.first, chain[k].vertices.second) << "segment " << g << " edge " << k;
        const auto& following = segments[(g + 1) % segments.size()];
        ASSERT_FALSE(following.empty());
        EXPECT_EQ(following.front().vertices.first, chain.back().vertices.second) << "segment " << g;
    }
    EXPECT_EQ(BadEdges(w.faces), 0u);
    ASSERT_TRUE(cut.regionsFound);
    EXPECT_NE(cut.regions.crownOf[0], Zelk::Contours::kNoPiece);
    EXPECT_NE(cut.regions.crownOf[0], cut.regions.gum);
    if (taken) {
        EXPECT_EQ(cut.taken, std::vector<int> { kTooth });
    }
}

} // namespace

TEST(CrownCutTest, ACutAlongAContourOnAFlatGridPartsItsPolygon)
{
    // On a plane the cut follows the contour's segments, so the crown has the polygon's area; the
    // mesh stays closed around every cut (no hanging vertex, no new border).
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
        const auto contour = CircleContour(scene, kTooth, 10.13, 10.27, row.radius, row.points, 0.1, row.clockwise);
        WorkingJaw w = ContourTest::ToWorkingJaw(scene.meshes.at(kJaw));
        const std::size_t border = ContourTest::CountEdges(w.faces).border;
        const JawCrownCut cut = CutAlone(w, *contour, VectorD(0, 0, 1));
        ExpectCrownCut(w, cut, contour->GetPoints().size());
        EXPECT_EQ(ContourTest::CountEdges(w.faces).border, border);

        double crown = 0.0, total = 0.0;
        for (const WorkingFace& f : w.faces) {
            total += FaceArea(w.vertices, f);
            if (f.partNumber == kCrownLabel)
                crown += FaceArea(w.vertices, f);
        }
        double polygon = 0.0, perimeter = 0.0;
        const auto& points = contour->GetPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i].position;
            const Point& b = points[(i + 1) % points.size()].position;
            polygon += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
            perimeter += std::hypot(b.x - a.x, b.y - a.y);
        }
        // A point within 0.02 of a grid vertex takes the vertex: the outline moves by less.
        EXPECT_NEAR(crown, std::fabs(polygon), 0.01 * perimeter);
        EXPECT_NEAR(total, 400.0, 1e-9);
    }
}

TEST(CrownCutTest, APatchTheCrownsLoopCutsOffInsideItIsTheCrowns)
{
    // The loop's edges also run round a small patch inside the crown, as a curl of the line cuts
    // one off: the patch borders the crown alone, and left on the jaw it would be a hole in it.
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(40, 0.5);
    const auto outer = CircleContour(scene, kTooth, 10.13, 10.27, 4.0, 16);
    const auto inner = CircleContour(scene, kTooth + 1, 9.63, 10.02, 1.2, 8);
    WorkingJaw w = ContourTest::ToWorkingJaw(scene.meshes.at(kJaw));
    JawCrownCut cut;
    Zelk::Contours::CutContoursIntoJaw(w.faces, w.vertices, { { kTooth, outer.get() }, { kTooth + 1, inner.get() } },
        VectorD(0, 0, 1), cut);
    ASSERT_EQ(cut.failedSegment, (std::vector<int> { -1, -1 }));
    std::size_t outerEdges = 0;
    for (const auto& chain : cut.segments[0])
        outerEdges += chain.size();
    cut.segments[0].insert(cut.segments[0].end(), cut.segments[1].begin(), cut.segments[1].end());
    cut.segments.pop_back();
    cut.failedSegment.pop_back();
    ASSERT_TRUE(Zelk::Contours::LabelJawCrowns(w.faces, w.vertices, { { kTooth, outer.get() } }, VectorD(0, 0, 1), cut));
    EXPECT_EQ(cut.taken, std::vector<int> { kTooth });
    double crown = 0.0;
    std::vector<WorkingFace> crownFaces;
    for (const WorkingFace& f : w.faces)
        if (f.partNumber == kCrownLabel) {
            crown += FaceArea(w.vertices, f);
            crownFaces.push_back(f);
        } else {
            EXPECT_EQ(f.partNumber, 0) << "a face left between the loops";
        }
    // The 16-gon's area, to the 0.02 a point moves to a grid vertex near it along its perimeter.
    EXPECT_NEAR(crown, 0.5 * 16.0 * 16.0 * std::sin(2.0 * M_PI / 16.0), 0.02 * 16.0 * 8.0 * std::sin(M_PI / 16.0));
    EXPECT_EQ(ContourTest::CountEdges(crownFaces).border, outerEdges) << "the crown's one border, round it";
}

TEST(CrownCutTest, TheEarOfTheBunny)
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

    WorkingJaw w = ContourTest::ToWorkingJaw(bunny);
    contour->AnchorPointsToFaces(w.faces, w.vertices, nullptr);
    // Seen down the ear, along y.
    const JawCrownCut cut = CutAlone(w, *contour, VectorD(0, 1, 0));
    ExpectCrownCut(w, cut, contour->GetPoints().size(), false);
    // Two pieces: the ear is the smaller, all of it above the ring.
    EXPECT_EQ(cut.regions.sizes.size(), 2u);
    std::size_t ear = 0;
    for (std::size_t f = 0; f < w.faces.size(); ++f) {
        if (cut.regions.pieceOf[f] != cut.regions.crownOf[0])
            continue;
        ++ear;
        EXPECT_GT(w.vertices[w.faces[f].face.indices[0]].vertex.position.y, 0.33 * 60);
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
    run.log = log.Read();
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

TEST(CrownCutTest, FourteenCrownsOfAGeneratedJaw)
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

TEST(CrownCutTest, ACrownTracedFromItsPicksIsCutOut)
{
    // Every crown of both jaws, each cut from a fresh working mesh, with the picks a user might
    // make: how many, how far out from the crown's rim. The loop must close through every traced
    // point, or the crown stays joined to the jaw.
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
                WorkingJaw w = ContourTest::ToWorkingJaw(mesh);
                contour->AnchorPointsToFaces(w.faces, w.vertices, nullptr);
                ExpectCrownCut(w, CutAlone(w, *contour, VectorD(0, 0, 1)), contour->GetPoints().size());
            }
    }
}

namespace {

// The segmentation job's own steps on tooth 18's contour: turned to run against the tooth's axis,
// anchored, cut into a fresh working mesh of the jaw seen along that axis; the cut must close into
// one loop and leave the crown a piece of its own.
void ExpectCutAlongItsAxis(ToothContour& contour, const TestMesh& mesh)
{
    WorkingJaw w = ContourTest::ToWorkingJaw(mesh);
    contour.OrientByToothAxis(kTooth, nullptr);
    contour.AnchorPointsToFaces(w.faces, w.vertices, nullptr);
    VectorD axis;
    ASSERT_TRUE(contour.GetToothAxisVector(kTooth, axis));
    ExpectCrownCut(w, CutAlone(w, contour, axis), contour.GetPoints().size());
}

} // namespace

TEST(CrownCutTest, ACrownOrientedByItsAxisIsCutOut)
{
    // The segmentation job's own steps: the traced contour turned to run against its tooth's axis,
    // anchored, then cut, whichever way the axis points. Every crown with the usual picks, and
    // lower incisors with picks where the relaxing bunched two points a few hundredths apart: a
    // segment of next to no length.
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

TEST(CrownCutTest, ACrownOfAClosedPlasterModelIsCutOut)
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

TEST(CrownCutTest, AContourStartingOnAStraightRunIsCutOut)
{
    // The upper 11's contour as the program traced it from the window test's picks on the bite
    // cast: it starts on a straight run, its first two segments and its last lie nearly in one
    // line, so that each segment's cut runs close along the one before.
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
