// The drill guide over a box-shaped jaw: closed shell, holes of the implants, refused guides,
// and the ear clipping of the region polygon.
#include "ImplantJobFixtures.h"

#include "support/Admesh.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"
#include "support/SceneParameters.h"
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryJobCreateDrillGuide.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"

#include <QStandardPaths>

#include <cmath>
#include <list>

#include <gtest/gtest.h>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::DrillGuideRegion;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobCreateDrillGuide;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

// Both the meshes and the expected volumes are built from these two values, so a change keeps them
// in step.
constexpr float kRadius = 1.0f;
constexpr float kThickness = 2.0f;

// Gives up the test's hold on an object and deletes it only if Release() returns true. A plain
// delete would skip that question.
struct Releaser {
    void operator()(GeometryObject* object) const
    {
        if (object && object->Release())
            delete object;
    }
};
using ObjectPtr = std::unique_ptr<GeometryObject, Releaser>;

class GeometryJobCreateDrillGuideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        MakeObject(m_scene, MakeBoxTriangles(Point(0, 0, 0), Point(20, 10, 4)));
        // Plane points on the top face, seen so that the frame's n points into the jaw; the region
        // a rectangle inside the top face.
        m_region.points = { Point(10, 8, 4), Point(10, 2, 4), Point(16, 5, 4), Point(3, 2, 4), Point(17, 2, 4),
            Point(17, 8, 4), Point(3, 8, 4) };
        // The frame origin lies 1 above the plane points, at z 5, while the shell itself covers z
        // 4 to 6.
        m_region.height = 10.0f;
        m_region.additionalHeight = 1.0f;
        m_region.thickness = kThickness;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Layer 5 is the body that cuts the hole. It runs from z 3 to 8 and so passes both faces of
    // the shell at z 4 and 6; a shorter one would leave a pocket and spoil the volume check. The
    // implant is returned so that a test can add a sleeve in layer 4.
    FakeImplant* AddInsertImplant(float x)
    {
        FakeImplant* implant = AddImplant(m_scene, x, 5.0f, 0.0f);
        implant->layers[5] = MakeCylinder(kRadius, 3.0f, 8.0f);
        return implant;
    }
    // Runs the job without sleeves; tests that want them set up the job themselves. The guide is
    // taken out of the job and held by the returned pointer, so it outlives the local job. A null
    // pointer means that no guide was made.
    ObjectPtr Run(bool flatBottom, bool* problem = nullptr)
    {
        GeometryJobCreateDrillGuide job(&m_scene);
        job.SetParameters(m_region, false, flatBottom);
        job.Run(nullptr, L"Creating drill guide...");
        if (problem)
            *problem = job.HasProblem();
        return ObjectPtr(job.TakeGuide());
    }

    // The owner must be declared before the reference, since members are initialised in the order
    // of their declaration and the reference is bound to what the owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    // The first three points span the plane and the other four are the outline: x 3 to 17 and y 2
    // to 8, hence the 14 by 6 in the volume checks.
    DrillGuideRegion m_region;
};

TEST_F(GeometryJobCreateDrillGuideTest, ShellIsClosedAndEachHoleTakesItsVolume)
{
    ObjectPtr plain = Run(false);
    ASSERT_TRUE(plain);
    // The scan of the grid decides the voxel rim; a change there shows here first.
    EXPECT_EQ(plain->GetFaceCount(), 312u);
    // The absolute value keeps the comparison independent of the sign that GetVolume() gives.
    const double plainVolume = std::fabs(plain->GetVolume());
    // About the region times the thickness, less the rounded rim.
    EXPECT_GT(plainVolume, 0.8 * 14.0 * 6.0 * kThickness);
    // The ideal slab has 14 * 6 * 2 = 168, so the accepted volumes run from 134.4 to 176.4.
    EXPECT_LT(plainVolume, 1.05 * 14.0 * 6.0 * kThickness);
    // It lies on the top face, not inside the jaw.
    float zmin = 1e9f, zmax = -1e9f;
    for (unsigned v = 0; v < plain->GetVertexCount(); ++v) {
        zmin = std::min(zmin, plain->GetVertices()[v].position.z);
        zmax = std::max(zmax, plain->GetVertices()[v].position.z);
    }
    EXPECT_NEAR(zmin, 4.0f, 0.15f);
    EXPECT_NEAR(zmax, 4.0f + kThickness, 0.15f);

    // Added only after the plain shell was built, so the two guides differ by this one hole.
    AddInsertImplant(10.0f);
    bool problem = true;
    ObjectPtr guide = Run(false, &problem);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->GetFaceCount(), 580u);
    EXPECT_FALSE(problem);
    // Only the 2 units of the cylinder inside the shell count, not its full length of 5. That
    // makes about 6.28, and the tolerance of 5 percent is about 0.31.
    const double hole = CylinderVolume(kRadius, kThickness);
    EXPECT_NEAR(plainVolume - std::fabs(guide->GetVolume()), hole, 0.05 * hole);

    // The checks above have already run by now; without the tool only the reading back of the file
    // is left out.
    if (QStandardPaths::findExecutable("admesh").isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString path = dir.FilePath("guide.stl");
    ASSERT_TRUE(guide->ExportToSTL(path.toStdWString()));
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok);
    // One part with no disconnected facets means that the hole's wall is joined to the shell and
    // no loose piece was left behind.
    EXPECT_EQ(report.parts, 1);
    EXPECT_EQ(report.disconnected, 0);
}

TEST_F(GeometryJobCreateDrillGuideTest, FlatBottomLiesOnTheFramePlane)
{
    // The same region without the flat bottom reaches z 6, so a result near 5 shows that the flag
    // took effect.
    ObjectPtr guide = Run(true);
    ASSERT_TRUE(guide);
    float zmax = -1e9f;
    for (unsigned v = 0; v < guide->GetVertexCount(); ++v)
        zmax = std::max(zmax, guide->GetVertices()[v].position.z);
    // The frame origin lies the additional height above the plane points.
    EXPECT_NEAR(zmax, 5.0f, 0.15f);
}

TEST_F(GeometryJobCreateDrillGuideTest, HoleThatCannotBeCutGivesNoGuide)
{
    AddInsertImplant(6.0f);
    // Three equal corners enclose no volume and cannot cut anything. The implant at x 6 is a good
    // one, so a single failed hole costs the whole guide.
    AddImplant(m_scene, 14.0f, 5.0f, 0.0f)->layers[5] = { Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 1) };
    EXPECT_FALSE(Run(false));
    bool problem = false;
    const std::size_t before = ItemsOf(m_scene).GetObjects().size();
    EXPECT_EQ(Zelk::Geometry::CreateDrillGuide(m_scene, false, false, nullptr, problem), nullptr);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryJobCreateDrillGuideTest, SceneOperationAddsTheGuideAsOneStep)
{
    // The scene operation takes no region as an argument, unlike the job, so the region has to be
    // in the scene's parameters before the call.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.additionalPoints = m_region; });
    SceneTest::ArrangePickTool(m_scene, PickTool::DrillGuideRegionPoints);
    bool problem = true;
    GeometryObject* guide = Zelk::Geometry::CreateDrillGuide(m_scene, false, false, nullptr, problem);
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(problem);
    EXPECT_EQ(guide->GetObjectParameters().name, L"Drill guide");
    // Any type in this block of 256 values is accepted, so the test does not depend on which one
    // the scene hands out.
    EXPECT_GE(guide->GetType(), 0x1F500);
    EXPECT_LE(guide->GetType(), 0x1F5FF);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::None);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // A single undo has to take back both the new object and the change of pick tool. The guide
    // pointer is not used after this, since its object has left the scene.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::DrillGuideRegionPoints)
        << "the region's tool comes back with the region";
}

TEST_F(GeometryJobCreateDrillGuideTest, SleevesJoinTheGuideAboveItsHole)
{
    // The shell for comparison must be built while the scene has no implant yet, or it would
    // already have the hole.
    ObjectPtr plain = Run(false);
    ASSERT_TRUE(plain);
    FakeImplant* implant = AddInsertImplant(10.0f);
    // A sleeve of radius 2 standing through the shell and 2 above it.
    implant->layers[4] = MakeCylinder(2.0f, 3.0f, 8.0f);
    // The volume has to grow: above the shell the sleeve adds a cylinder of radius 2 and height 2,
    // about 25.1, while the hole of radius 1 from z 4 to 8 takes at most about 12.6.
    GeometryJobCreateDrillGuide job(&m_scene);
    job.SetParameters(m_region, true, false);
    job.Run(nullptr, L"Creating drill guide...");
    ObjectPtr guide(job.TakeGuide());
    ASSERT_TRUE(guide);
    EXPECT_FALSE(job.HasProblem());
    EXPECT_TRUE(guide->CheckMeshEdges(false));
    // More than the shell alone, still with the insert's hole through it.
    EXPECT_GT(std::fabs(guide->GetVolume()), std::fabs(plain->GetVolume()));
    float zmax = -1e9f;
    for (unsigned v = 0; v < guide->GetVertexCount(); ++v)
        zmax = std::max(zmax, guide->GetVertices()[v].position.z);
    // The shell alone ends at z 6, so a vertex above 6.5 can only belong to the sleeve, which
    // reaches 8.
    EXPECT_GT(zmax, 6.5f);
}

// The range is the scene's objects and the build's steps; the values never go past it and end on it.
TEST_F(GeometryJobCreateDrillGuideTest, ProgressRunsOverTheStepsToItsEnd)
{
    AddInsertImplant(10.0f)->layers[4] = MakeCylinder(2.0f, 3.0f, 8.0f);
    const int objects = int(ItemsOf(m_scene).GetObjects().size());
    // With the one implant of this scene the sleeves add 33 steps, 71 against 38. A step added to
    // or taken from the build has to be matched here.
    const struct Case {
        bool withSleeves;
        int range;
    } cases[] = { { false, objects + 38 }, { true, objects + 71 } };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.withSleeves);
        ZelkTest::RecordingProgress progress;
        GeometryJobCreateDrillGuide job(&m_scene);
        job.SetParameters(m_region, row.withSleeves, false);
        job.Run(&progress, L"Creating drill guide...");
        // The temporary pointer releases the guide at the end of the statement, so the loop leaks
        // nothing.
        EXPECT_TRUE(ObjectPtr(job.TakeGuide()));
        // The job sets its range once and does not start again for the sleeves. This has to stop
        // the test on failure, because the next line reads the first entry.
        ASSERT_EQ(progress.ranges.size(), 1u);
        EXPECT_EQ(progress.ranges[0], std::make_pair(0, row.range));
        ASSERT_FALSE(progress.values.empty());
        for (int value : progress.values)
            EXPECT_LE(value, row.range);
        EXPECT_EQ(progress.values.back(), row.range);
        EXPECT_EQ(progress.GetValue(), row.range);
    }
}

// A sleeve that cannot be joined (a flat triangle) leaves the job a guide and its problem flag; the
// scene operation adds no such guide and keeps the region.
TEST_F(GeometryJobCreateDrillGuideTest, SleeveThatCannotBeJoinedIsAProblem)
{
    FakeImplant* implant = AddInsertImplant(10.0f);
    // Only the sleeve is bad; layer 5 remains a proper cylinder. A bad layer 5 gives no guide at
    // all, a bad layer 4 gives a guide with the flag set, so a caller has to ask HasProblem() and
    // not just look for null.
    implant->layers[4] = { Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 1) };
    GeometryJobCreateDrillGuide job(&m_scene);
    job.SetParameters(m_region, true, false);
    job.Run(nullptr, L"Creating drill guide...");
    EXPECT_TRUE(job.HasProblem());
    EXPECT_TRUE(ObjectPtr(job.TakeGuide())) << "the job itself delivers what it made";

    SceneTest::EditParameters(m_scene, [&](auto& p) { p.additionalPoints = m_region; });
    SceneTest::ArrangePickTool(m_scene, PickTool::DrillGuideRegionPoints);
    const std::size_t before = ItemsOf(m_scene).GetObjects().size();
    // Starts as the opposite of the expected value, so the true below must have been written by
    // the call.
    bool problem = false;
    EXPECT_EQ(Zelk::Geometry::CreateDrillGuide(m_scene, true, false, nullptr, problem), nullptr);
    EXPECT_TRUE(problem);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::DrillGuideRegionPoints);
    // After a failure the region and its tool are still there, so the user can try again without
    // picking the points anew.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().additionalPoints.points.size(), m_region.points.size());
}

TEST(DrillGuideTriangulationTest, EitherTurningDirectionAndSlivers)
{
    const struct {
        const char* name;
        std::vector<Point> points;
        bool reversed; // only the reversed reference normal succeeds
    } rows[] = {
        { "counter-clockwise square", { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0) }, false },
        { "clockwise square", { Point(0, 0, 0), Point(0, 1, 0), Point(1, 1, 0), Point(1, 0, 0) }, true },
        { "concave L", { Point(0, 0, 0), Point(2, 0, 0), Point(2, 1, 0), Point(1, 1, 0), Point(1, 2, 0), Point(0, 2, 0) },
            false },
        { "sliver corner", { Point(0, 0, 0), Point(10, 0, 0), Point(10, 0.2f, 0) }, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The plane normal of three points runs against their turning: the reference for a
        // counter-clockwise outline seen from +z is -z.
        const Zelk::Math::Vector reference(0.0f, 0.0f, -1.0f);
        // The ring holds indices into the points, not the points themselves, and the faces come
        // back as indices too.
        std::list<int> ring;
        for (int i = 0; i < static_cast<int>(row.points.size()); ++i)
            ring.push_back(i);
        // Three indices per triangle, each ear stored in both windings: the square has 4 - 2 = 2
        // ears and gives 12 indices, the L with 6 corners gives 24, the single sliver 6.
        std::vector<int> faces;
        const bool first = GeometryJobCreateDrillGuide::TriangulatePolygon(row.points, ring, faces, reference);
        // An outline that turns against the reference normal must be refused, not triangulated
        // inside out.
        EXPECT_EQ(first, !row.reversed);
        if (!first) {
            // The second try needs a full ring and an empty face list; anything left from the
            // failed one would upset the count below.
            ring.clear();
            faces.clear();
            for (int i = 0; i < static_cast<int>(row.points.size()); ++i)
                ring.push_back(i);
            ASSERT_TRUE(GeometryJobCreateDrillGuide::TriangulatePolygon(
                row.points, ring, faces, Zelk::Math::Vector(0.0f, 0.0f, 1.0f)));
        }
        // Both windings of n - 2 ears.
        EXPECT_EQ(faces.size(), 6u * (row.points.size() - 2));
    }
}

} // namespace
