#include "NullGeometryObserver.h"

#include "support/SceneParameters.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Zelk::Geometry::PickTool;

using Zelk::Contours::ToothContour;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;

namespace {

// The order of the modified, components-changed and geometry-changed notifications.
class ChangeRecorder : public SceneTest::NullGeometryObserver {
public:
    std::string order;
    void Modified() override { order += 'm'; }
    void ComponentsChanged() override { order += 'c'; }
    void GeometryChanged() override { order += 'g'; }
};

// Tooth 2 has a contour of four points along x.
class ContourEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        contour = std::make_shared<ToothContour>(&scene);
        for (int i = 0; i < 4; ++i)
            contour->GetPoints().push_back(GeometryObjectPoint(static_cast<float>(2 * i), 0.0f, 0.0f));
        contour->SetFinished(true);
        scene.GetToothContourMap()[2] = contour;
        scene.AddObserver(&recorder);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    ChangeRecorder recorder;
    Geometry scene;
    std::shared_ptr<ToothContour> contour;
};

} // namespace

TEST_F(ContourEditsTest, RemovingTheCurrentContourStartsItAgainInOneUndoStep)
{
    SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 2; });
    scene.RemoveCurrentContour();
    EXPECT_TRUE(contour->GetPoints().empty());
    EXPECT_FALSE(contour->IsFinished());
    EXPECT_EQ(scene.GetPickTool(), PickTool::ToothContour);
    EXPECT_EQ(scene.GetParameters().contourTooth, 2);
    EXPECT_NE(recorder.order.find("mcg"), std::string::npos);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(contour->GetPoints().size(), 4u);
    EXPECT_TRUE(contour->IsFinished());
    EXPECT_EQ(scene.GetPickTool(), PickTool::None);
}

TEST_F(ContourEditsTest, WithoutAContourOnlyTheNotificationsGoOut)
{
    SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 5; });
    scene.RemoveCurrentContour();
    EXPECT_EQ(recorder.order, "mcg");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(contour->GetPoints().size(), 4u);
}

TEST_F(ContourEditsTest, HeldPointIsInsertedBesideOrRemoved)
{
    const struct {
        const char* name;
        int tooth;
        int held;
        bool add;
        std::size_t count;
        float xAfterHeld; // x of the point after the held one, -1 to skip
    } rows[] = {
        // The points lie on no object of the scene, so the new point has no surface to walk on and
        // stays where the held point is: equal gaps put it after the held point, and the last
        // point's longer closing gap puts it at the front.
        { "insert after point 1", 2, 1, true, 5, 2.0f },
        { "insert beside the last point goes to the front", 2, 3, true, 5, 6.0f },
        { "remove point 1", 2, 1, false, 3, 4.0f },
        { "no held point", 2, -1, true, 4, -1.0f },
        { "held point past the contour", 2, 9, false, 4, -1.0f },
        { "tooth without a contour", 7, 1, true, 4, -1.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        contour->GetPoints().clear();
        for (int i = 0; i < 4; ++i)
            contour->GetPoints().push_back(GeometryObjectPoint(static_cast<float>(2 * i), 0.0f, 0.0f));
        scene.StartAddContourPoint();
        scene.HoldContourPoint(row.tooth, row.held);
        row.add ? scene.ApplyAddContourPoint() : scene.ApplyRemoveContourPoint();
        EXPECT_EQ(contour->GetPoints().size(), row.count);
        if (row.xAfterHeld >= 0.0f) {
            const std::size_t after = static_cast<std::size_t>(row.held + (row.add ? 1 : 0));
            EXPECT_FLOAT_EQ(contour->GetPoints()[after].position.x, row.xAfterHeld);
        }
        EXPECT_EQ(scene.GetPickTool(), PickTool::None);
        EXPECT_EQ(scene.GetHeldContourPoint(), -1);
    }
}
