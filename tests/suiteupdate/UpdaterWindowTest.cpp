// The updater's window driven the user's way: the button column, the help page and closing, which
// starts the launcher beside the program (a stub that records its start).
#include "programs/older/IconToolButton.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PictureInk.h"
#include "support/TempDir.h"
#include "zelk/utils/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using Suite::UpdaterWindow;

namespace {

// Builds a small program folder in a temporary place: language settings, one English help page and
// a launcher stub. Prepare turns it into the context that each test hands to its window. Tests may
// still change the context or the folder before they build the window.
class UpdaterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pages' messages (for one, the empty restore page's) are answered offscreen.
        Zelk::Components::UserDialogs::SetCurrent(&dialogs);
        ASSERT_TRUE(dir.IsValid());
        dir.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=EN ; from the launcher\r\n");
        dir.WriteFile(QStringLiteral("Byx_EN/2050_GuidaAU.htm"), "<html><body><p>How the updater works</p></body></html>");
        // The stub appends one line to launched.txt in its own folder at each start, so the file
        // shows both that the launcher ran and how often.
        const QString stub = dir.WriteFile(QStringLiteral("suitelaunch"),
            "#!/bin/sh\necho started >> \"$(dirname \"$0\")/launched.txt\"\n");
        // The script needs the execute right to be started as a program; the rights it already has
        // are kept.
        QFile::setPermissions(stub, QFile::permissions(stub) | QFile::ExeOwner);
        QString error;
        // Has to come after Byx.ini is written, because the language in the context is read from
        // it here.
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error));
    }

    // The current dialogs point at a member of this fixture, so they are taken back before the
    // fixture is destroyed and the pointer would dangle.
    void TearDown() override { Zelk::Components::UserDialogs::SetCurrent(nullptr); }

    // Finds a button by its index and not by its caption, so it works in every language. Gives
    // null when the window has no such button.
    Older::IconToolButton* Button(UpdaterWindow& window, int index)
    {
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == index)
                return button;
        return nullptr;
    }

    // Clicks only what a user could click: the button must exist, be visible and be enabled. A
    // failed assertion leaves this method but not the test that called it, so the test's later
    // checks still run.
    void Click(UpdaterWindow& window, int index)
    {
        auto* button = Button(window, index);
        ASSERT_NE(button, nullptr) << index;
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        // The point is in the button's own coordinates, as QTest expects for the widget it is
        // given.
        const QPoint middle = button->rect().center();
        QTest::mouseMove(button, middle);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
    }

    // The launcher is a process of its own, so its file appears some time after the window has
    // closed. This looks up to 100 times with 50 ms between, about 5 seconds, and stops as soon as
    // the file is there. Waiting with qWait keeps events running.
    bool LauncherStarted()
    {
        for (int i = 0; i < 100 && !QFileInfo::exists(dir.FilePath(QStringLiteral("launched.txt"))); ++i)
            QTest::qWait(50);
        return QFileInfo::exists(dir.FilePath(QStringLiteral("launched.txt")));
    }

    ZelkTest::TempDir dir;
    FakeUserDialogs dialogs;
    Suite::UpdaterContext context;
};

} // namespace

TEST_F(UpdaterWindowTest, OpensOnTheHelpPageOfItsLanguage)
{
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    EXPECT_EQ(window.CurrentPage(), UpdaterWindow::HelpPage);
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("How the updater works")));
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/Byx_EN/2050_GuidaAU.htm")));
    // The release as the planning program's title writes it, the year kept.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("CORVANE: Automatic Update - Rel. 3.10.0_2026"));
    const char* captions[] = { "Update this computer by the Internet", "Update this computer with distributable files",
        "Restore previous condition", "Options", "Help", "Close program update" };
    // Paired with the captions by position: index 98 is "Options", 99 is "Help" and 100 is "Close
    // program update".
    const int indexes[] = { 0, 1, 2, 98, 99, 100 };
    for (size_t i = 0; i < std::size(indexes); ++i)
        EXPECT_EQ(Button(window, indexes[i])->Caption(), QString::fromLatin1(captions[i]));
}

TEST_F(UpdaterWindowTest, AMissingHelpTopicShowsAnErrorPageNamingTheFile)
{
    // The fixture writes only an English page, so with this language the help topic is missing.
    // The change must come before the window is built, which takes its texts and its first page
    // from the context.
    context.language = QStringLiteral("IT");
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Byx_IT/2050_GuidaAU.htm"))) << browser->toPlainText().toStdString();
    // The missing page does not change the language of the window: the captions stay Italian.
    EXPECT_EQ(Button(window, 0)->Caption(), QStringLiteral("Aggiorna questo computer da Web"));
}

// F1 opens the shipped guide in the help window: a packaged copy's names the package manager and not
// the administrator's settings file, which a copy of its own names.
TEST_F(UpdaterWindowTest, F1OnAPackagedCopyShowsThePackageManagerOnly)
{
    // The guide under test is the one that ships with the programs, found relative to the test
    // program's folder, and not the short page the fixture wrote.
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const bool packaged : { true, false }) {
        SCOPED_TRACE(packaged ? "packaged" : "own copy");
        const QString page = dir.FilePath(QStringLiteral("Byx_EN/2050_GuidaAU.htm"));
        // QFile::copy does not overwrite, so the page of the fixture or of the round before has to
        // go first.
        QFile::remove(page);
        ASSERT_TRUE(QFile::copy(bin.filePath(QStringLiteral("Byx_EN/2050_GuidaAU.htm")), page));
        // Removed in both rounds, so the second one does not inherit the marker file that makes
        // the folder a packaged copy.
        QFile::remove(dir.FilePath(QStringLiteral("installed-from-package")));
        if (packaged)
            dir.WriteFile(QStringLiteral("installed-from-package"), "vexa-suite\n");
        QString error;
        // Run again in each round, so that the context is made from the folder with the marker as
        // it now is.
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error));
        UpdaterWindow window(context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ASSERT_TRUE(ZelkTest::ClickKey(&window, Qt::Key_F1));
        ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() && Zelk::Utils::HelpWindow::Current()->isVisible(); });
        Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
        ASSERT_NE(help, nullptr);
        const QString shown = help->Browser()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Restore previous condition"))) << shown.toStdString();
        // Both checks compare a found text with the kind of copy, so each is tested in both
        // directions. A packaged copy must mention the package manager and leave out
        // AutomaticUpdate.ini; an own copy must do the reverse.
        EXPECT_EQ(shown.contains(QStringLiteral("package manager")), packaged) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("AutomaticUpdate.ini")), !packaged) << shown.toStdString();
        help->close();
        // The next round asks for the current help window again. Without this wait it could find
        // the one just closed and read the wrong guide.
        ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() == nullptr; });
    }
}

TEST_F(UpdaterWindowTest, TheButtonColumnShowsEachPage)
{
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    struct Case {
        int button;
        const char* shown; // a control of the page
    };
    // A page without a control name, here 98, is checked by its number only.
    const Case cases[] = {
        { 0, "cmdVerify" }, { 1, "txtRedistFolder" }, { 2, "cmdRipristina" }, { 98, nullptr }, { 99, "WebBrowser" },
    };
    for (const Case& c : cases) {
        Click(window, c.button);
        // The index of a page's button is also the number of the page, which is why one value
        // serves for both the click and the check.
        EXPECT_EQ(window.CurrentPage(), c.button);
        if (c.shown) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.shown));
            ASSERT_NE(control, nullptr) << c.shown;
            EXPECT_TRUE(control->isVisible()) << c.shown;
        }
    }
    // The loop ended on the help page, so the web page is opened again before its buttons are
    // looked at.
    Click(window, 0);
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("cmdVerify"))->text(), QStringLiteral("Verify"));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled())
        << "nothing to apply before a check";
    Click(window, 2);
    // The program folder is fresh and has no earlier update in it, so there is nothing to restore
    // and the button stays off.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdRipristina"))->isEnabled());
    // Each button shows the theme's picture beside its caption.
    for (auto* button : window.findChildren<Older::IconToolButton*>())
        EXPECT_GT(ZelkTest::PictureInk(*button), 8) << qPrintable(button->Caption()) << ": no picture";
}

TEST_F(UpdaterWindowTest, TheRedistributableFolderIsChosenAndKept)
{
    dir.WriteFile(QStringLiteral("AutomaticUpdate.ini"), "[Opzioni]\r\nRedistFolder=/first/\r\n");
    // This local object hides the fixture's member of the same name, so the folder to choose is
    // set on this one.
    FakeUserDialogs dialogs;
    dialogs.nextDirectory = dir.FilePath(QStringLiteral("redist"));
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    Click(window, 1);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtRedistFolder"));
    EXPECT_EQ(field->text(), QStringLiteral("/first/"));
    auto* choose = window.findChild<QPushButton*>(QStringLiteral("cmdChooseFolder"));
    ASSERT_TRUE(choose->isVisible() && choose->isEnabled());
    QTest::mouseClick(choose, Qt::LeftButton);
    // The dialog returns the folder without a slash at its end; the window adds one before it
    // shows and stores the path, as in the default and in "/first/".
    EXPECT_EQ(field->text(), dir.FilePath(QStringLiteral("redist/")));
    // Read through a new object, so the choice must have reached the settings file and not just
    // the field.
    EXPECT_EQ(Suite::UpdateOptions(dir.Path()).RedistFolder(), dir.FilePath(QStringLiteral("redist/")));
}

TEST_F(UpdaterWindowTest, CloseButtonStartsTheLauncher)
{
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    Click(window, UpdaterWindow::kCloseButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(LauncherStarted());
}

TEST_F(UpdaterWindowTest, CloseBoxStartsTheLauncherOnce)
{
    UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    window.close(); // what the window manager's close box sends
    ASSERT_TRUE(LauncherStarted());
    // A second start would come from another process a little later. The pause gives it time to
    // write its line before the file is read.
    QTest::qWait(200);
    QFile log(dir.FilePath(QStringLiteral("launched.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Exactly one line is allowed: a launcher started both by the close request and by the
    // window's end would leave two.
    EXPECT_EQ(log.readAll(), QByteArray("started\n"));
}
