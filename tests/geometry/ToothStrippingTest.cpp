// Minimum distances and stripping re-seat the teeth along the arch curve.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/geometry/ToothStripping.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::RecomputeToothDistances;
using Zelk::Geometry::SetMinimumToothDistanceOnArch;
using Zelk::Geometry::SetToothDistanceValue;
using Zelk::History::HistoryManager;

namespace {

class ToothStrippingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        AddTooth(0, 0.0f);
        AddTooth(1, 1.0f); // 12 overlaps 11 by 1 mm; the curve has no layout, so nothing moves
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    void AddTooth(int index, float x)
    {
        GeometryObject* tooth
            = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
        FillCube(*tooth, 1.0f, Point(x, 0, 0));
        auto bracket = std::make_unique<ToothBracket>(&m_scene, index, 0);
        bracket->GetSettings().referencePoints[0].position = Point(x + 1, 0, 0);
        bracket->GetSettings().referencePoints[1].position = Point(x - 1, 0, 0);
        m_scene.SetToothBracket(index, std::move(bracket));
    }
    float SpacingOf(int index) const { return m_scene.GetUpperArchCurve()->GetGapBefore(index); }
    Geometry m_scene;
};

} // namespace

TEST_F(ToothStrippingTest, MinimumNeverMetStopsAfterFiveHundredRaisesInOneUndoStep)
{
    SetMinimumToothDistanceOnArch(m_scene, 0, 1, 2.0f);
    EXPECT_NEAR(SpacingOf(1), 50.0f, 0.01f);
    EXPECT_EQ(SpacingOf(0), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The labels were measured again.
    EXPECT_FALSE(m_scene.GetParameters().toothDistances.IsEmpty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(SpacingOf(1), 0.0f);
}

TEST_F(ToothStrippingTest, MinimumAlreadyMetKeepsNoSpacingAndStillMakesAStep)
{
    SetMinimumToothDistanceOnArch(m_scene, 0, 1, -5.0f);
    EXPECT_EQ(SpacingOf(1), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Missing teeth stop it with nothing recorded.
    SetMinimumToothDistanceOnArch(m_scene, 0, 30, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(ToothStrippingTest, DistanceEntriesActOnlyWhileLabelled)
{
    const int type11 = Zelk::Geometry::GetTypeOfToothIndex(0);
    // No labels yet: the minimum-distance entry does nothing.
    SetToothDistanceValue(m_scene, type11, 1, 0, 2.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Stripping of one side is kept by the curve, one undo step.
    SetToothDistanceValue(m_scene, type11, 2, 1, -0.3f);
    EXPECT_FLOAT_EQ(m_scene.GetUpperArchCurve()->GetMesialSpace(0), -0.3f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Another kind only seats the teeth again, still one step.
    SetToothDistanceValue(m_scene, type11, 7, 1, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetUpperArchCurve()->GetMesialSpace(0), 0.0f);

    m_scene.UpdateToothDistances();
    SetToothDistanceValue(m_scene, type11, 1, 0, -5.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(ToothStrippingTest, DistanceValuesReadBackWhatTheEntriesKeep)
{
    const int type11 = Zelk::Geometry::GetTypeOfToothIndex(0);
    EXPECT_EQ(Zelk::Geometry::GetToothDistanceValue(m_scene, type11, 2, 1), 0.0f);
    EXPECT_EQ(Zelk::Geometry::GetToothDistanceValue(m_scene, type11, 1, 0), 0.0f) << "no labels yet";
    // The stripping measures the labels again.
    SetToothDistanceValue(m_scene, type11, 2, 1, -0.4f);
    EXPECT_FLOAT_EQ(Zelk::Geometry::GetToothDistanceValue(m_scene, type11, 2, 1), -0.4f);
    EXPECT_EQ(Zelk::Geometry::GetToothDistanceValue(m_scene, type11, 2, 2), 0.0f) << "the other side";
    ASSERT_FALSE(m_scene.GetParameters().toothDistances.IsEmpty());
    EXPECT_FLOAT_EQ(Zelk::Geometry::GetToothDistanceValue(m_scene, type11, 1, 0),
        m_scene.GetParameters().toothDistances.GetDistanceOfTooth(type11));
}

TEST(ToothStrippingSideTest, DistalIsSideOneInTheSecondAndFourthQuadrants)
{
    struct Row {
        int fdi;
        int distal, mesial;
    };
    const Row rows[] = { { 14, 2, 1 }, { 21, 1, 2 }, { 24, 1, 2 }, { 28, 1, 2 }, { 31, 2, 1 }, { 41, 1, 2 },
        { 48, 1, 2 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdi);
        const int type = (row.fdi << 8) + (row.fdi >= 30 ? 0x10000 : 0);
        EXPECT_EQ(Zelk::Geometry::GetStrippingSide(type, true), row.distal);
        EXPECT_EQ(Zelk::Geometry::GetStrippingSide(type, false), row.mesial);
    }
}

TEST_F(ToothStrippingTest, DistanceElementsAnswerOnlyWhileShown)
{
    const Zelk::Math::Matrix view;
    EXPECT_FALSE(Zelk::Geometry::AreToothDistancesShown(m_scene));
    const Zelk::Geometry::ToothDistanceHit none = Zelk::Geometry::PickToothDistance(m_scene, 0, 0, view);
    EXPECT_EQ(none.kind, 0);
    EXPECT_EQ(none.toothType, Zelk::Geometry::GeometryObjectTypes::GetNoneType());
    m_scene.SetShowCurves(true);
    EXPECT_FALSE(Zelk::Geometry::AreToothDistancesShown(m_scene)) << "only in the contour tab or when asked";
    m_scene.SetShowCurvesInGlobalScope(true);
    EXPECT_TRUE(Zelk::Geometry::AreToothDistancesShown(m_scene));
    m_scene.UpdateToothDistances();
    const auto& distances = m_scene.GetParameters().toothDistances.distances;
    ASSERT_FALSE(distances.empty());
    const Point label = distances.front().midpoint;
    const Zelk::Geometry::ToothDistanceHit hit = Zelk::Geometry::PickToothDistance(m_scene, label.x, label.y, view);
    EXPECT_EQ(hit.kind, 1);
    EXPECT_EQ(hit.toothType, m_scene.GetParameters().toothDistances.pairIndex.begin()->first.first);
}
