// The set-up page's layout lists: the context menu by layout count and row, and each menu
// operation one undo step that keeps the tooth-distance rows with their layouts.
#include "zelk/geometry/Geometry.h"
#include "geometry/SceneFixtures.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/SceneParameters.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/NamedMatrices.h"
#include "zelk/studies/Study.h"

#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Components::ContourTabWidget;
using Zelk::Geometry::ToothDistances;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Gives a position that differs from another in x alone, so one number in an expectation tells
// which layout a tooth's matrix came from.
Matrix Moved(float x)
{
    Matrix m;
    m.Translate(x, 0.0f, 0.0f);
    return m;
}

// Each test starts with one measured tooth, the two layouts of a fresh table and a tab that has no
// study yet. A test first arranges the scene, then calls Show(), then works through the lists and
// their menus.
class SetupLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole process, so steps left by another test
        // would otherwise be counted here.
        HistoryManager::Instance().Clear();
        m_tooth = SceneFixtures::AddBracketMeasuredTooth(Scene(), 3);
        Scene().InitializeNamedMatrices(nullptr); // 1 "Initial position", 2 "Manual setup", current
        m_tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    }
    void TearDown() override
    {
        // The tab goes first, while the study whose address it was given still exists.
        m_tab.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    // Both lists are found by object name; true picks the initial list, false the final one. The
    // result is used unchecked by the callers, so a renamed widget ends in a null pointer.
    QListWidget* List(bool initial)
    {
        return m_tab->findChild<QListWidget*>(initial ? QStringLiteral("InitialMatrixList") : QStringLiteral("FinalMatrixList"));
    }
    // Called after the scene is arranged, since the lists are compared with the layouts as they
    // stand at this refresh.
    void Show()
    {
        m_tab->SetStudy(&m_study);
        m_tab->UpdateComponents(&m_study);
    }
    // Joins id and name, as in "2 Manual setup", so one comparison covers the ids, the names and
    // their order.
    std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (const auto& entry : Scene().GetNamedMatricesTable().names)
            names.push_back(std::to_wstring(entry.first) + L" " + entry.second);
        return names;
    }
    // Reads the layout id kept in each item. Row and id are different things: with ids 1, 2 and 4,
    // row 2 stands for layout 4.
    std::vector<int> RowIds(bool initial)
    {
        std::vector<int> ids;
        for (int i = 0; i < List(initial)->count(); ++i)
            ids.push_back(List(initial)->item(i)->data(Qt::UserRole).toInt());
        return ids;
    }

    // Declared before the tab so that it is destroyed after it. The tooth below is a plain pointer
    // to an object of this study's scene and is not owned here.
    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::GeometryObject* m_tooth = nullptr;
    std::unique_ptr<ContourTabWidget> m_tab;
    FakeUserDialogs m_dialogs;
};

} // namespace

TEST_F(SetupLayouts, TheMenuOffersItsEntriesByLayoutCountAndRow)
{
    // A third layout gives the lists a middle row, the only kind that can move both ways.
    Scene().AddNamedMatrix(L"Third", nullptr);
    Show();
    ASSERT_EQ(RowIds(true), std::vector<int>({ 1, 2, 3 }));
    struct Row {
        bool initial;
        int row;
        QStringList entries;
    };
    const Row rows[] = {
        { true, 0, { "Rename layout", "Copy layout", "Move down" } },
        { true, 1, { "Rename layout", "Copy layout", "Remove layout", "Move up", "Move down" } },
        { false, 2, { "Rename layout", "Copy layout", "Remove layout", "Move up" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        // The choice matters beyond the menu: the last one in each list, row 1 of the initial and
        // row 2 of the final, yields the ids 2 and 3 checked after the loop.
        List(row.initial)->setCurrentRow(row.row);
        EXPECT_EQ(ZelkTest::UseMenu(List(row.initial), row.row), row.entries);
    }
    // Choosing rows made the layouts initial and final, one undo step each.
    EXPECT_EQ(Scene().GetInitialMatrixID(), 2u);
    EXPECT_EQ(Scene().GetFinalMatrixID(), 3u);

    // One layout: rename and copy only; none: no menu.
    Scene().GetNamedMatricesTable().names = { { 1, L"Only" } };
    // The table was written directly, so the lists follow only after this refresh.
    m_tab->UpdateComponents(&m_study);
    EXPECT_EQ(ZelkTest::UseMenu(List(false), 0), QStringList({ "Rename layout", "Copy layout" }));
    Scene().GetNamedMatricesTable().names.clear();
    m_tab->UpdateComponents(&m_study);
    EXPECT_TRUE(ZelkTest::UseMenu(List(false), -1).isEmpty());
}

TEST_F(SetupLayouts, CopyOfTheFinalLayoutHoldsTheLivePositionsAndItsDistanceRowAndTakesAnEmptyName)
{
    // Layout 2 gets a distance row with one value, which makes a copied row distinguishable from
    // an empty one.
    SceneTest::EditParameters(Scene(), [](auto& p) {
        ToothDistances row(2);
        row.values[{ 1, 2 }] = -0.4f;
        p.setupDistances.finalRows = { row };
    });
    m_tooth->SetTransformation(Moved(0.7f)); // moved after the layout was stored
    Show();
    // The name prompt is accepted with no text, hence the expected entry "3 " with nothing after
    // the id.
    m_dialogs.textAnswers = { { true, QString() } };
    List(false)->setCurrentRow(1);
    // Counted after the row is chosen, so that only the copy's own step is measured.
    const int undo = HistoryManager::Instance().GetUndoCount();
    ZelkTest::UseMenu(List(false), 1, QStringLiteral("Copy layout"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_EQ(Names(), std::vector<std::wstring>({ L"1 Initial position", L"2 Manual setup", L"3 " }));
    // The 0.7 was set on the tooth itself, so finding it under id 3 shows that the copy took the
    // live position.
    EXPECT_EQ(m_tooth->GetNamedMatrices().GetMatrix(3), Moved(0.7f));
    const auto& rows = Scene().GetParameters().setupDistances.finalRows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_EQ(rows[1].values, rows[0].values);
    EXPECT_EQ(RowIds(false), std::vector<int>({ 1, 2, 3 }));

    // A single undo has to take back the layout and its distance row together.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetNamedMatricesTable().names.size(), 2u);
    EXPECT_EQ(Scene().GetParameters().setupDistances.finalRows.size(), 1u);
}

TEST_F(SetupLayouts, RemovingTheFinalLayoutMovesTheTeethToTheLowestIdAndDropsItsRow)
{
    const std::uint32_t third = Scene().AddNamedMatrix(L"Third", nullptr);
    // Layouts 1 and 3 hold different positions, so the tooth's matrix shows which one is applied
    // after the removal.
    m_tooth->GetNamedMatrices().SetMatrix(1, Moved(0.0f), nullptr);
    m_tooth->GetNamedMatrices().SetMatrix(third, Moved(2.0f), nullptr);
    Scene().SetFinalMatrixID(third, nullptr);
    SceneTest::EditParameters(Scene(), [third](auto& p) {
        p.setupDistances.finalRows = { ToothDistances(2), ToothDistances(static_cast<int>(third)) };
    });
    Show();
    // The final id 3 alone selects row 2; no row was chosen by the test.
    EXPECT_EQ(List(false)->currentRow(), 2);
    ZelkTest::UseMenu(List(false), 2, QStringLiteral("Remove layout"));
    EXPECT_EQ(Scene().GetFinalMatrixID(), 1u);
    EXPECT_EQ(m_tooth->GetMatrix(), Moved(0.0f));
    ASSERT_EQ(Scene().GetParameters().setupDistances.finalRows.size(), 1u);
    // Of the rows for 2 and 3 only that of 2 is left; layout 1, now final, never had one.
    EXPECT_EQ(Scene().GetParameters().setupDistances.finalRows[0].id, 2);
    EXPECT_EQ(List(false)->currentRow(), 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetFinalMatrixID(), third);
    EXPECT_EQ(Scene().GetParameters().setupDistances.finalRows.size(), 2u);
}

TEST_F(SetupLayouts, MovesCrossTheGapOfARemovedIdWithNamesContentsAndDistances)
{
    const std::uint32_t third = Scene().AddNamedMatrix(L"Third", nullptr);
    const std::uint32_t fourth = Scene().AddNamedMatrix(L"Fourth", nullptr);
    Scene().RemoveNamedMatrix(third, nullptr); // ids 1, 2, 4
    m_tooth->GetNamedMatrices().SetMatrix(fourth, Moved(4.0f), nullptr);
    m_tooth->GetNamedMatrices().SetMatrix(2, Moved(2.0f), nullptr);
    SceneTest::EditParameters(Scene(), [fourth](auto& p) {
        ToothDistances two(2), four(static_cast<int>(fourth));
        two.values[{ 1, 2 }] = -0.2f;
        four.values[{ 1, 2 }] = -0.4f;
        p.setupDistances.finalRows = { two, four };
    });
    // Starts from layout 1, so that choosing row 1 below really changes the initial layout.
    Scene().SetInitialMatrixID(1, nullptr);
    Show();
    ASSERT_EQ(RowIds(true), std::vector<int>({ 1, 2, 4 }));
    List(true)->setCurrentRow(1); // layout 2 initial
    // The ids stay in place as slots while their contents change over: names, matrices and
    // distances of 2 and 4 are exchanged, and the initial id follows its layout from 2 to 4.
    ZelkTest::UseMenu(List(true), 1, QStringLiteral("Move down"));
    EXPECT_EQ(Names(), std::vector<std::wstring>({ L"1 Initial position", L"2 Fourth", L"4 Manual setup" }));
    EXPECT_EQ(m_tooth->GetNamedMatrices().GetMatrix(fourth), Moved(2.0f));
    EXPECT_EQ(Scene().GetInitialMatrixID(), fourth);
    EXPECT_EQ(List(true)->currentRow(), 2);
    const auto& rows = Scene().GetParameters().setupDistances.finalRows;
    // The first row held -0.2 and the second -0.4 before the move.
    EXPECT_FLOAT_EQ(rows[0].values.at({ 1, 2 }), -0.4f);
    EXPECT_FLOAT_EQ(rows[1].values.at({ 1, 2 }), -0.2f);

    ZelkTest::UseMenu(List(true), 2, QStringLiteral("Move up"));
    EXPECT_EQ(Names(), std::vector<std::wstring>({ L"1 Initial position", L"2 Manual setup", L"4 Fourth" }));
    EXPECT_EQ(Scene().GetInitialMatrixID(), 2u);
    // The first undo takes back "Move up", the second "Move down", which leads to the starting
    // order again.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Names(), std::vector<std::wstring>({ L"1 Initial position", L"2 Manual setup", L"4 Fourth" }));
    EXPECT_EQ(m_tooth->GetNamedMatrices().GetMatrix(2), Moved(2.0f));
}

TEST_F(SetupLayouts, ARefreshWithNothingChangedSendsNothing)
{
    Show();
    // The spies are attached after Show(), so signals from the first filling are not counted.
    QSignalSpy initial(List(true), &QListWidget::currentRowChanged);
    QSignalSpy final(List(false), &QListWidget::currentRowChanged);
    // The item's address serves as the mark: finding the same one after the refresh shows that the
    // list kept its items.
    QListWidgetItem* first = List(true)->item(0);
    const int undo = HistoryManager::Instance().GetUndoCount();
    m_tab->UpdateComponents(&m_study);
    EXPECT_EQ(List(true)->item(0), first); // not rebuilt
    EXPECT_EQ(initial.count(), 0);
    EXPECT_EQ(final.count(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    // A renamed layout rebuilds the lists, still without a signal.
    m_dialogs.textAnswers = { { true, QStringLiteral("Start") } };
    ZelkTest::UseMenu(List(true), 0, QStringLiteral("Rename layout"));
    // The rename was made through the initial list, yet the final list must show it too, as both
    // present the same layouts.
    EXPECT_EQ(List(false)->item(0)->text(), QStringLiteral("Start"));
    EXPECT_EQ(initial.count(), 0);
    EXPECT_EQ(final.count(), 0);
}
