// What the scene hands a motion appliance's fit: its tooth, the jaw in the tooth's frame and the canine.
#include "zelk/geometry/Geometry.h"
#include "support/Translations.h"

#include "SceneFixtures.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::MotionFitContext;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;
using ZelkTest::Translation;

namespace {

GeometryObject* AddTooth(Geometry& scene, int toothIndex, const Matrix& placed)
{
    GeometryObject* tooth = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(toothIndex));
    FillCube(*tooth, 2.0f, Point());
    tooth->SetMatrix(placed);
    return tooth;
}

} // namespace

TEST(MotionFitContext, JawIsTakenIntoTheToothsFrameThroughTheWorldMatrices)
{
    Geometry scene;
    AddTooth(scene, 5, Translation(0, 5, 0));
    AddTooth(scene, 4, Translation(10, 5, 0));
    // A lower tooth right in the way does not belong to the upper jaw.
    AddTooth(scene, 21, Translation(5, 5, 0));
    MotionFitContext fit(scene, 5);
    ASSERT_NE(fit.GetTooth(), nullptr);
    const Zelk::Brackets::JawDistanceIndex* jaw = fit.GetScene().jaw();
    ASSERT_NE(jaw, nullptr);
    EXPECT_EQ(jaw->GetFaceCount(), 24u);
    // In tooth 5's frame tooth 4 stands 10 along x: its near face at 8.
    Point hit;
    float d = 0.0f;
    ASSERT_TRUE(jaw->Distance(Point(5, 0, 0), Vector(1, 0, 0), hit, d, false));
    EXPECT_NEAR(d, 3.0f, 1e-4f);
    // Inside tooth 4 where it stands: behind its face.
    ASSERT_TRUE(jaw->Distance(Point(10, 0, 0), Vector(1, 0, 0), hit, d, false));
    EXPECT_LT(d, 0.0f);
    // Built once.
    EXPECT_EQ(fit.GetJaw(), jaw);
}

TEST(MotionFitContext, CanineIsTheBracketThreeTeethForward)
{
    Geometry scene;
    AddTooth(scene, 5, Translation(0, 5, 0));
    AddTooth(scene, 2, Translation(0, 0, 3));
    scene.SetToothBracket(2, std::make_unique<Zelk::Brackets::ToothBracket>(&scene, 2, 0));
    {
        MotionFitContext fit(scene, 5);
        EXPECT_EQ(fit.GetScene().canine, scene.GetToothBracket(2));
        ASSERT_NE(fit.GetScene().canineTooth, nullptr);
        EXPECT_EQ(fit.GetScene().canineTooth->faces.size(), 36u);
        const Point p = Point(0, 0, 0) * fit.GetScene().canineToTooth;
        EXPECT_NEAR(p.y, -5.0f, 1e-5f);
        EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    }
    {
        SCOPED_TRACE("a canine without a bracket, a tooth index below 3, no tooth");
        AddTooth(scene, 13, Matrix());
        AddTooth(scene, 1, Matrix());
        EXPECT_EQ(MotionFitContext(scene, 13).GetScene().canine, nullptr);
        EXPECT_EQ(MotionFitContext(scene, 1).GetScene().canine, nullptr);
        EXPECT_EQ(MotionFitContext(scene, 29).GetTooth(), nullptr);
    }
}

// The first value of a typing gesture records the appliance as it was; the values after it record nothing.
TEST(MotionFitContext, PlacingAMotionApplianceRecordsOnlyTheGesturesFirstValue)
{
    Zelk::History::HistoryManager::Instance().Clear();
    Geometry scene;
    AddTooth(scene, 5, Matrix());
    auto motion = std::make_unique<Zelk::Brackets::Motion>(&scene, 5, 0);
    auto& s = motion->GetSettings();
    for (int i = 0; i < 4; ++i)
        s.SetReferencePoint(Zelk::Math::GeometryObjectPoint(i % 2 ? 2.0f : -2.0f, i < 2 ? 2.0f : -2.0f, 1.0f), i);
    scene.AddToothMotion(5, std::move(motion));
    Zelk::History::Gesture gesture;
    {
        const Zelk::History::GestureScope scope(gesture);
        scene.PlaceToothMotion(5, 2.5);
        scene.PlaceToothMotion(5, 2.6);
    }
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 1);
    // Without a pack the head meets nothing: cut, not positioned.
    EXPECT_FALSE(s.positioned);
    EXPECT_FALSE(scene.GetToothMotion(5)->GetSectionPoints().empty());
    Zelk::History::HistoryManager::Instance().Clear();
}
