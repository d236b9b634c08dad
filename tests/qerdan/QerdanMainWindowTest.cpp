/*
 * Drives the main window through page changes, closing with unsaved work, and help. DisplayForm
 * switches pages and keeps a back target, which the info and help pages leave alone, so going back
 * reaches the last working page. Closing asks about a project with changes and is refused on
 * Cancel or when the save fails. The help test needs the built program's folder, because it reads
 * the real help page there.
 */
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanHelp.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "zelk/utils/HelpWindow.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTextBrowser>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Qerdan::QerdanMainWindow;

TEST(QerdanMainWindowTest, DisplayFormKeepsTheBackTargetAndTitles)
{
    QerdanMainWindow window;
    window.show();
    struct Case {
        int form;
        int shown, back;
        const char* title; // empty: unchanged
    };
    // The rows run in order on one window and each depends on the state the earlier ones left.
    // Form 8 shows the info panel but leaves the back target at 6, so form 1 in the next row leads
    // to 6. Form 42 does not exist and leaves page, target and title as they were.
    const Case cases[] = {
        { 3, 3, 3, "Qerdan - Paint - v.3.1.7" },
        { 6, 6, 6, "Qerdan - Vector calculator - v.3.1.7" },
        { 8, 8, 6, "" }, // the info panel is no back target
        { 1, 6, 6, "Qerdan - Vector calculator - v.3.1.7" },
        { 7, 7, 7, "Qerdan - Wire calcolator - v.3.1.7" },
        { 2, 2, 2, "Qerdan -  - v.3.1.7" },
        { 42, 2, 2, "" },
        { 5, 5, 5, "Qerdan - Movement Calculator: Analysis - v.3.1.7" },
        { 4, 4, 4, "Qerdan - Movement Calculator: Draw - v.3.1.7" },
    };
    for (const Case& c : cases) {
        const QString before = window.windowTitle();
        window.DisplayForm(c.form);
        EXPECT_EQ(window.ShownForm(), c.shown) << c.form;
        EXPECT_EQ(window.BackTarget(), c.back) << c.form;
        // An empty title in the table means that the title read just before the call must still be
        // there.
        EXPECT_EQ(window.windowTitle(), *c.title ? QString::fromLatin1(c.title) : before) << c.form;
    }
}

TEST(QerdanMainWindowTest, CloseInfoReturnsToThePageBefore)
{
    QerdanMainWindow window;
    window.show();
    // Analysis, then help, then info: neither of the last two becomes the back target, so closing
    // the info page skips help and lands on the analysis.
    window.DisplayForm(QerdanMainWindow::kAnalysis);
    window.DisplayForm(QerdanMainWindow::kHelp);
    auto* info = window.findChild<QPushButton*>(QStringLiteral("info"));
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(window.ShownForm(), QerdanMainWindow::kInfo);
    auto* closeInfo = window.findChild<QPushButton*>(QStringLiteral("chiudi_info"));
    ASSERT_NE(closeInfo, nullptr);
    ASSERT_TRUE(closeInfo->isVisible());
    QTest::mouseClick(closeInfo, Qt::LeftButton);
    EXPECT_EQ(window.ShownForm(), QerdanMainWindow::kAnalysis); // not the browser
}

TEST(QerdanMainWindowTest, ClosingAsksAndEndsOnlyAfterASuccessfulSave)
{
    ZelkTest::TempDir settings;
    QString error;
    ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteAll(settings.Path(), error));
    Qerdan::Progetto project(settings.Path() + QLatin1Char('/'));
    project.NewProject();
    // A unit placed on it: the project is the user's to save.
    ASSERT_NE(project.Add(Qerdan::Oggetto::kUnit), nullptr);
    // The folder does not exist, which makes the save fail when the second close below is answered
    // with Yes.
    project.cartellaProgetto = QDir(settings.Path()).filePath(QStringLiteral("missing/folder"));
    FakeUserDialogs dialogs;
    QerdanMainWindow window;
    window.SetProject(&project);
    window.show();

    dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    // close() returns false when the window refuses to close, so the same window can be closed
    // again in the next steps.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Save changes before exit?")));

    dialogs.nextAnswer = FakeUserDialogs::Answer::Yes; // the save fails: the folder is missing
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.criticals.size(), 1);

    // With an existing folder the save succeeds, the window closes and the project file appears
    // there.
    project.cartellaProgetto = settings.Path();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(settings.FilePath(QStringLiteral("New project.qerdan"))));

    QerdanMainWindow unnamed;
    Qerdan::Progetto browsing(settings.Path() + QLatin1Char('/'));
    unnamed.SetProject(&browsing); // no name: a folder is selected in the browser
    unnamed.show();
    // The earlier closes have already added questions to the list, so the count is taken here and
    // compared after the close instead of being expected to be zero.
    const int asked = dialogs.questions.size();
    EXPECT_TRUE(unnamed.close());
    EXPECT_EQ(dialogs.questions.size(), asked);
}

// "Help" on a working page shows the help written beside the program; a missing file says which. F1
// opens the help window on it, whose contents list Qerdan's own page, none of the other programs'
// pages that lie in the same program folder.
TEST(QerdanMainWindowTest, HelpShowsTheDocumentBesideTheProgramAndF1ListsItsPagesOnly)
{
    ZelkTest::TempDir settings;
    Qerdan::Progetto project(settings.Path() + QLatin1Char('/'));
    project.NewProject();
    QerdanMainWindow window;
    window.SetProject(&project);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    // QERDAN_PROGRAM is the program's path, set when the tests are built; the help file is looked
    // for in that program's own folder.
    const QString beside = QFileInfo(QStringLiteral(QERDAN_PROGRAM)).absolutePath() + QLatin1Char('/')
        + QLatin1String(Qerdan::QerdanHelp::kFileName);
    const struct {
        QString file;
        const char* shows;
    } cases[] = {
        { beside, "Wire calculator" },
        { settings.FilePath(QStringLiteral("missing.html")), "cannot be read" },
    };
    for (const auto& c : cases) {
        window.SetHelpFile(c.file);
        window.DisplayForm(QerdanMainWindow::kAnalysis);
        Older::IconToolButton* help = window.Frame(QerdanMainWindow::kAnalysis)->Tool(QStringLiteral("guida"));
        ASSERT_NE(help, nullptr);
        const QPoint middle(help->width() / 2, help->height() / 2);
        QTest::mouseMove(help, middle);
        QTest::mouseClick(help, Qt::LeftButton, {}, middle);
        ASSERT_EQ(window.ShownForm(), QerdanMainWindow::kHelp);
        ASSERT_TRUE(window.Help()->isVisible());
        EXPECT_TRUE(window.Help()->toPlainText().contains(QLatin1String(c.shows))) << qPrintable(window.Help()->toPlainText());
        // When the file is missing, the page must also name the full path that was tried, so the
        // user can see which file to restore.
        if (c.file != beside) {
            EXPECT_TRUE(window.Help()->toPlainText().contains(c.file));
        }
        // Help did not replace the back target, so going back returns to the analysis page and the
        // next row starts from there.
        window.DisplayForm(QerdanMainWindow::kBack);
        EXPECT_EQ(window.ShownForm(), QerdanMainWindow::kAnalysis);
    }
    // The loop ended on the missing file, so the real one is set again before F1 opens the help
    // window.
    window.SetHelpFile(beside);
    // Another program's page has to exist nearby. Without it the contents list would hold one
    // entry anyway and the check below would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(QFileInfo(beside).dir().filePath(QStringLiteral("../Byx_EN/0.htm")))) << "the other programs' pages beside it";
    ASSERT_TRUE(ZelkTest::ClickKey(&window, Qt::Key_F1));
    Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
    ASSERT_NE(help, nullptr);
    QStringList listed;
    for (int row = 0; row < help->Contents()->count(); ++row)
        listed << help->Contents()->item(row)->text();
    EXPECT_EQ(listed, QStringList { QStringLiteral("Qerdan help") });
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Wire calculator")));
    help->close();
}

} // namespace
