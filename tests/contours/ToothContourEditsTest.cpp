#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::GeometryObjectPoint;

namespace {

constexpr int kJaw = 0;
// Off the grid's diagonals, so no point starts on an edge.
constexpr float kRow = 5.25f;

struct EditFixture : ::testing::Test {
    Scene scene;
    ToothContour contour { &scene };
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.meshes[kJaw] = ContourTest::MakeGrid(30, 1.0);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    GeometryObjectPoint At(float x, float y) const
    {
        GeometryObjectPoint p(x, y, 0.0f);
        p.objectType = kJaw;
        p.elementIndex = ContourTest::FindFaceUnder(scene.meshes.at(kJaw), x, y);
        return p;
    }
    void SetPoints(const std::vector<float>& xs, float y = kRow)
    {
        contour.GetPoints().clear();
        for (float x : xs)
            contour.GetPoints().push_back(At(x, y));
    }
    std::vector<float> Xs() const
    {
        std::vector<float> xs;
        for (const auto& p : contour.GetPoints())
            xs.push_back(p.position.x);
        return xs;
    }
};

::testing::AssertionResult Near(const std::vector<float>& got, const std::vector<float>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " points instead of " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::fabs(got[i] - want[i]) > 1e-4f)
            return ::testing::AssertionFailure() << "point " << i << " at " << got[i] << " instead of " << want[i];
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(EditFixture, EveryEditUndoesAndRedoesAsOneStep)
{
    struct Row {
        const char* name;
        std::vector<float> before;
        bool finishedBefore;
        std::function<void(EditFixture&)> edit;
        std::vector<float> after;
    };
    const Row rows[] = {
        { "append", { 2.5f, 4.5f }, false, [](EditFixture& f) { f.contour.AddPoint(f.At(9.5f, kRow), nullptr); },
            { 2.5f, 4.5f, 9.5f } },
        { "append into a set", { 2.5f }, false,
            [](EditFixture& f) { f.contour.AddPoint(f.At(9.5f, kRow), new HistorySet); }, { 2.5f, 9.5f } },
        // Gaps 6 before and 2 after point 1: the new point goes before it, halfway along the gap.
        { "insert before", { 2.5f, 8.5f, 10.5f, 20.5f }, false,
            [](EditFixture& f) { EXPECT_TRUE(f.contour.InsertPointNextTo(1)); }, { 2.5f, 5.5f, 8.5f, 10.5f, 20.5f } },
        { "insert after", { 2.5f, 4.5f, 10.5f, 20.5f }, false,
            [](EditFixture& f) { EXPECT_TRUE(f.contour.InsertPointNextTo(1)); }, { 2.5f, 4.5f, 7.5f, 10.5f, 20.5f } },
        { "insert on equal gaps goes after", { 2.5f, 6.5f, 10.5f, 26.5f }, false,
            [](EditFixture& f) { EXPECT_TRUE(f.contour.InsertPointNextTo(1)); }, { 2.5f, 6.5f, 8.5f, 10.5f, 26.5f } },
        // The last point's closing gap (to 2.5) is the longer: the new point becomes point 0.
        { "insert at the last point", { 2.5f, 20.5f, 22.5f }, false,
            [](EditFixture& f) { EXPECT_TRUE(f.contour.InsertPointNextTo(2)); }, { 12.5f, 2.5f, 20.5f, 22.5f } },
        { "remove", { 2.5f, 4.5f, 6.5f }, false, [](EditFixture& f) { EXPECT_TRUE(f.contour.RemovePoint(1)); },
            { 2.5f, 6.5f } },
        { "clear", { 2.5f, 4.5f, 6.5f, 8.5f }, true,
            [](EditFixture& f) {
                auto* set = new HistorySet;
                f.contour.ClearContour(set);
                EXPECT_FALSE(f.contour.IsFinished());
                HistoryManager::Instance().AddHistorySet(set);
            },
            {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        SetPoints(row.before);
        contour.SetFinished(row.finishedBefore);
        row.edit(*this);
        EXPECT_TRUE(Near(Xs(), row.after));
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        for (int round = 0; round < 2; ++round) {
            HistoryManager::Instance().Undo();
            EXPECT_TRUE(Near(Xs(), row.before));
            EXPECT_EQ(contour.IsFinished(), row.finishedBefore);
            HistoryManager::Instance().Redo();
            EXPECT_TRUE(Near(Xs(), row.after));
        }
    }
}

TEST_F(EditFixture, EditsThatCannotApplyRecordNothing)
{
    struct Row {
        const char* name;
        std::vector<float> points;
        std::function<bool(EditFixture&)> edit;
    };
    const Row rows[] = {
        { "insert beside a single point", { 2.5f }, [](EditFixture& f) { return f.contour.InsertPointNextTo(0); } },
        { "insert on no point", {}, [](EditFixture& f) { return f.contour.InsertPointNextTo(0); } },
        { "insert beyond the points", { 2.5f, 4.5f }, [](EditFixture& f) { return f.contour.InsertPointNextTo(2); } },
        { "remove beyond the points", { 2.5f, 4.5f }, [](EditFixture& f) { return f.contour.RemovePoint(5); } },
        { "remove a negative index", { 2.5f, 4.5f }, [](EditFixture& f) { return f.contour.RemovePoint(-1); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        SetPoints(row.points);
        EXPECT_FALSE(row.edit(*this));
        EXPECT_TRUE(Near(Xs(), row.points));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    contour.AddPointRemovalToHistory(7);
    contour.AddPointInsertionToHistory(-1, nullptr);
    HistorySet set;
    contour.AddPointsToHistory(9, 3, &set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(set.IsEmpty());
}

TEST_F(EditFixture, AppendWithoutHistoryIsSilent)
{
    scene.ResetCounts();
    contour.AddPointUnrecorded(At(2.5f, kRow));
    EXPECT_EQ(contour.GetPoints().size(), 1u);
    EXPECT_EQ(scene.geometryChanged + scene.componentsChanged + scene.modified, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(EditFixture, DragRecordsAtMostTenNeighboursPerSideEachOnce)
{
    struct Row {
        int count;
        int index;
        unsigned neighbours;
        int records;
    };
    // Twelve asked, ten per side recorded; on a short contour the sides meet and a point is
    // recorded once.
    const Row rows[] = { { 30, 15, 12, 21 }, { 30, 0, 3, 7 }, { 30, 29, 0, 1 }, { 5, 2, 4, 5 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count * 100 + row.index);
        HistoryManager::Instance().Clear();
        std::vector<float> xs;
        for (int i = 0; i < row.count; ++i)
            xs.push_back(0.5f + i * 0.9f);
        SetPoints(xs);
        auto* set = new HistorySet;
        contour.AddPointsToHistory(row.index, row.neighbours, set);
        EXPECT_EQ(set->GetCommandCount(), row.records);
        // The drag moves every point; the undo of the step puts back exactly the recorded ones.
        for (auto& p : contour.GetPoints())
            p = At(p.position.x, 7.5f);
        HistoryManager::Instance().AddHistorySet(set);
        HistoryManager::Instance().Undo();
        int restored = 0;
        for (const auto& p : contour.GetPoints())
            restored += p.position.y == kRow;
        EXPECT_EQ(restored, row.records);
        HistoryManager::Instance().Redo();
        for (const auto& p : contour.GetPoints())
            EXPECT_EQ(p.position.y, 7.5f);
    }
}

TEST_F(EditFixture, ClearWithoutASetRecordsNothing)
{
    SetPoints({ 2.5f, 4.5f });
    contour.SetFinished(true);
    contour.ClearContour(nullptr);
    EXPECT_TRUE(contour.GetPoints().empty());
    EXPECT_FALSE(contour.IsFinished());
    EXPECT_EQ(scene.uncutRestores, 0);
}

// A traced contour edited by hand is held against its points as they stand, not against the clicks
// of its trace; an edit that did not apply, or a contour with no clicks, keeps what it had, and a
// new trace's clicks count again.
TEST_F(EditFixture, ClicksFollowAnEditByHand)
{
    const std::vector<Zelk::Math::PointD> clicks { { 2.0, 1.0, 0.0 }, { 9.0, 1.0, 0.0 }, { 9.0, 9.0, 0.0 } };
    struct Row {
        const char* name;
        bool traced;
        std::function<bool(EditFixture&)> edit;
        bool follows;
    };
    const Row rows[] = {
        { "remove", true, [](EditFixture& f) { return f.contour.RemovePoint(1); }, true },
        { "insert", true, [](EditFixture& f) { return f.contour.InsertPointNextTo(1); }, true },
        { "remove beyond the points", true, [](EditFixture& f) { return !f.contour.RemovePoint(9); }, false },
        { "remove from a contour not traced from clicks", false, [](EditFixture& f) { return f.contour.RemovePoint(1); },
            false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetPoints({ 2.5f, 4.5f, 10.5f, 20.5f });
        contour.SetClicks(row.traced ? clicks : std::vector<Zelk::Math::PointD>());
        ASSERT_TRUE(row.edit(*this));
        EXPECT_EQ(contour.ClicksFollowEditedPoints(), row.follows);
        std::vector<Zelk::Math::PointD> expected = row.traced ? clicks : std::vector<Zelk::Math::PointD>();
        if (row.follows) {
            expected.clear();
            for (const GeometryObjectPoint& p : contour.GetPoints())
                expected.emplace_back(p.position);
        }
        EXPECT_EQ(contour.GetClicks(), expected);
        contour.SetClicks(clicks);
        EXPECT_FALSE(contour.IsEditedByHand()) << "a new trace's clicks";
        EXPECT_FALSE(contour.ClicksFollowEditedPoints());
    }
}

// The mark of an edit by hand goes into the edit's own undo step: undo takes back the edit and the
// mark together, so the crown is held against its clicks again, and redo brings both back.
TEST_F(EditFixture, UndoingAnEditByHandTakesItsMarkBack)
{
    const struct {
        const char* name;
        std::function<bool(EditFixture&)> edit;
    } rows[] = {
        { "remove", [](EditFixture& f) { return f.contour.RemovePoint(1); } },
        { "insert", [](EditFixture& f) { return f.contour.InsertPointNextTo(1); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        SetPoints({ 2.5f, 4.5f, 10.5f, 20.5f });
        contour.SetClicks({ { 2.0, 1.0, 0.0 }, { 9.0, 1.0, 0.0 }, { 9.0, 9.0, 0.0 } });
        const std::size_t before = contour.GetPoints().size();
        ASSERT_TRUE(row.edit(*this));
        EXPECT_TRUE(contour.IsEditedByHand());
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one step";
        HistoryManager::Instance().Undo();
        EXPECT_EQ(contour.GetPoints().size(), before);
        EXPECT_FALSE(contour.IsEditedByHand());
        HistoryManager::Instance().Redo();
        EXPECT_NE(contour.GetPoints().size(), before);
        EXPECT_TRUE(contour.IsEditedByHand());
    }
}

// A click's view holds while its point stands where the click left it: an insertion before it, a
// reordering or a writer of the point list does not move it onto another point, the point inserted
// with "+" keeps the view it was pressed through, a drag that moves a point without one leaves it
// none, and undoing the drag gives the view back with the place.
TEST_F(EditFixture, AClicksViewHoldsWhileItsPointStandsWhereItWasClicked)
{
    using Zelk::Math::VectorD;
    const VectorD jaw(0.0, 0.0, 1.0), turned(0.342, 0.0, 0.94), pressed(0.0, -0.5, 0.866);
    const auto viewOf = [this](std::size_t i, const VectorD& fallback = {}) {
        return contour.ViewOfClick(contour.GetPoints()[i].position, fallback);
    };
    const auto near = [](const VectorD& a, const VectorD& b) { return (a - b).Length() < 1e-3; };
    SetPoints({ 2.5f, 8.5f, 10.5f, 20.5f });
    contour.SetViewOfClick(contour.GetPoints()[2].position, turned * 3.0);
    contour.SetViewOfClick(contour.GetPoints()[3].position, VectorD()); // no view: nothing kept
    EXPECT_TRUE(near(viewOf(2), turned * (1.0 / turned.Length()))) << "kept of unit length";
    EXPECT_TRUE(near(viewOf(3, jaw), jaw)) << "the fallback where none is known";
    EXPECT_TRUE(near(viewOf(0, jaw), jaw));

    // "+" at point 1 puts a point before it, at 5.5: point 10.5 is now the fourth.
    ASSERT_TRUE(contour.InsertPointNextTo(1, pressed));
    ASSERT_TRUE(Near(Xs(), { 2.5f, 5.5f, 8.5f, 10.5f, 20.5f }));
    EXPECT_TRUE(near(viewOf(1), pressed));
    EXPECT_TRUE(near(viewOf(3), turned * (1.0 / turned.Length())));
    EXPECT_TRUE(near(viewOf(2, jaw), jaw));
    // Reordered by hand, the views go with their points.
    std::reverse(contour.GetPoints().begin(), contour.GetPoints().end());
    EXPECT_TRUE(near(viewOf(1), turned * (1.0 / turned.Length())));
    EXPECT_TRUE(near(viewOf(3), pressed));
    std::reverse(contour.GetPoints().begin(), contour.GetPoints().end());

    // A drag of 10.5 over to 12.5 with its neighbours, recorded as the view records it: neither the
    // point nor the ones that followed it have a view there; undone, 10.5 has its own again.
    HistoryManager::Instance().Clear();
    auto* set = new HistorySet;
    contour.AddPointsToHistory(3, 1, set);
    HistoryManager::Instance().AddHistorySet(set);
    contour.MoveGeometryObjectPoint(3, 1, At(12.5f, kRow));
    EXPECT_FLOAT_EQ(contour.GetPoints()[3].position.x, 12.5f);
    for (std::size_t i = 2; i <= 4; ++i)
        EXPECT_TRUE(near(viewOf(i, jaw), jaw)) << i;
    HistoryManager::Instance().Undo();
    ASSERT_FLOAT_EQ(contour.GetPoints()[3].position.x, 10.5f);
    EXPECT_TRUE(near(viewOf(3), turned * (1.0 / turned.Length())));
}
