// Per-stage jaw models: merged from a snapshot off the scene, added on the calling thread, refused
// whole when a part cannot be joined.
#include "support/SceneParameters.h"
#include "ImplantJobFixtures.h"
#include "MeshChecksSupport.h"

#include "zelk/geometry/GeometryJobMerger.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobMerger;
using Zelk::Geometry::GeometryObject;
using namespace ImplantJobs;

namespace {

// A part's type is its code shifted left by eight bits: this is 7, tooth 11 is 0xB00 and tooth 21
// is 0x1500.
constexpr int kUpperGingiva = 0x700;

class GeometryJobMergerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddPart(kUpperGingiva, Point(0, 0, 0), Point(20, 10, 2));
        // The crowns stand over the gingiva's front edge.
        AddPart(11 << 8, Point(2, -2, 1), Point(6, 2, 5));
        // The gingiva's volume is 20 x 10 x 2 = 400 and each crown's is 4 x 4 x 4 = 64. A crown
        // overlaps the gingiva by 4 in x, from 0 to 2 in y and from 1 to 2 in z, so 4 x 2 x 1 = 8
        // must not be counted twice.
        AddPart(21 << 8, Point(12, -2, 1), Point(16, 2, 5));
        // Three stages are mapped but stage 0 gets no model, so two models are expected.
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetAlignerMapA({ { 0, L"Initial" }, { 1, L"S1" }, { 2, L"S2" } }); });
    }
    GeometryObject* AddPart(int type, const Point& lo, const Point& hi)
    {
        GeometryObject* object = MakeObject(m_scene, MakeBoxTriangles(lo, hi));
        object->SetType(static_cast<unsigned>(type));
        return object;
    }
    // Finds merged models by type alone, 0x1D00 up to 0x1DFF, in the order the scene lists them;
    // the tests index the result in that order.
    std::vector<GeometryObject*> Merged() const
    {
        std::vector<GeometryObject*> merged;
        for (auto* item : ItemsOf(m_scene).GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->GetType() >= 0x1D00 && object->GetType() < 0x1E00)
                merged.push_back(object);
        return merged;
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

TEST_F(GeometryJobMergerTest, EveryStageButTheFirstGivesOneClosedModelWithEveryTooth)
{
    GeometryJobMerger merger(&m_scene);
    QSignalSpy finished(&merger, &GeometryJobMerger::finished);
    QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
    merger.TakeSnapshot(true);
    const std::size_t before = ItemsOf(m_scene).GetObjects().size();
    // The merge itself on a thread of its own, as the main window runs it.
    QThread thread;
    merger.moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, &merger, &GeometryJobMerger::mergeUpperObjects);
    // The QThread object belongs to the test's thread, which is blocked in wait() below. A queued
    // quit would never be delivered and the wait would run out after two minutes, so quit is
    // called directly from the worker.
    QObject::connect(&merger, &GeometryJobMerger::finished, &thread, &QThread::quit, Qt::DirectConnection);
    QObject::connect(&merger, &GeometryJobMerger::returnError, &thread, &QThread::quit, Qt::DirectConnection);
    thread.start();
    ASSERT_TRUE(thread.wait(120000));
    // Nothing reached the scene from the worker.
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), before);
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? QString() : errors.first().first().toString()).toStdString();
    EXPECT_EQ(finished.count(), 1);

    EXPECT_EQ(merger.AddResultsToScene(), 2);
    const std::vector<GeometryObject*> merged = Merged();
    ASSERT_EQ(merged.size(), 2u);
    // Model types count from zero while the merged stages start at 1, so stage 1 is 0x1D00 and
    // stage 2 is 0x1D01.
    EXPECT_EQ(merged[0]->GetType(), 0x1D00);
    EXPECT_EQ(merged[1]->GetType(), 0x1D01);
    // Each model should come to 400 + 2 x 56 = 512. The absolute value is compared, so the sign
    // does not matter there; orientation has its own check.
    for (GeometryObject* model : merged) {
        SCOPED_TRACE(model->GetType());
        EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*model));
        // The gingiva and both crowns but what they share with it.
        EXPECT_NEAR(std::fabs(model->GetVolume()), 400.0 + 2 * (64.0 - 8.0), 1e-2);
    }
    EXPECT_EQ(merged[1]->GetObjectParameters().name.substr(0, 2), L"S2");
}

TEST_F(GeometryJobMergerTest, RecessedAttachmentIsCutIn)
{
    // Shares tooth 11's type and is told apart by isAttachment. The box is 2 x 1 x 1 = 2 and the
    // crown ends at y = 2, so a volume of 1 lies inside it and the result is 512 - 1 = 511.
    GeometryObject* attachment = AddPart(11 << 8, Point(3, 1.5f, 3), Point(5, 2.5f, 4));
    attachment->GetObjectParameters().isAttachment = true;
    attachment->GetObjectParameters().attachmentType = 2;
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetAlignerMapA({ { 0, L"Initial" }, { 1, L"S1" } }); });
    GeometryJobMerger merger(&m_scene);
    merger.TakeSnapshot(true);
    merger.mergeUpperObjects();
    ASSERT_EQ(merger.AddResultsToScene(), 1);
    // Half of the attachment lies inside the crown: that half is cut away.
    EXPECT_NEAR(std::fabs(Merged()[0]->GetVolume()), 400.0 + 2 * (64.0 - 8.0) - 1.0, 1e-2);
}

TEST_F(GeometryJobMergerTest, ProblemsComeBackAsErrorsAndAddNothing)
{
    const struct {
        const char* name;
        bool degenerateTooth;
        bool noTeeth;
    } rows[] = { { "tooth that cannot be joined", true, false }, { "no teeth", false, true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has a scene of its own, so the fixture's parts cannot turn a refusal into a
        // success.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetAlignerMapA({ { 0, L"Initial" }, { 1, L"S1" } }); });
        if (!row.noTeeth) {
            MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(20, 10, 2)))->SetType(kUpperGingiva);
            MakeObject(scene, MakeBoxTriangles(Point(2, -2, 1), Point(6, 2, 5)))->SetType(11 << 8);
        }
        if (row.degenerateTooth) {
            // A face naming a vertex the tooth does not have: the boolean refuses it.
            GeometryObject* broken = MakeObject(scene, MakeBoxTriangles(Point(12, -2, 1), Point(16, 2, 5)));
            broken->SetType(21 << 8);
            broken->GetFaces()[0].indices[0] = 1000;
        }
        const std::size_t before = ItemsOf(scene).GetObjects().size();
        GeometryJobMerger merger(&scene);
        QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
        merger.TakeSnapshot(true);
        merger.mergeUpperObjects();
        // One error stands for the whole job. In the first row the gingiva and tooth 11 are
        // intact, yet no partial model is kept.
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(merger.AddResultsToScene(), 0);
        EXPECT_EQ(ItemsOf(scene).GetObjects().size(), before);
    }
}

} // namespace
