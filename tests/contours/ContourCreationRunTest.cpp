#include "zelk/contours/ContourCreationRun.h"

#include "ContourTestScene.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ContourCreationRun;
using Zelk::Contours::ToothContour;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

constexpr int kJaw = 65536;
constexpr int kTooth = 18;

GeometryObjectPoint PickVertex(const ContourTest::TestMesh& mesh, unsigned v)
{
    return ContourTest::PickVertex(mesh, kJaw, v);
}

std::vector<GeometryObjectPoint> PickRing(const ContourTest::TestMesh& mesh, int count, double height, double tolerance,
    const std::function<bool(const Point&)>& accept, int heightAxis)
{
    return ContourTest::PickRing(mesh, kJaw, count, height, tolerance, accept, heightAxis);
}

// Closed, dense, on the surface and finished.
void ExpectTraced(const ToothContour& contour, const ContourTest::TestMesh& mesh, double maxGap)
{
    const auto& points = contour.GetPoints();
    EXPECT_TRUE(contour.IsFinished());
    ASSERT_GT(points.size(), 20u);
    double worst = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float gap = points[i].position.Distance(points[(i + 1) % points.size()].position);
        worst = std::max(worst, static_cast<double>(gap));
        EXPECT_GE(points[i].elementIndex, 0);
        EXPECT_EQ(points[i].objectType, kJaw);
    }
    // Closed: the last point is as near the first as neighbours are to each other.
    EXPECT_LT(worst, maxGap);
    for (const auto& p : points)
        ASSERT_LT(ContourTest::DistanceToMesh(mesh, p.position), 1e-4);
}

std::vector<GeometryObjectPoint> CrownPicks(const ContourTest::Jaw& jaw, int crown, int count, float radius)
{
    std::vector<GeometryObjectPoint> picks;
    const Point& c = jaw.crownCentres[static_cast<std::size_t>(crown)];
    for (int k = 0; k < count; ++k) {
        const double a = 2 * M_PI * k / count + 0.3;
        const float x = c.x + radius * static_cast<float>(std::cos(a));
        const float y = c.y + radius * static_cast<float>(std::sin(a));
        unsigned best = 0;
        float bestDistance = 1e30f;
        for (unsigned v = 0; v < jaw.mesh.vertices.size(); ++v) {
            const Point& p = jaw.mesh.vertices[v].position;
            const float d = std::hypot(p.x - x, p.y - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = v;
            }
        }
        picks.push_back(PickVertex(jaw.mesh, best));
    }
    return picks;
}

struct RunFixture : ::testing::Test {
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

std::shared_ptr<ToothContour> AddContour(Scene& scene, const std::vector<GeometryObjectPoint>& picks)
{
    auto contour = std::make_shared<ToothContour>(&scene);
    contour->SetToothName(kTooth);
    contour->GetPoints() = picks;
    scene.contours[kTooth] = contour;
    return contour;
}

} // namespace

TEST_F(RunFixture, ACrownOfTheJawIsTracedAlongItsNeck)
{
    const ContourTest::Jaw jaw = ContourTest::MakeJaw();
    Scene scene;
    scene.meshes[kJaw] = jaw.mesh;
    const auto picks = CrownPicks(jaw, 2, 5, jaw.neckRadius + 0.3f);
    const auto contour = AddContour(scene, picks);
    auto* set = new HistorySet;
    ContourCreationRun run(&scene);
    ASSERT_TRUE(run.Run(kTooth, false, set));
    ExpectTraced(*contour, scene.meshes.at(kJaw), 1.2);
    // Around the crown near its neck line.
    const Point& centre = jaw.crownCentres[2];
    for (const auto& p : contour->GetPoints()) {
        const float r = std::hypot(p.position.x - centre.x, p.position.y - centre.y);
        EXPECT_GT(r, jaw.neckRadius - 1.0f);
        EXPECT_LT(r, jaw.neckRadius + 1.5f);
    }
    EXPECT_EQ(scene.pickToolResets, 1);
    EXPECT_EQ(scene.axisUpdates, 1);
    // The axis points inward, into the jaw, from the middle of the contour.
    EXPECT_LT(scene.axis[1].z, scene.axis[0].z);

    // The same input gives the same contour.
    Scene again;
    again.meshes[kJaw] = jaw.mesh;
    const auto second = AddContour(again, picks);
    ContourCreationRun secondRun(&again);
    ASSERT_TRUE(secondRun.Run(kTooth, false, nullptr));
    ASSERT_EQ(second->GetPoints().size(), contour->GetPoints().size());
    for (std::size_t i = 0; i < second->GetPoints().size(); ++i)
        EXPECT_EQ(second->GetPoints()[i].position, contour->GetPoints()[i].position);

    // The run is one step: undo gives back the picks and the unfinished flag, redo the contour.
    const std::vector<GeometryObjectPoint> traced = contour->GetPoints();
    HistoryManager::Instance().AddHistorySet(set);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(contour->GetPoints().size(), picks.size());
    for (std::size_t i = 0; i < picks.size(); ++i)
        EXPECT_EQ(contour->GetPoints()[i].position, picks[i].position);
    EXPECT_FALSE(contour->IsFinished());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(contour->GetPoints().size(), traced.size());
    EXPECT_EQ(contour->GetPoints().back().position, traced.back().position);
    EXPECT_TRUE(contour->IsFinished());
}

// The line traced round a crown's neck keeps to its foot: the path search walks the gum's corners
// along it, and the rounding after it must not lift the line up the steep wall above, where any
// move across the foot is a climb (the cut would leave the gum hanging down the crown in slivers).
TEST_F(RunFixture, TheLineRoundANeckStaysAtItsFootThroughTheRounding)
{
    const ContourTest::Jaw jaw = ContourTest::MakeJaw();
    struct Row {
        int crown, clicks;
        float out;
    };
    const Row rows[] = { { 2, 5, 0.3f }, { 2, 12, 0.0f }, { 1, 8, 0.3f }, { 4, 6, 0.5f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "crown " << row.crown << ", " << row.clicks << " clicks " << row.out << " mm out");
        Scene scene;
        scene.meshes[kJaw] = jaw.mesh;
        const auto contour = AddContour(scene, CrownPicks(jaw, row.crown, row.clicks, jaw.neckRadius + row.out));
        ContourCreationRun run(&scene);
        ASSERT_TRUE(run.Run(kTooth, false, nullptr));
        // Every point within a quarter millimetre of the gum where it stands (the wall rises 4 mm
        // over the neck's 3.5 mm radius; the rounding lifted the line 0.26-0.43 mm up it).
        double top = 0.0;
        for (const GeometryObjectPoint& p : contour->GetPoints())
            top = std::max(top, p.position.z - jaw.gum(p.position.x, p.position.y));
        EXPECT_LT(top, 0.25);
    }
}

// A contour along a crown's neck with most of its points on the steep faces of the crease and the
// rest on the gum: the steep faces' normals point across the axis and do not cancel, but the axis
// stays straight into the jaw, along the loop's own normal.
TEST_F(RunFixture, TheAxisOfAContourOnTheSteepNeckRunsStraightIntoTheJaw)
{
    const ContourTest::Jaw jaw = ContourTest::MakeJaw();
    Scene scene;
    scene.meshes[kJaw] = jaw.mesh;
    const auto& mesh = scene.meshes.at(kJaw);
    const Point& centre = jaw.crownCentres[2];
    ToothContour contour(&scene);
    int steep = 0;
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * M_PI * k / 24;
        const float r = k < 16 ? jaw.neckRadius - 0.05f : jaw.neckRadius + 0.1f;
        const float x = centre.x + r * static_cast<float>(std::cos(a)), y = centre.y + r * static_cast<float>(std::sin(a));
        const int f = ContourTest::FindFaceUnder(mesh, x, y);
        ASSERT_GE(f, 0);
        const auto& face = mesh.faces[static_cast<std::size_t>(f)];
        // On the face: its plane's height at (x, y), or the foot of a steep face, where the crease is.
        const auto& p0 = mesh.vertices[face.indices[0]].position;
        float z = p0.z - (face.normal.x * (x - p0.x) + face.normal.y * (y - p0.y)) / face.normal.z;
        if (std::fabs(face.normal.z) < 0.7f) {
            ++steep;
            z = std::min({ p0.z, mesh.vertices[face.indices[1]].position.z, mesh.vertices[face.indices[2]].position.z });
        }
        GeometryObjectPoint p(x, y, z);
        p.objectType = kJaw;
        p.elementIndex = f;
        contour.GetPoints().push_back(p);
    }
    ASSERT_GE(steep, 8) << "most points lie on the steep faces of the neck";
    ASSERT_TRUE(contour.UpdateBracketAxisFromContour(kTooth, nullptr));
    Zelk::Math::Vector axis(scene.axis[1] - scene.axis[0]);
    axis.Normalize();
    // The mean of the faces' inward normals leans 9 degrees here.
    EXPECT_LT(axis.z, -0.995f) << axis.x << " " << axis.y;
}

TEST_F(RunFixture, AFailedRunKeepsThePickedPointsAndAFinishedContourStays)
{
    Scene scene;
    scene.meshes[kJaw] = ContourTest::MakeGrid(20, 1.0);
    // Picks on an object the scene does not have: no region, no path.
    std::vector<GeometryObjectPoint> picks;
    for (float x : { 3.3f, 9.3f, 6.3f }) {
        picks.emplace_back(x, x < 5 ? 3.2f : 9.2f, 0.0f);
        picks.back().objectType = 42;
        picks.back().elementIndex = 5;
    }
    const auto contour = AddContour(scene, picks);
    HistorySet set;
    ContourCreationRun run(&scene);
    ZelkTest::LogFileCapture log;
    EXPECT_FALSE(run.Run(kTooth, false, &set));
    ASSERT_EQ(contour->GetPoints().size(), 3u);
    EXPECT_EQ(contour->GetPoints()[1].position, picks[1].position);
    EXPECT_FALSE(contour->IsFinished());
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(run.Run(7, false, &set));
    // The log names each tooth by its number: index 18 is 33, index 7 is 18.
    EXPECT_EQ(log.Count("the contour of tooth 33 failed at"), 1u) << log.Read();
    EXPECT_EQ(log.Count("the contour of tooth 18 failed at no contour"), 1u) << log.Read();
    EXPECT_EQ(log.Count("tooth 7 "), 0u) << log.Read();

    contour->SetFinished(true);
    EXPECT_TRUE(run.Run(kTooth, false, &set));
    EXPECT_EQ(contour->GetPoints().size(), 3u);
    EXPECT_TRUE(set.IsEmpty());
}

TEST_F(RunFixture, ReferencePointsMakeTheContourOfAToothWithoutOne)
{
    const ContourTest::Jaw jaw = ContourTest::MakeJaw();
    Scene scene;
    scene.meshes[kJaw] = jaw.mesh;
    // Reference points 0 and 1 across the crown one way, 2 and 3 the other, just outside its neck.
    const auto ring = CrownPicks(jaw, 3, 4, jaw.neckRadius + 0.4f);
    scene.references[kTooth] = { ring[0], ring[2], ring[1], ring[3] };
    HistorySet set;
    ContourCreationRun run(&scene);
    ASSERT_TRUE(run.Run(kTooth, true, &set));
    ASSERT_EQ(scene.contours.count(kTooth), 1u);
    ExpectTraced(*scene.contours.at(kTooth), jaw.mesh, 1.2);
    // Undone, the new contour leaves the map again.
    const std::weak_ptr<ToothContour> made = scene.contours.at(kTooth);
    set.Execute();
    EXPECT_EQ(scene.contours.count(kTooth), 0u);
    set.Execute();
    EXPECT_EQ(scene.contours.at(kTooth), made.lock());

    // Without all reference points nothing is made.
    Scene without;
    without.meshes[kJaw] = jaw.mesh;
    ContourCreationRun none(&without);
    EXPECT_FALSE(none.Run(kTooth, true, nullptr));
    EXPECT_TRUE(without.contours.empty());
}

TEST_F(RunFixture, AContourRoundTheBaseOfTheBunnysEar)
{
    const QString archive = QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz");
    if (!QFile::exists(archive))
        GTEST_SKIP() << "libcgal-demo's data is not installed";
    ZelkTest::TempDir dir;
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"),
                  { QStringLiteral("-xzf"), archive, QStringLiteral("-C"), dir.Path(),
                      QStringLiteral("data/meshes/bunny00.off") }),
        0);
    Scene scene;
    // The bunny is one unit tall; at 60 it has the size of a jaw in millimetres.
    ASSERT_TRUE(ContourTest::ReadOff(dir.FilePath(QStringLiteral("data/meshes/bunny00.off")).toStdString(),
        scene.meshes[kJaw], 60.0));
    const auto& bunny = scene.meshes.at(kJaw);
    ASSERT_EQ(bunny.faces.size(), 75408u);
    // The ear that rises to the top, cut just above where it meets the head.
    const auto picks = PickRing(bunny, 5, 0.36 * 60, 0.004 * 60, [](const Point& p) { return p.x > -0.25f * 60; }, 1);
    ASSERT_EQ(picks.size(), 5u);
    const auto contour = AddContour(scene, picks);
    ContourCreationRun run(&scene);
    ASSERT_TRUE(run.Run(kTooth, false, nullptr));
    ExpectTraced(*contour, bunny, 1.2);

    Scene again;
    again.meshes[kJaw] = bunny;
    const auto second = AddContour(again, picks);
    ContourCreationRun secondRun(&again);
    ASSERT_TRUE(secondRun.Run(kTooth, false, nullptr));
    ASSERT_EQ(second->GetPoints().size(), contour->GetPoints().size());
    for (std::size_t i = 0; i < second->GetPoints().size(); ++i)
        EXPECT_EQ(second->GetPoints()[i].position, contour->GetPoints()[i].position);
}

namespace {

// One crown on flat gum, on a grid of 0.2 mm facing up: its foot a rounded square (|x|^4 + |y|^4 =
// 4^4), its side rising `rise` mm for each mm in from the foot up to a flat top 5 mm over the gum.
// Concavity 3 on the gum's corners at the foot, 0.5 elsewhere.
constexpr double kFootHalf = 4.0, kCrownTop = 5.0;
// How far (x, y) lies in from the foot, in mm along the axes (at the corners 0.84 of that in plan).
double InFromTheFoot(double x, double y)
{
    return kFootHalf - std::pow(std::pow(std::abs(x), 4.0) + std::pow(std::abs(y), 4.0), 0.25);
}

ContourTest::TestMesh CrownOnGum(double rise)
{
    constexpr int kSide = 71;
    constexpr double kCell = 0.2, kFrom = -7.0;
    ContourTest::TestMesh mesh;
    const auto height = [rise](double x, double y) { return std::clamp(rise * InFromTheFoot(x, y), 0.0, kCrownTop); };
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            const double x = kFrom + kCell * i, y = kFrom + kCell * j;
            mesh.AddVertex(x, y, height(x, y));
            bool foot = false;
            for (const auto& [di, dj] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })
                foot = foot || height(x + kCell * di, y + kCell * dj) > 0.0;
            mesh.concavity.push_back(height(x, y) == 0.0 && foot ? 3.0 : 0.5);
        }
    const auto at = [](int i, int j) { return static_cast<unsigned>(j * kSide + i); };
    for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
            mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}

// The click seen from above at (x, y): the point of the face under it.
GeometryObjectPoint ClickAt(const ContourTest::TestMesh& mesh, double x, double y)
{
    const int f = ContourTest::FindFaceUnder(mesh, static_cast<float>(x), static_cast<float>(y));
    if (f < 0)
        return GeometryObjectPoint();
    const auto& c = mesh.faces[static_cast<std::size_t>(f)].indices;
    const Point a = mesh.Position(c[0]), b = mesh.Position(c[1]), d = mesh.Position(c[2]);
    const double area = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
    const double w1 = ((x - a.x) * (d.y - a.y) - (d.x - a.x) * (y - a.y)) / area;
    const double w2 = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
    return ContourTest::PointOnFace(mesh, kJaw, f, static_cast<float>(1.0 - w1 - w2), static_cast<float>(w1));
}

} // namespace

// Eight clicks round the crown, seen from above, each `in` mm in from the foot along its way out
// from the middle, and the one at a corner `corner` mm in. Clicked round the foot, a corner the eye
// puts up the crown's side (as an ellipse drawn inside the crown's box cuts inside its corners)
// starts the line at the foot below it: no flap of the side is left on the jaw there. A click on a
// steep crown's flat top means at most the foot under its edge: the line passes it no farther than
// that foot lies across the view (and a cell). A line clicked up the crown's side all round is
// clicked on its wall seen from above, and runs along the foot under its clicks too.
TEST_F(RunFixture, ACornerClickedUpTheCrownsSideOfALineRoundItsFootStartsAtTheFoot)
{
    const struct {
        const char* name;
        double rise; // mm a mm in
        double in, corner; // mm in from the foot
        double highest; // how far in from the foot the line may run at most (InFromTheFoot)
        double lowest; // how far in it reaches at least within a click's reach of the corner's click
        double passes; // how near it passes the corner's click at most
    } cases[] = {
        { "side sloping over 3.4 mm, corner 1.0 mm up it", 1.47, 0.0, 1.0, 0.5, -1e9, 1.2 },
        { "side sloping over 3.4 mm, corner 1.3 mm up it", 1.47, 0.0, 1.3, 0.5, -1e9, 1.5 },
        { "steep side, corner on the top 1.5 mm in", 6.0, 0.0, 1.5, 1e9, -1e9, 1.5 + 0.2 },
        { "a line clicked 1.2 mm up all round, on the crown's wall seen from above", 1.47, 1.2, 1.2, 0.5, -1e9, 1.2 + 0.2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.meshes[kJaw] = CrownOnGum(c.rise);
        const ContourTest::TestMesh& mesh = scene.meshes.at(kJaw);
        std::vector<GeometryObjectPoint> picks;
        for (int k = 0; k < 8; ++k) {
            const double a = M_PI / 4.0 * k, ca = std::cos(a), sa = std::sin(a);
            const double foot = kFootHalf / std::pow(std::pow(std::abs(ca), 4.0) + std::pow(std::abs(sa), 4.0), 0.25);
            const double r = foot - (k == 1 ? c.corner : c.in);
            picks.push_back(ClickAt(mesh, r * ca, r * sa));
            ASSERT_GE(picks.back().elementIndex, 0);
        }
        const auto contour = AddContour(scene, picks);
        ContourCreationRun run(&scene);
        ASSERT_TRUE(run.Run(kTooth, false, nullptr));
        ExpectTraced(*contour, mesh, 1.2);
        double highest = -1e9, atCorner = -1e9, nearest = 1e9;
        for (const auto& p : contour->GetPoints()) {
            nearest = std::min(nearest, static_cast<double>(std::hypot(p.position.x - picks[1].position.x, p.position.y - picks[1].position.y)));
            const double in = InFromTheFoot(p.position.x, p.position.y);
            highest = std::max(highest, in);
            if (std::hypot(p.position.x - picks[1].position.x, p.position.y - picks[1].position.y) < 1.2)
                atCorner = std::max(atCorner, in);
        }
        EXPECT_LT(highest, c.highest) << "near the corner " << atCorner;
        EXPECT_GE(atCorner, c.lowest) << "at most " << highest;
        EXPECT_LE(nearest, c.passes) << "the line passes the corner's click";
    }
}

// A steep crown (its side rising 6 mm a mm) clicked round its foot with the model turned 20 degrees
// toward +x, each click where the turned view's ray through a place of the foot meets the surface:
// on the far side the crown hides its foot, and the click lands on the crown's top up to 1.8 mm in
// from the foot and 5 mm over it. Given each click's view, such a click means the foot along its
// ray: the traced line runs along the foot all round and the clicks kept for the crown's checks lie
// on it. Seen only along the jaw's view, those on the crown's steep wall mean the foot under it,
// and the line passes those on its top at the foot too, for the climb to them costs more: but
// those clicks are kept for the crown's checks where they were made, up on the crown.
TEST_F(RunFixture, AClickOnACrownHidingItsFootFromATurnedViewMeansTheFootAlongItsRay)
{
    const double turn = 20.0 * M_PI / 180.0;
    const Zelk::Math::VectorD turned(std::sin(turn), 0.0, std::cos(turn));
    const auto crown = CrownOnGum(6.0);
    const auto height = [](double x, double y) { return std::clamp(6.0 * InFromTheFoot(x, y), 0.0, kCrownTop); };
    std::vector<GeometryObjectPoint> picks;
    int hidden = 0;
    for (int k = 0; k < 10; ++k) {
        const double a = 2.0 * M_PI * k / 10.0 + 0.1, ca = std::cos(a), sa = std::sin(a);
        const double r = kFootHalf / std::pow(std::pow(std::abs(ca), 4.0) + std::pow(std::abs(sa), 4.0), 0.25) + 0.1;
        // From the place of the foot toward the eye: the last place the ray runs inside the crown.
        double last = 0.0;
        for (double t = 0.01; t < 20.0; t += 0.01)
            if (t * turned.z < height(r * ca + t * turned.x, r * sa))
                last = t;
        const double t = last > 0.0 ? last + 0.01 : 0.0;
        hidden += last > 0.0;
        picks.push_back(ClickAt(crown, r * ca + t * turned.x, r * sa));
        ASSERT_GE(picks.back().elementIndex, 0);
    }
    ASSERT_GE(hidden, 3) << "the crown hides some of its foot from the turned view";
    for (const bool viewsGiven : { true, false }) {
        SCOPED_TRACE(viewsGiven ? "each click's view given" : "the jaw's view only");
        Scene scene;
        scene.meshes[kJaw] = crown;
        const auto contour = AddContour(scene, picks);
        if (viewsGiven)
            for (const GeometryObjectPoint& p : picks)
                contour->SetViewOfClick(p.position, turned);
        ContourCreationRun run(&scene);
        ASSERT_TRUE(run.Run(kTooth, false, nullptr));
        ExpectTraced(*contour, crown, 1.2);
        double highest = 0.0;
        for (const auto& p : contour->GetPoints())
            highest = std::max(highest, InFromTheFoot(p.position.x, p.position.y));
        double farthestClick = 0.0;
        for (const auto& c : contour->GetClicks())
            farthestClick = std::max(farthestClick, InFromTheFoot(c.x, c.y));
        if (viewsGiven) {
            EXPECT_LT(highest, 0.3) << "the line along the foot";
            EXPECT_LT(farthestClick, 0.3) << "the clicks kept at the foot they mean";
        } else {
            EXPECT_LT(highest, 0.3) << "the line along the foot";
            EXPECT_GT(farthestClick, 1.0) << "the clicks kept up on the crown where they were made";
        }
    }
}

// A hole in the scan on the crown's neck between two picks: the line runs round it along its rim
// and the contour closes, or, where the hole is wider than the corridor between the picks, the run
// fails and keeps why with the contour, the two picks the way between is stuck.
TEST_F(RunFixture, AHoleOnTheLineIsCrossedAlongItsRimOrTheContourSaysWhy)
{
    const ContourTest::Jaw jaw = ContourTest::MakeJaw();
    const Point& centre = jaw.crownCentres[2];
    // Between the first two of five picks round the neck.
    const double between = 0.3 + M_PI / 5.0;
    const Point at(centre.x + jaw.neckRadius * static_cast<float>(std::cos(between)),
        centre.y + jaw.neckRadius * static_cast<float>(std::sin(between)), 0.0f);
    int crossed = 0, named = 0;
    for (const float radius : { 0.3f, 0.6f, 1.2f, 1.8f, 2.2f }) {
        SCOPED_TRACE(radius);
        Scene scene;
        scene.meshes[kJaw] = ContourTest::WithHole(jaw.mesh, at, radius);
        ASSERT_LT(scene.meshes[kJaw].faces.size(), jaw.mesh.faces.size());
        const auto picks = CrownPicks(jaw, 2, 5, jaw.neckRadius + 0.3f);
        const auto contour = AddContour(scene, picks);
        ContourCreationRun run(&scene);
        if (run.Run(kTooth, false, nullptr)) {
            ++crossed;
            // Closed over the faces left, none of it across the hole.
            ExpectTraced(*contour, scene.meshes.at(kJaw), 1.2);
            EXPECT_FALSE(contour->GetTraceFailure().Failed());
            continue;
        }
        ++named;
        EXPECT_FALSE(contour->IsFinished());
        EXPECT_EQ(contour->GetPoints().size(), picks.size()) << "the picks stay for the user to mend";
        const Zelk::Contours::ContourTraceFailure& why = contour->GetTraceFailure();
        EXPECT_EQ(why.reason, Zelk::Contours::ContourTraceFailure::Reason::NoPath);
        EXPECT_EQ(std::min(why.fromPoint, why.toPoint), 1);
        EXPECT_EQ(std::max(why.fromPoint, why.toPoint), 2);
    }
    // The small holes are crossed.
    EXPECT_GE(crossed, 2);
    std::cout << "[hole on the line] crossed " << crossed << ", named " << named << "\n";
}
