// The motion appliance with the real motion pack: run from the program folder, where the motion hub
// finds it.
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/MotionFitScene.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

namespace {

using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::MotionShape;

TEST(MotionPackApplianceTest, NewAndSetUpAppliancesKeepTheLastUsedBracketLibrary)
{
    BracketSettings::SetLastUsedLibrary(108);
    Motion motion(nullptr, 5, 0);
    EXPECT_EQ(motion.GetSettings().GetLibraryNr(), 0);
    EXPECT_EQ(motion.GetSettings().type, 0);
    EXPECT_EQ(motion.GetSettings().motionValue1, 30.0f);
    EXPECT_EQ(motion.GetSettings().motionValue2, 0.0f);
    EXPECT_FALSE(motion.IsCanineStepPending());
    EXPECT_EQ(BracketSettings::GetLastUsedLibrary(), 108);
    motion.SetUp(5, 4, 23, 0, true, true);
    EXPECT_EQ(BracketSettings::GetLastUsedLibrary(), 108);
    EXPECT_EQ(motion.GetSettings().GetLibraryNr(), 4);
    EXPECT_TRUE(motion.IsUsed());
    EXPECT_TRUE(motion.IsCanineStepPending());
    EXPECT_TRUE(motion.IsRightSide());
    EXPECT_FALSE(motion.IsLowerJaw());
}

TEST(MotionPackApplianceTest, ShapeAndTextsComeFromThePack)
{
    Motion motion(nullptr, 13, 0);
    motion.SetUp(13, 4, 23, 0, false, true);
    EXPECT_STREQ(motion.GetCatalogNr(), "MotionBarL 23 mm");
    EXPECT_STREQ(motion.GetCatalogNrAdditonalInfo(), "MotionBarL 23 mm");
    BracketMesh head, arm;
    ASSERT_TRUE(MotionShape::ReadHead(motion.GetSettings(), head));
    ASSERT_TRUE(MotionShape::ReadArm(motion.GetSettings(), arm));
    EXPECT_EQ(head.points.size(), 3558u);
    EXPECT_EQ(head.faces.size(), 3u * 7022u);
    EXPECT_EQ(arm.points.size(), 5752u);
    EXPECT_EQ(arm.faces.size(), 3u * 11462u);
    EXPECT_EQ(motion.GetHeadCriticalPoints().size(), 8u);
    EXPECT_EQ(motion.GetArmCriticalPoints().size(), 14u);
    // The pick and paint seam reads the same head from the hub.
    BracketMesh seam;
    ASSERT_TRUE(BracketMeshSource::GetMotionMesh(4, 23, 0, false, true, seam));
    EXPECT_EQ(seam.points.size(), 3558u);
    // Nothing for a library no pack has, a lower appliance or a length the pack lacks.
    EXPECT_FALSE(MotionShape::ReadHead(7, 23, 0, false, true, head));
    EXPECT_TRUE(head.points.empty());
    EXPECT_FALSE(MotionShape::ReadArm(4, 23, 0, false, false, arm));
    EXPECT_FALSE(MotionShape::ReadArm(4, 21, 0, false, true, arm));
    motion.SetUp(13, 7, 23, 0, false, true);
    EXPECT_STREQ(motion.GetCatalogNr(), "UnknowLibrary");
    EXPECT_TRUE(motion.GetArmCriticalPoints().empty());
}

TEST(MotionPackApplianceTest, AcceptingHidesTheHandles)
{
    Motion motion(nullptr, 5, 0);
    motion.SetAccepted(true);
    const BracketSettings& s = motion.GetSettings();
    EXPECT_FALSE(
        s.IsShowXAxis() || s.IsShowYAxis() || s.IsShowZAxis() || s.IsShowRing() || motion.IsRingShown());
    motion.SetAccepted(false);
    EXPECT_TRUE(
        s.IsShowXAxis() && s.IsShowYAxis() && s.IsShowZAxis() && s.IsShowRing() && motion.IsRingShown());
}

// Picks the head where its first face lies on screen (the view is the identity): true on a hit.
bool PicksHeadAt(Motion& motion, float x, float y)
{
    float depth = 10000.0f;
    Zelk::Math::GeometryObjectPoint out;
    return motion.PickPoint(x, y, depth, Zelk::Math::Matrix(), out, nullptr);
}

// An undo writes the settings back without the appliance: the next pick must find the head where
// the undone settings place it, not where the cached head of the undone length lay.
TEST(MotionPackApplianceTest, UndoingALengthChangePicksTheHeadWhereItIsDrawnAgain)
{
    Zelk::History::HistoryManager& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    Motion motion(nullptr, 5, 0);
    BracketSettings& s = motion.GetSettings();
    for (int i = 0; i < 4; ++i)
        s.SetReferencePoint(Zelk::Math::GeometryObjectPoint(i % 2 ? 2.0f : -2.0f, i < 2 ? 2.0f : -2.0f, 1.0f), i);
    motion.SetUp(5, 4, 23, 0, true, true);
    // No position points: the appliance frame is the identity, and the head lies as the pack gives it.
    BracketMesh head;
    ASSERT_TRUE(MotionShape::ReadHead(s, head));
    ASSERT_GE(head.faces.size(), 3u);
    const Zelk::Math::Point& a = head.points[head.faces[0]];
    const Zelk::Math::Point& b = head.points[head.faces[1]];
    const Zelk::Math::Point& c = head.points[head.faces[2]];
    const float x = (a.x + b.x + c.x) / 3.0f, y = (a.y + b.y + c.y) / 3.0f;
    ASSERT_TRUE(PicksHeadAt(motion, x, y));

    // The length change with its undo step, and a refit that moves the appliance 20 mm along x.
    history.AddCommand(motion.NewSettingsCommand(nullptr));
    motion.SetLength(25, nullptr, Zelk::Brackets::MotionFitScene());
    for (Zelk::Math::GeometryObjectPoint& p : s.positionPoints)
        p.position.x += 20.0f;
    EXPECT_TRUE(PicksHeadAt(motion, x + 20.0f, y));
    EXPECT_FALSE(PicksHeadAt(motion, x, y));

    history.Undo();
    EXPECT_EQ(s.GetBracketNr(), 23);
    EXPECT_TRUE(PicksHeadAt(motion, x, y)) << "the head is back at its undone place";
    EXPECT_FALSE(PicksHeadAt(motion, x + 20.0f, y));
    history.Clear();
}

} // namespace
