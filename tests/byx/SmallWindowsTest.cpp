/*
 * Drives small parts of the interface with mouse and key events: a tool button, the status window,
 * the text pop-up and the record form's file dialog. The button and the form are shown and made
 * active before they are sent anything. Dialogs are answered by a FakeUserDialogs object, which
 * has to exist before the call that opens them. The status window works with timers, so its test
 * lets the event loop run and waits for a condition with a time limit.
 */
#include "programs/Byx/RecordWindow.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/Byx/TextEditPopup.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Older::IconToolButton;

// Follows the lit state through hovering, selecting, clicking and disabling. The steps build on
// one another: the pointer's place and the click count carry over from one to the next.
TEST(IconToolButtonTest, HoverSelectionAndClicks)
{
    QWidget bar;
    bar.resize(400, 100);
    auto* button = new IconToolButton(3, &bar);
    button->setGeometry(10, 10, 120, 40);
    ASSERT_TRUE(ZelkTest::ShowActive(&bar));
    QSignalSpy clicks(button, &IconToolButton::ClickSignal);
    EXPECT_EQ(button->Caption(), QStringLiteral("Opzioni"));

    QTest::mouseMove(button, QPoint(100, 20));
    EXPECT_TRUE(button->IsLit());
    // The button is 120 wide, so x = 200 is outside it and counts as leaving.
    QTest::mouseMove(button, QPoint(200, 20));
    EXPECT_FALSE(button->IsLit());

    button->SetSelected(true);
    EXPECT_TRUE(button->IsLit());
    // The pointer enters and leaves once more, now with the button selected: it stays lit where
    // the unselected one went dark.
    QTest::mouseMove(button, QPoint(60, 20));
    QTest::mouseMove(button, QPoint(-5, 20));
    EXPECT_TRUE(button->IsLit());

    QTest::mouseMove(button, QPoint(60, 20));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    // The pointer is still over the button, yet it is dark: a click ends both the selection and
    // the hover light.
    EXPECT_FALSE(button->IsLit());
    ASSERT_EQ(clicks.size(), 1);
    // The signal's first argument is the number the button was made with.
    EXPECT_EQ(clicks[0][0].toInt(), 3);

    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, QPoint(60, 20));
    EXPECT_EQ(clicks.size(), 1);

    button->setEnabled(false);
    QTest::mouseMove(button, QPoint(50, 20));
    // Qt hands no mouse clicks to a disabled widget, so the count stays at the one click made
    // before.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(button->IsLit());
}

// Follows one status window from showing to closing; Current() turning null is the sign that it is
// gone.
TEST(StatusWindowTest, BarHidesAfterItsMaximumAndTheTimerClosesOnce)
{
    Byx::StatusWindow* window = Byx::StatusWindow::Show();
    ASSERT_NE(window, nullptr);
    window->SetMaximum(5);
    window->my_msg(QStringLiteral("Saving ..."));
    window->my_bar(3);
    // At 3 of 5 the bar must outlast this wait, as only reaching the maximum may hide it.
    QTest::qWait(600);
    EXPECT_TRUE(window->IsBarVisible());
    window->my_bar(5);
    // Hiding is delayed: right after the maximum is reached the bar is still there, and it goes
    // only once the event loop has run for a while.
    EXPECT_TRUE(window->IsBarVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->IsBarVisible(); }, 10000));
    EXPECT_EQ(window->Text(), QStringLiteral("Saving ..."));

    // A click hides it; later messages still reach it.
    QTest::mouseClick(window, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    window->my_msg(QStringLiteral("Project successfully saved!"));
    EXPECT_EQ(window->Text(), QStringLiteral("Project successfully saved!"));

    // The spy is connected before the timer is started, so the first timeout is counted. One
    // timeout and an idle timer afterwards show that it does not repeat.
    QSignalSpy fired(Byx::StatusWindow::CloseTimer(), &QTimer::timeout);
    Byx::StatusWindow::CloseLater(10);
    EXPECT_TRUE(QTest::qWaitFor([] { return Byx::StatusWindow::Current() == nullptr; }, 10000));
    EXPECT_EQ(fired.size(), 1);
    EXPECT_FALSE(Byx::StatusWindow::CloseTimer()->isActive());
}

// The first button gives back the typed text and the second the text handed in, although the box
// was edited in both runs.
TEST(TextEditPopupTest, OkKeepsTheEditAndAnnullaTheGivenText)
{
    FakeUserDialogs dialogs;
    for (const char* button : {"cmdAction0", "cmdAction1"}) {
        SCOPED_TRACE(button);
        dialogs.beforeAccept = [button](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" - Modifica testo -"));
            auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtText"));
            // The whole text is selected so that typing replaces it; otherwise "nuovo" would be
            // added to "vecchio".
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("nuovo"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        };
        const QString result = Byx::TextEditPopup::DisplayText(QStringLiteral("vecchio"));
        EXPECT_EQ(result, QString::fromLatin1(button) == QLatin1String("cmdAction0") ? QStringLiteral("nuovo")
                                                                                       : QStringLiteral("vecchio"));
    }
}

} // namespace

// The record form's "load" starts its file dialog in the desktop folder when there is one, else in
// the home folder: a folder that is not there would stand in the dialog's name box.
TEST(RecordWindowTest, TheModelFileDialogStartsInAFolderThatExists)
{
    ZelkTest::TempDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.Path().toLocal8Bit());
    // This folder is moved as well as the home, because the user's own configuration there can
    // name a desktop folder somewhere else.
    qputenv("XDG_CONFIG_HOME", home.FilePath(QStringLiteral(".config")).toLocal8Bit());
    FakeUserDialogs dialogs;
    Byx::RecordWindow window(home.FilePath(QStringLiteral("Patient")), QDate(1990, 5, 1));
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    auto* load = window.findChild<QPushButton*>(QStringLiteral("cmdInserisci"));
    ASSERT_TRUE(load && load->isEnabled());
    QTest::mouseClick(load, Qt::LeftButton);
    // The folder is made between two clicks on the same form, so the start folder has to be worked
    // out at each click and not once when the form is built.
    ASSERT_TRUE(QDir().mkpath(home.FilePath(QStringLiteral("Desktop"))));
    QTest::mouseClick(load, Qt::LeftButton);
    // Put back before the checks, so a failed assertion there cannot leave the later tests in this
    // home.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    ASSERT_EQ(dialogs.openFolders.size(), 2);
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialogs.openFolders[0]).canonicalPath(), QDir(home.Path()).canonicalPath()) << "no desktop folder: the home";
    EXPECT_EQ(QDir(dialogs.openFolders[1]).canonicalPath(), QDir(home.FilePath(QStringLiteral("Desktop"))).canonicalPath());
}
