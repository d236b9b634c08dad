// The notes as the program reaches them: the "Notes" button of the tab selector, "Add note", and the
// note pane of the custom views with its "Edit note".
#include "MainWindowFixture.h"

#include "support/ListUserActions.h"

#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/CustomViewWidget.h"
#include "zelk/components/views/ScrollTextWidget.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/StudyTabTools.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

using Zelk::Components::NotesTabWidget;

// The single test follows one note from the tab that creates it to a custom view pane that edits
// it. SetUp opens the window with an empty study, and ShowNotesTab clicks the selector button and
// returns the page that comes to the front. The note's key in the model's records ties the steps
// together: it is read after the note is added, given to the pane, and used to look up the edited
// text.
class NotesTabRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // This override hides the fixture's own SetUp, which has to run before a window can be
        // opened.
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        ASSERT_TRUE(ShowWindow());
    }
    NotesTabWidget* ShowNotesTab()
    {
        QToolButton* button = nullptr;
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->objectName() == QLatin1String("Notes"))
                button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
        // ASSERT macros need a function returning void, so this one records the failure with
        // EXPECT and then returns null.
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        return qobject_cast<NotesTabWidget*>(m_window->GetTabStack()->currentWidget());
    }
};

} // namespace

TEST_F(NotesTabRoadTest, AddNoteFromTheTabAndEditItInTheCustomView)
{
    NotesTabWidget* tab = ShowNotesTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(DisplayOf(Model()).IsToolOn(Zelk::Geometry::SceneTool::NoteRegions));

    QAction* add = tab->GetAction(NotesTabWidget::Command::AddNote);
    auto* addButton = qobject_cast<QToolButton*>(tab->GetToolBarOf(NotesTabWidget::Command::AddNote)->widgetForAction(add));
    ASSERT_NE(addButton, nullptr);
    QTest::mouseClick(addButton, Qt::LeftButton);
    Zelk::Components::NoteInfoDialog* dialog = tab->GetNewNoteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->SetTexts(QStringLiteral("Visit"), QStringLiteral("check the gums"));
    QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    ASSERT_EQ(RecordsOf(Model()).GetRegionNotes().size(), 1u);
    // The study began empty and now holds one note, so the first entry is the new one.
    const std::uint8_t key = RecordsOf(Model()).GetRegionNotes().begin()->first;
    EXPECT_EQ(RecordsOf(Model()).GetRegionNotes().begin()->second->body, L"check the gums");
    ASSERT_EQ(tab->GetNotesList()->count(), 1);
    // Only the end is compared, so the list may put other text before the body.
    EXPECT_TRUE(tab->GetNotesList()->item(0)->text().endsWith(QStringLiteral("check the gums")));

    // A pane of the custom views shows the note; its menu edits it.
    Zelk::Components::CustomViewPanes::SetPaneNote(m_window->GetStudy()->GetCustomViewLayout(), 0, key, 0);
    Trigger(Vexa::MainWindow::Action::CustomView);
    auto* layout = dynamic_cast<Zelk::Components::CustomViewWidget*>(m_window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    // The pane was assigned directly in the study's layout data, so the widget is told to read it
    // again before its page is checked.
    layout->UpdateLayoutFromStudy();
    ASSERT_EQ(layout->GetShownPage(0), Zelk::Components::CustomViewWidget::NotePage);
    Zelk::Components::ScrollTextWidget* pane = layout->GetNoteStrip(0);
    QTest::qWait(50);
    QString edited;
    // The hook has to be in place before the menu opens the editor. It notes the old text, keeps
    // the header and replaces the body before the dialog is accepted.
    m_dialogs.beforeAccept = [&](QDialog* opened) {
        auto* editor = qobject_cast<Zelk::Components::NoteInfoDialog*>(opened);
        ASSERT_NE(editor, nullptr);
        edited = editor->GetNote();
        editor->SetTexts(editor->GetHeader(), QStringLiteral("gums checked"));
    };
    const QStringList offered = ZelkTest::RightClickMenu(pane->GetTextBox()->viewport(), { "Edit note" });
    EXPECT_TRUE(offered.contains(QStringLiteral("Edit note")));
    EXPECT_EQ(edited, QStringLiteral("check the gums"));
    // The same key must still find the note: editing changes it in place.
    EXPECT_EQ(RecordsOf(Model()).GetRegionNotes().at(key)->body, L"gums checked");
    EXPECT_TRUE(pane->GetText().endsWith(QStringLiteral("gums checked")));
}
