#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/LineEdit.h"
#include "zelk/components/ShortcutsDialog.h"
#include "zelk/history/HistoryManager.h"

#include "support/TempDir.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Components::ShortcutsDialog;

namespace {

class MainWindowShortcutsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().ResetShortcuts();
        OpenWindow(0);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Settings::Instance().ResetShortcuts();
    }
    QString Keys(Action action) const { return m_window->GetAction(action)->shortcut().toString(QKeySequence::PortableText); }
    // Gives "Undo" the combination typed into the dialog, then closes it with Ok or Cancel.
    void EditUndo(bool ok)
    {
        m_dialogs.acceptDialogs = ok;
        m_dialogs.beforeAccept = [ok](QDialog* dialog) {
            auto* shortcuts = qobject_cast<ShortcutsDialog*>(dialog);
            ASSERT_NE(shortcuts, nullptr);
            QListWidget* list = shortcuts->GetActionList();
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text() == QStringLiteral("Undo"))
                    list->setCurrentRow(row);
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
    EXPECT_EQ(Keys(Action::LoadZELKFile), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Keys(Action::OpenStudy), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Keys(Action::DicomView), QStringLiteral("Alt+7"));
    EXPECT_EQ(Keys(Action::ClearHistory), QString());
    EXPECT_EQ(m_window->GetShortcutOperationText(0), QStringLiteral("Open model file"));
    EXPECT_EQ(m_window->GetShortcutOperationText(12), QStringLiteral("Exit"));
    EXPECT_EQ(m_window->GetShortcutOperationText(11), QString());
}

TEST_F(MainWindowShortcutsTest, CancelKeepsEverything)
{
    EditUndo(false);
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_EQ(Keys(Action::Undo), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(Keys(Action::Exit), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(Settings::Instance().GetShortcut(23), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(Settings::Instance().GetShortcut(12), QStringLiteral("Ctrl+Q"));
}

TEST_F(MainWindowShortcutsTest, OkAppliesAtOnce)
{
    EditUndo(true);
    // The combination moved from "Exit" to "Undo".
    EXPECT_EQ(Keys(Action::Undo), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(Keys(Action::Exit), QString());
    EXPECT_EQ(Settings::Instance().GetShortcut(23), QStringLiteral("Ctrl+Q"));
}
