/*
 * Checks what the context menu of one custom-view pane offers and what each choice writes into the
 * study's layout record. The tests fire the actions directly instead of opening the menu, then
 * read the pane's kind, direction, model or note key back and count undo steps. The view starts
 * without a study, and a test that expects a change attaches one first. The note list is modal, so
 * its answer must be queued before the action that opens it.
 */
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Components::GLWidget;
using Zelk::History::HistoryManager;
namespace Panes = Zelk::Components::CustomViewPanes;

namespace {

// Keeps the menu's own order. An entry that opens a submenu is an action too, so its title is
// listed with the others.
QStringList Titles(const QMenu& menu)
{
    QStringList titles;
    for (const QAction* action : menu.actions())
        titles << action->text();
    return titles;
}

// Answers the next modal list: the row chosen, or -1 to cancel.
void AnswerNextList(int row)
{
    // Triggering the action does not return while the dialog is open, so the answer waits in a
    // timer that fires inside the dialog's own event loop. It is tried once: if no dialog is
    // active by then, it does nothing.
    QTimer::singleShot(0, [row] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (row < 0) {
            dialog->reject();
            return;
        }
        auto* list = dialog->findChild<QListView*>();
        // ClearAndSelect drops whatever the dialog had selected at the start, leaving the asked
        // row alone when it is accepted.
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        dialog->accept();
    });
}

// The view of pane 2 of the study's custom view.
class GLWidgetContextMenuTest : public ::testing::Test {
protected:
    // The history is shared by the whole process. Clearing it before and after keeps steps from
    // other tests out of these counts, and these steps out of theirs.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // Searches the view's children at any depth and returns the first action with exactly this
    // text, or null. Several tests find their action without creating a menu, so the actions
    // belong to the view itself.
    QAction* Find(const QString& text)
    {
        for (QAction* action : m_view.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    Zelk::Components::CustomViewWidgetLayout& Record() { return m_study.GetCustomViewLayout(); }

    static constexpr int kPane = 2;
    Zelk::Studies::Study m_study { true };
    // Declared after the study, so it is destroyed before the study it may have been given.
    GLWidget m_view { nullptr, nullptr, GLWidget::Front, 1.0f, kPane };
};

} // namespace

TEST_F(GLWidgetContextMenuTest, MenuHoldsModelPictureAndNoteChoices)
{
    const std::unique_ptr<QMenu> menu(m_view.CreateViewContextMenu());
    ASSERT_EQ(Titles(*menu), (QStringList { "Set model", "Set picture", "Set note" }));
    const QMenu* model = menu->actions()[0]->menu();
    const QMenu* note = menu->actions()[2]->menu();
    ASSERT_TRUE(model && note);
    EXPECT_EQ(Titles(*model), (QStringList { "Back", "Front", "Top", "Bottom", "Left", "Right" }));
    EXPECT_EQ(Titles(*note), (QStringList { "Set note", "Set newest note", "Set oldest note" }));
    // The data of an action is the direction it sets, which is not its place in the menu. Left is
    // the fifth entry but carries 2, the direction the next test reads back from the pane.
    QList<int> directions;
    for (const QAction* action : model->actions())
        directions << action->data().toInt();
    EXPECT_EQ(directions, (QList<int> { 1, 0, 5, 4, 2, 3 }));
}

// Each choice is one undo step on the study's record; undo brings the pane back.
TEST_F(GLWidgetContextMenuTest, ModelChoiceSetsThePaneAsOneStep)
{
    m_view.SetStudy(&m_study, -1);
    // A copy of the record before the choice, since Record() returns a reference that the choice
    // changes.
    const Zelk::Components::CustomViewWidgetLayout before = Record();
    const std::unique_ptr<QMenu> menu(m_view.CreateViewContextMenu());
    QAction* left = Find("Left");
    ASSERT_NE(left, nullptr);
    // Emitting the submenu's signal with the chosen action stands in for a click, without putting
    // a popup on the screen.
    emit menu->actions()[0]->menu()->triggered(left);
    EXPECT_EQ(Panes::GetPaneKind(Record(), kPane), Zelk::Components::CustomViewWidgetLayout::ModelView);
    EXPECT_EQ(Panes::GetPaneViewDirection(Record(), kPane), 2);
    EXPECT_EQ(Panes::GetPaneModel(Record(), kPane), static_cast<int>(m_study.GetCurrentGeometryIndex()));
    EXPECT_TRUE(m_study.IsModified());
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The direction must return to what the copy holds, whatever the pane's default is.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Panes::GetPaneViewDirection(Record(), kPane), Panes::GetPaneViewDirection(before, kPane));
}

TEST_F(GLWidgetContextMenuTest, NewestAndOldestNotesKeepTheirKeys)
{
    m_view.SetStudy(&m_study, -1);
    Find("Set newest note")->trigger();
    EXPECT_EQ(Panes::GetPaneKind(Record(), kPane), Zelk::Components::CustomViewWidgetLayout::Note);
    // The pane keeps the special key, not the key of the note that is newest now. No note exists
    // in this test, so the choice does not depend on finding one.
    EXPECT_EQ(Panes::GetPaneNoteKey(Record(), kPane), Panes::kNewestNoteKey);
    // Twice is two steps, the second changing nothing.
    Find("Set newest note")->trigger();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    Find("Set oldest note")->trigger();
    EXPECT_EQ(Panes::GetPaneNoteKey(Record(), kPane), Panes::kOldestNoteKey);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
}

TEST_F(GLWidgetContextMenuTest, NoteListChoosesANoteOfAnyModel)
{
    m_view.SetStudy(&m_study, -1);
    auto note = std::make_unique<Zelk::Notes::RegionNote>();
    note->body = L"Check the canine";
    // The key 7 differs from the list row 0 picked below, so the test can tell whether the pane
    // got the note's key or just its row.
    RecordsOf(*m_study.GetGeometry(0)).GetRegionNotes()[7] = std::move(note);

    // The cancelled round comes first, while the history is still empty, so a count of 0 proves
    // that it recorded nothing.
    AnswerNextList(-1);
    Find("Set note")->trigger();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "cancelled: nothing recorded";

    AnswerNextList(0);
    Find("Set note")->trigger();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(Panes::GetPaneKind(Record(), kPane), Zelk::Components::CustomViewWidgetLayout::Note);
    EXPECT_EQ(Panes::GetPaneNoteKey(Record(), kPane), 7);
    EXPECT_EQ(Panes::GetPaneModel(Record(), kPane), 0);
}

TEST_F(GLWidgetContextMenuTest, WithoutStudyNothingHappens)
{
    // No study has been attached here, yet the menu is still built and its actions exist. Each
    // choice must then return without a step and without a dialog, which would block the test
    // because no answer is queued.
    const std::unique_ptr<QMenu> menu(m_view.CreateViewContextMenu());
    emit menu->actions()[0]->menu()->triggered(Find("Top"));
    Find("Set newest note")->trigger();
    Find("Set oldest note")->trigger();
    Find("Set note")->trigger();
    Find("Set picture")->trigger();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog without a study";
}
