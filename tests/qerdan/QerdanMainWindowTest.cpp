#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanMainWindow.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QDir>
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
    const Case cases[] = {
        { 3, 3, 3, "Qerdan - Paint - v.3.1.7" },
        { 6, 6, 6, "Qerdan - Vector calculator - v.3.1.7" },
        { 8, 8, 6, "" }, // the info panel is no back target
        { 1, 6, 6, "Qerdan - Vector calculator - v.3.1.7" },
        { 7, 7, 7, "Qerdan - Wire calcolator - v.3.1.7" },
        { 2, 2, 2, "" },
        { 42, 2, 2, "" },
        { 5, 5, 5, "Qerdan - Movement Calculator: Analysis - v.3.1.7" },
        { 4, 4, 4, "Qerdan - Movement Calculator: Draw - v.3.1.7" },
    };
    for (const Case& c : cases) {
        const QString before = window.windowTitle();
        window.DisplayForm(c.form);
        EXPECT_EQ(window.ShownForm(), c.shown) << c.form;
        EXPECT_EQ(window.BackTarget(), c.back) << c.form;
        EXPECT_EQ(window.windowTitle(), *c.title ? QString::fromLatin1(c.title) : before) << c.form;
    }
}

TEST(QerdanMainWindowTest, CloseInfoReturnsToThePageBefore)
{
    QerdanMainWindow window;
    window.show();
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
    project.cartellaProgetto = QDir(settings.Path()).filePath(QStringLiteral("missing/folder"));
    FakeUserDialogs dialogs;
    QerdanMainWindow window;
    window.SetProject(&project);
    window.show();

    dialogs.nextAnswer = FakeUserDialogs::Answer::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Save changes before exit?")));

    dialogs.nextAnswer = FakeUserDialogs::Answer::Yes; // the save fails: the folder is missing
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs.criticals.size(), 1);

    project.cartellaProgetto = settings.Path();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(settings.FilePath(QStringLiteral("New project.qerdan"))));

    QerdanMainWindow unnamed;
    Qerdan::Progetto browsing(settings.Path() + QLatin1Char('/'));
    unnamed.SetProject(&browsing); // no name: a folder is selected in the browser
    unnamed.show();
    const int asked = dialogs.questions.size();
    EXPECT_TRUE(unnamed.close());
    EXPECT_EQ(dialogs.questions.size(), asked);
}

} // namespace
