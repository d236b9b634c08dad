/*
 * Drives the main window's shortcuts from the keys its actions carry at start, through the
 * shortcuts dialog, to the keys that then reach a command. The combinations live in the settings
 * singleton, which outlasts a test, so the fixture resets them before the window is built and
 * again after teardown. A test sets a hook on the fake user dialogs, triggers the action that
 * opens the dialog, and the hook works the dialog's controls while it runs. The checks then
 * compare the window's actions with the stored settings, as the two have to agree.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/controls/LineEdit.h"
#include "zelk/components/window/ShortcutsDialog.h"
#include "zelk/components/window/VersionHistoryDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include "geometry/SceneFixtures.h"

#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Components::ShortcutsDialog;
using Zelk::Components::VersionHistoryDialog;
using Zelk::Geometry::GeometryObject;

namespace {

class MainWindowShortcutsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The reset comes before OpenWindow, so that the actions get the default keys whatever an
        // earlier test has stored.
        MainWindowFixture::SetUp();
        Settings::Instance().ResetShortcuts();
        OpenWindow(0);
    }
    void TearDown() override
    {
        // The keys this test assigned are reset last, so that they do not reach the next test
        // through the settings singleton.
        MainWindowFixture::TearDown();
        Settings::Instance().ResetShortcuts();
    }
    // Portable text spells the keys the same way on every platform, "Ctrl+Z" also where the native
    // text would use symbols. An action without keys gives an empty string.
    QString Keys(Action action) const { return m_window->GetAction(action)->shortcut().toString(QKeySequence::PortableText); }
    // Gives "Undo" the combination typed into the dialog, then closes it with Ok or Cancel.
    void EditUndo(bool ok)
    {
        // With ok false the hook still presses Assign, so that the cancelled dialog holds a
        // changed combination that has to be dropped.
        m_dialogs.acceptDialogs = ok;
        m_dialogs.beforeAccept = [ok](QDialog* dialog) {
            auto* shortcuts = qobject_cast<ShortcutsDialog*>(dialog);
            ASSERT_NE(shortcuts, nullptr);
            QListWidget* list = shortcuts->GetActionList();
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text() == QStringLiteral("Undo"))
                    list->setCurrentRow(row);
            // Ctrl+Q belongs to "Exit" by default, so assigning it to "Undo" also tests that a
            // combination is taken from its former owner.
            QTest::keyClick(shortcuts->GetNewShortcutEdit(), Qt::Key_Q, Qt::ControlModifier);
            shortcuts->GetAssignButton()->click();
            if (ok)
                shortcuts->GetOkButton()->click();
        };
        m_window->GetAction(Action::ShortcutsSettings)->trigger();
    }

};

} // namespace

TEST_F(MainWindowShortcutsTest, ActionsCarryTheKeysOfTheirIndex)
{
    // Two actions may carry the same default keys: opening a model file and opening a study both
    // answer Ctrl+O.
    EXPECT_EQ(Keys(Action::LoadZELKFile), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Keys(Action::OpenStudy), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Keys(Action::DicomView), QStringLiteral("Alt+7"));
    EXPECT_EQ(Keys(Action::ClearHistory), QString());
    EXPECT_EQ(m_window->GetShortcutOperationText(0), QStringLiteral("Open model file"));
    EXPECT_EQ(m_window->GetShortcutOperationText(12), QStringLiteral("Exit"));
    // An index without an operation gives an empty text, while its neighbour 12 is "Exit".
    EXPECT_EQ(m_window->GetShortcutOperationText(11), QString());
}

// Redo keeps its configured keys and answers both usual Redo keys too, on whatever desktop, as in
// every other program; a key another command is given is that command's alone.
TEST_F(MainWindowShortcutsTest, RedoAnswersBothUsualRedoKeysOnEveryDesktop)
{
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    GeometryObject* jaw = SceneFixtures::AddObject(Model(), 0);
    SceneFixtures::FillCube(*jaw, 1.0f, Zelk::Math::Point(0, 0, 0));
    // What building the scene may have recorded is dropped, so that the move below is the one step
    // Ctrl+Z can take back.
    History().Clear();
    const Zelk::Math::Matrix before = jaw->GetMatrix();
    Zelk::Math::Matrix moved = before;
    moved.Translate(0.5f, -1.5f, 2.0f);
    auto* set = new Zelk::History::HistorySet;
    // The matrix change is recorded in the set, and the set is then handed to the history as a
    // single step.
    jaw->SetMatrix(moved, set);
    History().AddHistorySet(set);
    m_window->ComponentsChanged();
    ASSERT_TRUE(ShowWindow());
    EXPECT_EQ(Keys(Action::Redo), QStringLiteral("Ctrl+X"));
    for (const char* keys : { "Ctrl+X", "Ctrl+Y", "Ctrl+Shift+Z" }) {
        SCOPED_TRACE(keys);
        QTest::keySequence(m_window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        ASSERT_EQ(jaw->GetMatrix(), before) << "Ctrl+Z undid nothing";
        QTest::keySequence(m_window.get(), QKeySequence(QLatin1String(keys)));
        EXPECT_EQ(jaw->GetMatrix(), moved) << "the key redid nothing";
        // When the key did nothing, the step is redone directly. The next key then starts from the
        // moved jaw again and is judged by itself.
        if (jaw->GetMatrix() != moved)
            History().Redo();
    }
    // Given to Exit, Ctrl+Y is Exit's alone; Ctrl+Shift+Z still redoes.
    Settings::Instance().SetShortcut(12, QStringLiteral("Ctrl+Y"), 0);
    // The setting has been written to the store; this call brings the window's actions in line
    // with it.
    m_window->ApplyShortcuts();
    QAction* redo = m_window->GetAction(Action::Redo);
    EXPECT_FALSE(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y")))) << "Exit has it now";
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    EXPECT_EQ(m_window->GetAction(Action::Exit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
}

TEST_F(MainWindowShortcutsTest, CancelKeepsEverything)
{
    EditUndo(false);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_EQ(Keys(Action::Undo), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(Keys(Action::Exit), QStringLiteral("Ctrl+Q"));
    // Index 23 is the stored entry of "Undo" and 12 that of "Exit". They are checked beside the
    // actions, since a cancelled dialog must change neither side.
    EXPECT_EQ(Settings::Instance().GetShortcut(23), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(Settings::Instance().GetShortcut(12), QStringLiteral("Ctrl+Q"));
}

TEST_F(MainWindowShortcutsTest, OkAppliesAtOnce)
{
    EditUndo(true);
    // The combination moved from "Exit" to "Undo".
    EXPECT_EQ(Keys(Action::Undo), QStringLiteral("Ctrl+Q"));
    // A combination has one owner after the assignment, so "Exit" is left without keys rather than
    // sharing Ctrl+Q.
    EXPECT_EQ(Keys(Action::Exit), QString());
    EXPECT_EQ(Settings::Instance().GetShortcut(23), QStringLiteral("Ctrl+Q"));
}

TEST_F(MainWindowShortcutsTest, VersionHistoryOpensFromTheKeysTheUserGaveIt)
{
    EXPECT_EQ(Keys(Action::VersionHistory), QString()) << "no menu holds it and it has no keys of its own";
    QString notes;
    // These start at the opposite of what is expected below, so the checks fail if the version
    // history dialog never ran.
    bool wraps = true;
    bool editable = true;
    Qt::WindowModality modality = Qt::NonModal;
    // The same hook runs for both dialogs of this test, and the cast tells which of them is open.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (auto* shortcuts = qobject_cast<ShortcutsDialog*>(dialog)) {
            QListWidget* list = shortcuts->GetActionList();
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text() == QStringLiteral("Version history"))
                    list->setCurrentRow(row);
            QTest::keyClick(shortcuts->GetNewShortcutEdit(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
            shortcuts->GetAssignButton()->click();
            shortcuts->GetOkButton()->click();
        } else if (auto* history = qobject_cast<VersionHistoryDialog*>(dialog)) {
            notes = history->GetTextEdit()->toPlainText();
            wraps = history->GetTextEdit()->lineWrapMode() != QTextEdit::NoWrap;
            editable = !history->GetTextEdit()->isReadOnly();
            modality = history->windowModality();
            EXPECT_EQ(history->minimumSize(), history->maximumSize()) << "cannot be resized";
            history->GetOkButton()->click();
            EXPECT_EQ(history->result(), QDialog::Accepted);
        }
    };
    m_window->GetAction(Action::ShortcutsSettings)->trigger();
    ASSERT_EQ(Keys(Action::VersionHistory), QStringLiteral("Ctrl+Shift+H"));

    ASSERT_TRUE(PressKey(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier));
    // The count is 2 once the version history has run after the shortcuts dialog. The captured
    // values are read after that.
    ZelkTest::WaitForEffect([&] { return m_dialogs.dialogsRun == 2; });
    ASSERT_EQ(m_dialogs.dialogsRun, 2);
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_FALSE(wraps);
    EXPECT_FALSE(editable);

    // Blocks of a heading, an empty line and "- " entries, one empty line between them.
    const QStringList lines = notes.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Vexaplan version 3.0"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("- MacOS support"));
    EXPECT_EQ(lines.back(), QStringLiteral("- Memory of last read model path")) << "no line feed after it";
    QStringList headings;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("Vexaplan version ")))
            continue;
        // "Vexaplan version " has 17 characters, so "Vexaplan version 3.0" leaves "3.0".
        headings << lines[i].mid(17);
        EXPECT_EQ(lines[i + 1], QString()) << i;
        EXPECT_TRUE(lines[i + 2].startsWith(QStringLiteral("- "))) << i;
        // The first heading has nothing above it; each later one must follow an entry and one
        // empty line.
        if (i > 0) {
            EXPECT_EQ(lines[i - 1], QString()) << i;
            EXPECT_TRUE(lines[i - 2].startsWith(QStringLiteral("- "))) << i;
        }
    }
    EXPECT_EQ(headings, QStringList({ "3.0", "2.8", "2.6", "2.4", "2.0", "1.6", "1.4", "1.2" }));
    // Each of the 8 headings has an empty line below it, and 7 more separate the blocks: 8 + 7 =
    // 15 = 2 * 8 - 1. A doubled empty line anywhere would raise the count.
    EXPECT_EQ(lines.count(QString()), 2 * headings.size() - 1);
}
