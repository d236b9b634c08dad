// The contour job's cut of a jaw into teeth and gingiva, on a generated lower jaw whose crowns
// rise steeply from their neck circles, and on a full dentition whose upper jaw hangs its crowns.
#include "SceneFixtures.h"
#include "SegmentationJawFixture.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryJobContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SemiautomaticSetup.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include "support/Admesh.h"
#include "support/TempDir.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using namespace SegmentationJaw;
using Zelk::Geometry::GeometryJobContour;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;

namespace {

// Edges that only one face uses: the openings of a mesh.
unsigned CountOpenEdges(const GeometryObject& object)
{
    std::map<std::pair<unsigned, unsigned>, int> uses;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        for (int k = 0; k < 3; ++k) {
            const unsigned a = c[k], b = c[(k + 1) % 3];
            ++uses[{ std::min(a, b), std::max(a, b) }];
        }
    }
    unsigned open = 0;
    for (const auto& [edge, count] : uses)
        open += count == 1 ? 1 : 0;
    return open;
}

bool Clip(Geometry& scene)
{
    GeometryJobContour job(&scene);
    job.SetParameters(false, true, false, false, false, false, false, nullptr);
    job.Run(nullptr, L"Teeth segmentation...");
    return job.GetResult();
}

class GeometryJobContourSegmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_jaw = AddObject(m_scene, kLowerJaw);
        FillJaw(*m_jaw);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
};

TEST_F(GeometryJobContourSegmentTest, EveryContouredToothBecomesAnObjectBesideTheGingiva)
{
    for (int c = 0; c < 3; ++c)
        AddTooth(m_scene, *m_jaw, kTeeth[c], kCrowns[c], c != 1);

    ASSERT_TRUE(Clip(m_scene));
    EXPECT_EQ(m_scene.GetModelState(), 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(kLowerJaw), nullptr);
    const GeometryObject* gingiva = m_scene.GetGeometryObjectOfType(0x10700);
    ASSERT_NE(gingiva, nullptr);
    EXPECT_GT(gingiva->GetFaceCount(), 5000u);
    for (int c : { 0, 2 }) {
        const GeometryObject* tooth
            = m_scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(kTeeth[c]));
        ASSERT_NE(tooth, nullptr) << kTeeth[c];
        EXPECT_GT(tooth->GetFaceCount(), 500u);
        // The crown lies within its neck circle and above the gum.
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
            const Point& p = tooth->GetVertices()[v].position;
            EXPECT_LT(std::hypot(p.x - kCrowns[c], p.y), kNeckRadius + 1.0f);
        }
    }
    // A tooth without a bracket record stays in the gingiva.
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(kTeeth[1])), nullptr);
    EXPECT_EQ(m_scene.GetRetainedObjects().size(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(kLowerJaw), m_jaw);
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetModelState(), 0);
}

// A contour that runs from the neck up a crown's straight side and back down part of the way before
// it goes on round, as a line settled down a bulging side can: cut so, the runs up and down lie on
// each other and the crown came out with a hole. It is cut whole, its line no longer turning there.
TEST(GeometryJobContourFoldTest, AContourThatRunsUpTheCrownsSideAndBackIsCutWhole)
{
    HistoryManager::Instance().Clear();
    Jaw layout;
    layout.straightSides = true;
    Geometry scene;
    GeometryObject* jaw = AddObject(scene, kLowerJaw);
    FillJaw(*jaw, 0.0f, layout);
    for (int c = 0; c < 3; ++c)
        AddTooth(scene, *jaw, kTeeth[c], kCrowns[c], true, layout);
    auto& points = scene.GetToothContourOfIndex(kTeeth[1])->GetPoints();
    const std::size_t at = points.size() / 3;
    const float angle = std::atan2(points[at].position.y, points[at].position.x - kCrowns[1]);
    const auto on = [&](float along, float in) {
        const float r = kNeckRadius - in, turned = angle + along / kNeckRadius;
        return PointOnJaw(*jaw, kCrowns[1] + r * std::cos(turned), r * std::sin(turned), layout);
    };
    // 0.3 mm on round the neck and 0.1 mm in, up the side; back down halfway.
    const GeometryObjectPoint top = on(0.3f, 0.1f), back = on(0.15f, 0.05f);
    ASSERT_GT(top.position.z - back.position.z, 0.5f) << "the side is steep there";
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at) + 1, { top, back });
    const std::size_t drawn = points.size();

    GeometryJobContour job(&scene);
    job.SetParameters(false, true, false, false, false, false, false, nullptr);
    job.Run(nullptr, L"Teeth segmentation...");
    ASSERT_TRUE(job.GetResult());
    EXPECT_TRUE(job.GetCutFailures().empty());
    EXPECT_TRUE(job.GetCrownDefects().empty())
        << "tooth index " << job.GetCrownDefects().front().tooth << ", reason "
        << static_cast<int>(job.GetCrownDefects().front().reason);
    const auto& settled = scene.GetToothContourOfIndex(kTeeth[1])->GetPoints();
    EXPECT_TRUE(std::none_of(settled.begin(), settled.end(), [&](const GeometryObjectPoint& p) {
        return p.position == top.position;
    })) << "the line no longer turns at the top";
    const GeometryObject* tooth
        = scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(kTeeth[1]));
    ASSERT_NE(tooth, nullptr);
    EXPECT_GT(tooth->GetFaceCount(), 500u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetToothContourOfIndex(kTeeth[1])->GetPoints().size(), drawn) << "undone with the cut";
    HistoryManager::Instance().Clear();
}

TEST_F(GeometryJobContourSegmentTest, NothingToCutFailsAndChangesNothing)
{
    AddTooth(m_scene, *m_jaw, kTeeth[0], kCrowns[0], false);
    EXPECT_FALSE(Clip(m_scene));
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetModelState(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace

namespace {

TEST_F(GeometryJobContourSegmentTest, ConesCloseTheClippedCrownsAndTheContoursLeave)
{
    for (int c = 0; c < 3; ++c)
        AddTooth(m_scene, *m_jaw, kTeeth[c], kCrowns[c], true);
    GeometryJobContour job(&m_scene);
    job.SetParameters(false, true, true, false, false, false, false, nullptr);
    job.Run(nullptr, L"Teeth segmentation...");
    ASSERT_TRUE(job.GetResult());
    // Once the clipped borders are smoothed, every side of this flat jaw's crowns can be filled, so
    // no crown step fails; a tooth that is listed would be named once and still closed below.
    EXPECT_TRUE(job.GetCrownStepFailedTeeth().empty());
    EXPECT_EQ(job.GetCrownStepFailedToothNames().size(), job.GetCrownStepFailedTeeth().size());
    EXPECT_EQ(m_scene.GetModelState(), 5);
    EXPECT_TRUE(m_scene.GetToothContourMap().empty());
    for (int tooth : kTeeth) {
        const GeometryObject* closed
            = m_scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(tooth));
        ASSERT_NE(closed, nullptr) << tooth;
        EXPECT_EQ(CountOpenEdges(*closed), 0u) << tooth;
    }
    // The admesh tool agrees: each tooth one part without an open facet.
    if (!QStandardPaths::findExecutable("admesh").isEmpty()) {
        ZelkTest::TempDir dir;
        for (int tooth : kTeeth) {
            SCOPED_TRACE(tooth);
            GeometryObject* closed
                = m_scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(tooth));
            const QString path = dir.FilePath(QString("tooth%1.stl").arg(tooth));
            ASSERT_TRUE(closed->ExportToSTL(path.toStdWString()));
            const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
            ASSERT_TRUE(report.ok);
            EXPECT_EQ(report.parts, 1);
            EXPECT_EQ(report.totalDisconnected, 0);
        }
    }
    const GeometryObject* crowns = m_scene.GetGeometryObjectOfType(0x10600);
    ASSERT_NE(crowns, nullptr);
    EXPECT_FALSE(crowns->GetVisibleFlag());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetToothContourMap().size(), 3u);
}

// The gum rises between the crowns, so each crown's border climbs along its contact sides. 41 is
// traced but has no bracket record, so it stays in the gingiva: 31 meets it along its left side, but
// with no crown there no side plane parts the two. The plane of 31's own side loop stands in: the
// side is rebuilt, 31 closed, and no tooth is left to the user, by the job or by the set-up.
TEST_F(GeometryJobContourSegmentTest, AToothSideWithoutItsNeighbourIsRebuiltOnItsOwn)
{
    FillJaw(*m_jaw, 3.0f);
    for (int c = 0; c < 3; ++c)
        AddTooth(m_scene, *m_jaw, kTeeth[c], kCrowns[c], c != 1);
    ZelkTest::TempDir logs;
    Zelk::Utils::SetLogFilePrefix((logs.Path() + QStringLiteral("/test")).toStdWString());
    const QString logFile = QString::fromStdWString(Zelk::Utils::GetLogFileName());
    std::wstring failedNames, crownStepFailures;
    const bool segmented = Zelk::Geometry::GeometrySegmentationSteps::SegmentTeethAndAddCones(
        m_scene, failedNames, nullptr, &crownStepFailures);
    Zelk::Utils::SetLogFilePrefix(std::wstring());
    ASSERT_TRUE(segmented);
    EXPECT_TRUE(failedNames.empty());
    EXPECT_EQ(crownStepFailures, L"");
    QFile log(logFile);
    if (log.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(log.readAll().contains("FillToothSide"));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    for (int c : { 0, 2 }) {
        const GeometryObject* closed
            = m_scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(kTeeth[c]));
        ASSERT_NE(closed, nullptr) << kTeeth[c];
        EXPECT_EQ(CountOpenEdges(*closed), 0u) << kTeeth[c];
    }

    HistoryManager::Instance().Undo();
    GeometryJobContour job(&m_scene);
    job.SetParameters(false, true, true, false, false, false, false, nullptr);
    job.Run(nullptr, L"Teeth segmentation...");
    ASSERT_TRUE(job.GetResult());
    EXPECT_TRUE(job.GetCrownStepFailedTeeth().empty());
    EXPECT_TRUE(job.GetCrownStepFailedToothNames().empty());

    HistoryManager::Instance().Undo();
    Zelk::Geometry::SemiautomaticSetup::Failures setupFailures;
    ASSERT_TRUE(Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(m_scene, 7, 7, &setupFailures));
    EXPECT_EQ(setupFailures.crownSteps, L"");
}

} // namespace

namespace {

TEST_F(GeometryJobContourSegmentTest, SemiautomaticSetupIsOneUndoStepAfterTheOnesBefore)
{
    for (int c = 0; c < 3; ++c)
        AddTooth(m_scene, *m_jaw, kTeeth[c], kCrowns[c], true);
    m_scene.AddParametersToHistory(nullptr); // a step from before, which must survive
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    ASSERT_TRUE(Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(m_scene, 7, 7));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_EQ(m_scene.GetModelState(), 5);
    EXPECT_EQ(m_scene.GetContourStep(), 8);
    EXPECT_TRUE(m_scene.GetParameters().bracketsOnWires);
    EXPECT_FALSE(m_scene.GetGeometryObjectOfType(0x10700)->GetVisibleFlag());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(kLowerJaw), m_jaw);
    EXPECT_EQ(m_scene.GetModelState(), 0);
    EXPECT_EQ(m_scene.GetToothContourMap().size(), 3u);
    EXPECT_FALSE(m_scene.GetParameters().bracketsOnWires);
}

TEST_F(GeometryJobContourSegmentTest, SemiautomaticSetupStopsWhenTheTeethCannotBeCut)
{
    AddTooth(m_scene, *m_jaw, kTeeth[0], kCrowns[0], false); // no bracket record: nothing to cut
    // A contour record without points cannot be traced: the caller is told to look at it too.
    auto untraced = std::make_shared<Zelk::Contours::ToothContour>(&m_scene);
    untraced->SetToothName(static_cast<unsigned>(kTeeth[1]));
    m_scene.GetToothContourMap()[kTeeth[1]] = untraced;
    Zelk::Geometry::SemiautomaticSetup::Failures failures;
    EXPECT_FALSE(Zelk::Geometry::SemiautomaticSetup::RunSemiautomaticSetup(m_scene, 7, 7, &failures));
    EXPECT_TRUE(failures.foundNoTooth);
    EXPECT_EQ(failures.names, untraced->GetName() + L" ");
    EXPECT_EQ(failures.untraced, std::vector<std::wstring> { untraced->GetName() });
    EXPECT_TRUE(failures.cuts.empty());
    EXPECT_EQ(m_scene.GetObjects().size(), 1u);
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(kLowerJaw), m_jaw);
    EXPECT_FALSE(m_scene.GetParameters().bracketsOnWires);
}

// Only a clipping of the same run smooths tooth borders: an analysis leaves an open tooth as it came.
TEST_F(GeometryJobContourSegmentTest, AnalysisLeavesOpenTeethAlone)
{
    GeometryObject* tooth = AddObject(m_scene, 0x0B00);
    FillJaw(*tooth);
    std::vector<Point> before;
    for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
        before.push_back(tooth->GetVertices()[v].position);
    Zelk::History::HistorySet dropped;
    GeometryJobContour job(&m_scene);
    job.SetParameters(false, false, false, false, true, false, false, &dropped);
    job.Run(nullptr, L"Analysing model...");
    for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
        ASSERT_EQ(tooth->GetVertices()[v].position.z, before[v].z) << v;
}

} // namespace

// Both jaws at once, the upper one turned over: every tooth of either jaw comes out closed, each of
// its crown steps done (both sides filled), in one undo step. Higher gum between the crowns and
// taller crowns make side fills that close their front in the last passes.
TEST(GeometryJobContourFullDentitionTest, BothJawsClipIntoTwentyEightClosedTeeth)
{
    const struct {
        float papilla;
        float crownHeight;
    } shapes[] = { { kFullDentitionPapilla, 4.0f }, { 3.0f, 4.0f }, { 4.0f, 8.0f } };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << "papilla " << shape.papilla << ", crown " << shape.crownHeight);
        HistoryManager::Instance().Clear();
        Geometry scene;
        AddFullDentition(scene, shape.papilla, shape.crownHeight);
        std::wstring failedNames, crownStepFailures;
        ASSERT_TRUE(Zelk::Geometry::GeometrySegmentationSteps::SegmentTeethAndAddCones(
            scene, failedNames, nullptr, &crownStepFailures));
        EXPECT_TRUE(failedNames.empty());
        EXPECT_EQ(crownStepFailures, L"");
        for (const Jaw& jaw : FullDentition(shape.crownHeight))
            for (const int tooth : jaw.teeth) {
                SCOPED_TRACE(tooth);
                const GeometryObject* closed
                    = scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(tooth));
                ASSERT_NE(closed, nullptr);
                EXPECT_EQ(CountOpenEdges(*closed), 0u);
                // Each tooth belongs to the jaw it was cut from.
                EXPECT_EQ(closed->GetObjectParameters().lowerJaw, !jaw.upper);
            }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    }
    HistoryManager::Instance().Clear();
}

namespace {

// Two crowns 6 mm apart on neck circles of 3.5: where they meet their contours overlap 1 mm across
// the valley between them, which runs midway, 2 mm up their sides. The line they part along runs down that valley,
// whichever way their bracket records give the teeth's axes: from the tip into the root, or out of
// the crown.
TEST(GeometryJobContourValleyTest, TwoCrownsThatMeetPartInTheValleyWhicheverWayTheirAxesPoint)
{
    Jaw layout;
    layout.crowns = { -3.0f, 3.0f };
    layout.teeth = { kTeeth[1], kTeeth[2] }; // 41, 31
    for (const bool outOfTheCrown : { false, true }) {
        SCOPED_TRACE(outOfTheCrown ? "axes out of the crowns" : "axes into the roots");
        HistoryManager::Instance().Clear();
        Geometry scene;
        GeometryObject* jaw = AddObject(scene, kLowerJaw);
        FillJaw(*jaw, 0.0f, layout);
        // Where the domes overlap the higher stands: the surface dips between them.
        for (unsigned v = 0; v < jaw->GetVertexCount(); ++v) {
            Point& p = jaw->GetVertices()[v].position;
            float dome = 0.0f;
            for (float cx : layout.crowns)
                if (const float r = std::hypot(p.x - cx, p.y) / kNeckRadius; r < 1.0f)
                    dome = std::max(dome, layout.crownHeight * std::sqrt(1.0f - r * r));
            p.z = 4.0f * std::exp(-p.y * p.y / 32.0f) + dome;
        }
        jaw->CalculateNormals();
        for (std::size_t c = 0; c < 2; ++c) {
            AddTooth(scene, *jaw, layout.teeth[c], layout.crowns[c], true, layout);
            auto& ends = scene.GetToothBracket(layout.teeth[c])->GetSettings().axisPoints;
            if (outOfTheCrown)
                std::swap(ends[0].position, ends[1].position);
        }
        ASSERT_TRUE(Clip(scene));
        double mesialOf41 = -1e9, mesialOf31 = 1e9;
        for (std::size_t c = 0; c < 2; ++c) {
            const GeometryObject* tooth
                = scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(layout.teeth[c])));
            ASSERT_NE(tooth, nullptr);
            for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
                const double x = tooth->GetVertices()[v].position.x;
                c == 0 ? mesialOf41 = std::max(mesialOf41, x) : mesialOf31 = std::min(mesialOf31, x);
            }
        }
        EXPECT_NEAR(mesialOf41, 0.0, 0.15);
        EXPECT_NEAR(mesialOf31, 0.0, 0.15);
        HistoryManager::Instance().Clear();
    }
}

} // namespace

// A hole in the scan where a contour runs, as scanners leave on the gum: the tooth is cut round it
// whole, or named for the hole with its size where it cannot be, never for a fault of its line.
TEST(GeometryJobContourHoleTest, AHoleInTheScanOnAContourIsCutRoundOrNamed)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    GeometryObject* jaw = AddObject(scene, kLowerJaw);
    FillJaw(*jaw);
    for (int c = 0; c < 3; ++c)
        AddTooth(scene, *jaw, kTeeth[c], kCrowns[c], true);
    // The faces within 0.8 mm of the distal end of the first crown's neck circle go.
    const float hx = kCrowns[0] - kNeckRadius, hy = 0.0f;
    std::vector<std::array<unsigned, 3>> kept;
    for (unsigned f = 0; f < jaw->GetFaceCount(); ++f) {
        const auto& c = jaw->GetFaces()[f].indices;
        Point middle;
        for (int k = 0; k < 3; ++k)
            middle = middle + jaw->GetVertices()[c[k]].position / 3.0f;
        if (std::hypot(middle.x - hx, middle.y - hy) >= 0.8f)
            kept.push_back({ c[0], c[1], c[2] });
    }
    ASSERT_LT(kept.size(), jaw->GetFaceCount());
    jaw->CreateFaces(static_cast<unsigned>(kept.size()));
    for (std::size_t f = 0; f < kept.size(); ++f)
        std::copy(kept[f].begin(), kept[f].end(), jaw->GetFaces()[f].indices);
    jaw->CalculateNormals();
    jaw->CalculateBoundBoxLimits();

    GeometryJobContour job(&scene);
    job.SetParameters(false, true, false, false, false, false, false, nullptr);
    job.Run(nullptr, L"Teeth segmentation...");
    for (const Zelk::Geometry::ToothCutFailure& f : job.GetCutFailures()) {
        EXPECT_EQ(f.tooth, static_cast<unsigned>(kTeeth[0]));
        EXPECT_EQ(f.reason, Zelk::Geometry::ToothCutFailure::Reason::HoleInScan);
        EXPECT_GE(f.amount, 1.4);
        EXPECT_LE(f.amount, 2.4);
    }
    for (const Zelk::Geometry::ToothCutFailure& d : job.GetCrownDefects())
        ADD_FAILURE() << "tooth " << d.tooth << " named (reason " << static_cast<int>(d.reason) << ")";
    if (job.GetCutFailures().empty()) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NE(scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(kTeeth[c])), nullptr) << kTeeth[c];
    }
    HistoryManager::Instance().Clear();
}
