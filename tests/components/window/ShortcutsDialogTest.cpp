/*
 * Tests an editor for keyboard shortcuts that works on its own table and hands it to the settings
 * only on Ok. A test selects an operation, types a combination into the new-shortcut field and
 * presses Assign, then looks at the working table and, after closing, at the settings. The
 * operation names come from a function passed to the constructor, which keeps the list short and
 * known. The settings are a singleton, so the fixture resets the shortcuts around each test.
 */
#include "support/ActiveWindow.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/LineEdit.h"
#include "zelk/components/window/ShortcutsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::ShortcutsDialog;

namespace {

// An empty name keeps an index out of the list. Six indices have a name here and one of them is
// not editable, so five rows remain.
QString Operation(int index)
{
    // Index 10 is of group 2 and stays unlisted whatever its text.
    if (index == 0 || index == 6 || index == 10 || index == 12 || index == 23 || index == 28)
        return QStringLiteral("op %1").arg(index);
    return QString();
}

class ShortcutsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Instance().ResetShortcuts(); }
    void TearDown() override { Settings::Instance().ResetShortcuts(); }
    // Selects the row that lists the index.
    void Select(ShortcutsDialog& dialog, int index)
    {
        // Rows and indices differ, because unnamed indices have no row; the text links the two. An
        // index that is not listed leaves the selection as it was.
        const QString text = Operation(index);
        for (int row = 0; row < dialog.GetActionList()->count(); ++row)
            if (dialog.GetActionList()->item(row)->text() == text)
                dialog.GetActionList()->setCurrentRow(row);
    }
};

} // namespace

TEST_F(ShortcutsDialogTest, ListsTheNamedEntriesOfTheEditableGroups)
{
    ShortcutsDialog dialog(nullptr, Operation);
    ASSERT_EQ(dialog.GetActionList()->count(), 5);
    EXPECT_EQ(dialog.GetActionList()->item(0)->text(), QStringLiteral("op 0"));
    // Nothing has been selected yet, so the dialog has to open with the first entry current.
    EXPECT_EQ(dialog.GetCurrentShortcutEdit()->text(), QStringLiteral("Ctrl+O"));
    EXPECT_FALSE(dialog.GetAssignButton()->isEnabled());
}

TEST_F(ShortcutsDialogTest, EditsChangeOnlyTheWorkingTable)
{
    struct Row {
        const char* name;
        std::function<void(ShortcutsDialog&)> edit;
        int index;
        QString expected;
    };
    const auto type = [](ShortcutsDialog& d, int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(d.GetNewShortcutEdit(), Qt::Key(key), modifiers);
    };
    // Each edit runs twice on a new dialog, first cancelled and then confirmed, so it has to start
    // from the default shortcuts and reach the same result both times.
    const Row rows[] = {
        { "assign a free combination", [&](ShortcutsDialog& d) {
              Select(d, 12);
              type(d, Qt::Key_K, Qt::ControlModifier);
              EXPECT_TRUE(d.GetConflictEdit()->text().isEmpty());
              d.GetAssignButton()->click();
          }, 12, QStringLiteral("Ctrl+K") },
        { "a taken combination moves", [&](ShortcutsDialog& d) {
              Select(d, 12);
              // Index 0 holds Ctrl+O by default. The conflict field names that holder as soon as
              // the keys are typed, and Assign then leaves it without a shortcut, so no
              // combination has two holders.
              type(d, Qt::Key_O, Qt::ControlModifier);
              EXPECT_EQ(d.GetConflictEdit()->text(), QStringLiteral("op 0"));
              d.GetAssignButton()->click();
              EXPECT_EQ(d.GetWorkingShortcut(0), QString());
          }, 12, QStringLiteral("Ctrl+O") },
        { "the holder keeps its own", [&](ShortcutsDialog& d) {
              Select(d, 0);
              // The combination typed is the entry's own, so clearing the former holder must not
              // erase it.
              type(d, Qt::Key_O, Qt::ControlModifier);
              d.GetAssignButton()->click();
          }, 0, QStringLiteral("Ctrl+O") },
        { "a second typing clears the conflict", [&](ShortcutsDialog& d) {
              Select(d, 12);
              type(d, Qt::Key_O, Qt::ControlModifier);
              // The second combination replaces the first, conflict included. If the conflict were
              // kept, Assign would take Ctrl+O away from index 0 for nothing.
              type(d, Qt::Key_K, Qt::ControlModifier);
              d.GetAssignButton()->click();
              EXPECT_EQ(d.GetWorkingShortcut(0), QStringLiteral("Ctrl+O"));
          }, 12, QStringLiteral("Ctrl+K") },
        { "remove", [&](ShortcutsDialog& d) {
              Select(d, 23);
              d.GetRemoveButton()->click();
          }, 23, QString() },
        { "modifier boxes", [&](ShortcutsDialog& d) {
              Select(d, 28);
              type(d, Qt::Key_K, Qt::NoModifier);
              // Ctrl is clicked before Shift, yet the text reads Shift+Ctrl+K: the order in the
              // text is fixed and does not follow the clicks.
              d.GetCtrlBox()->click();
              d.GetShiftBox()->click();
              EXPECT_EQ(d.GetNewShortcutEdit()->text(), QStringLiteral("Shift+Ctrl+K"));
              d.GetAssignButton()->click();
          }, 28, QStringLiteral("Shift+Ctrl+K") },
        { "keys without text change nothing", [&](ShortcutsDialog& d) {
              Select(d, 28);
              // F1 and the arrow key leave the field empty. Assign is disabled in that state, so
              // clicking it does nothing and the default R remains.
              type(d, Qt::Key_F1, Qt::NoModifier);
              type(d, Qt::Key_Left, Qt::NoModifier);
              EXPECT_TRUE(d.GetNewShortcutEdit()->text().isEmpty());
              d.GetAssignButton()->click();
          }, 28, QStringLiteral("R") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cancel: the settings keep every entry.
        {
            ShortcutsDialog dialog(nullptr, Operation);
            row.edit(dialog);
            EXPECT_EQ(dialog.GetWorkingShortcut(row.index), row.expected);
            dialog.reject();
        }
        EXPECT_EQ(Settings::Instance().GetShortcut(0), QStringLiteral("Ctrl+O"));
        EXPECT_EQ(Settings::Instance().GetShortcut(12), QStringLiteral("Ctrl+Q"));
        EXPECT_EQ(Settings::Instance().GetShortcut(23), QStringLiteral("Ctrl+Z"));
        // Ok: the settings take the working table.
        {
            ShortcutsDialog dialog(nullptr, Operation);
            row.edit(dialog);
            dialog.GetOkButton()->click();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(Settings::Instance().GetShortcut(row.index), row.expected);
        // The confirmed edit has changed the singleton, and the next row expects the defaults
        // again.
        Settings::Instance().ResetShortcuts();
    }
}

TEST_F(ShortcutsDialogTest, AssignNeedsAKeyAfterItsModifiers)
{
    ShortcutsDialog dialog(nullptr, Operation);
    // The plus sign is both separator and key. In "Ctrl+" it only ends the modifier and no key
    // follows, so there is nothing to assign; alone it is the key itself.
    dialog.GetNewShortcutEdit()->setText(QStringLiteral("Ctrl+"));
    EXPECT_FALSE(dialog.GetAssignButton()->isEnabled());
    dialog.GetNewShortcutEdit()->setText(QStringLiteral("+"));
    EXPECT_TRUE(dialog.GetAssignButton()->isEnabled());
    // The exclamation mark typed with Shift is recorded as the digit key with its modifier, and
    // the Shift box follows the typed keys.
    QTest::keyClick(dialog.GetNewShortcutEdit(), Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(dialog.GetNewShortcutEdit()->text(), QStringLiteral("Shift+1"));
    EXPECT_TRUE(dialog.GetShiftBox()->isChecked());
}

TEST_F(ShortcutsDialogTest, ResetReachesTheSettingsOnlyWithOk)
{
    // A value that differs from the default Ctrl+S lets the test tell a reset apart from no
    // change.
    Settings::Instance().SetShortcut(6, QStringLiteral("Ctrl+J"), 0);
    {
        ShortcutsDialog dialog(nullptr, Operation);
        dialog.GetResetButton()->click();
        // Reset changes only the working table, so rejecting the dialog keeps Ctrl+J in the
        // settings.
        EXPECT_EQ(dialog.GetWorkingShortcut(6), QStringLiteral("Ctrl+S"));
        dialog.reject();
    }
    EXPECT_EQ(Settings::Instance().GetShortcut(6), QStringLiteral("Ctrl+J"));
    {
        ShortcutsDialog dialog(nullptr, Operation);
        dialog.GetResetButton()->click();
        dialog.GetOkButton()->click();
    }
    EXPECT_EQ(Settings::Instance().GetShortcut(6), QStringLiteral("Ctrl+S"));
}

// Escape in the new-shortcut field takes back the combination typed there; with nothing typed it
// closes the dialog and the settings stay.
TEST_F(ShortcutsDialogTest, EscapeCancelsATypedCombinationAndThenClosesTheDialog)
{
    ShortcutsDialog dialog(nullptr, Operation);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, ZelkTest::kEffectWaitMs));
    // An active window does not mean that the field has the focus yet, and the keys below depend
    // on it.
    ZelkTest::WaitForEffect([&] { return QApplication::focusWidget() == static_cast<QWidget*>(dialog.GetNewShortcutEdit()); });
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(dialog.GetNewShortcutEdit()));
    Select(dialog, 12);
    // The keys go to the window, not straight to the field, so the normal delivery decides whether
    // the field or the dialog handles them. That choice is what the two Escape presses test.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_K, Qt::ControlModifier);
    ZelkTest::WaitForEffect([&] { return dialog.GetNewShortcutEdit()->text() == QStringLiteral("Ctrl+K"); });
    ASSERT_EQ(dialog.GetNewShortcutEdit()->text(), QStringLiteral("Ctrl+K"));
    ASSERT_TRUE(dialog.GetAssignButton()->isEnabled());

    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    ZelkTest::WaitForEffect([&] { return dialog.GetNewShortcutEdit()->text() == QString(); });
    ASSERT_EQ(dialog.GetNewShortcutEdit()->text(), QString());
    EXPECT_TRUE(dialog.isVisible()) << "the first Escape only cancels the edit";
    // Cancelling the edit also has to undo the modifier box that Ctrl+K ticked.
    EXPECT_FALSE(dialog.GetCtrlBox()->isChecked());
    EXPECT_FALSE(dialog.GetAssignButton()->isEnabled());

    // The field is empty now, so this Escape is left to the dialog and rejects it.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    ZelkTest::WaitForEffect([&] { return bool(!dialog.isVisible()); });
    ASSERT_TRUE(!dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetWorkingShortcut(12), Settings::Instance().GetShortcut(12)) << "nothing was assigned";
}
