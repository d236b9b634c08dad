// The programs' help window and their desktop start-up: F1 and Ctrl+H, the contents, Back, the
// search, and the command-line answers.
#include "zelk/utils/DesktopProgram.h"
#include "zelk/utils/HelpWindow.h"

#include "zelk/Version.h"

#include "support/ActiveWindow.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Zelk::Utils::HelpWindow;

// A help folder as the programs ship it: a start page linking its topics out of file-name order,
// one page it does not link, and pages in UTF-8 and Windows-1252.
struct HelpFolder {
    HelpFolder()
    {
        start = dir.WriteFile(QStringLiteral("index.html"),
            "<html><head><meta charset=\"utf-8\"><title>Handbook</title></head><body><h1>Start</h1>"
            "<a href=\"setup.html\">Set-up</a> <a href=\"brackets.html#place\">Brackets</a>"
            " <a href=\"https://example.org/\">Site</a></body></html>");
        dir.WriteFile(QStringLiteral("setup.html"),
            "<html><head><meta charset=\"utf-8\"><title>The set-up</title></head><body>Moving teeth with "
            "<b>Create</b>. \xc5\xbb\xc3\xb3\xc5\x82w.</body></html>");
        dir.WriteFile(QStringLiteral("brackets.html"),
            "<html><head><title>Brackets</title></head><body><a name=\"place\"></a>Point alignment mode "
            "places a BRACKET.</body></html>");
        dir.WriteFile(QStringLiteral("aaa_notes.htm"),
            "<html><head><title>Notes</title></head><body>Caf\xe9 notes, no bracket here.</body></html>");
    }
    ZelkTest::TempDir dir;
    QString start;
};

QStringList Titles(const QListWidget* list)
{
    QStringList titles;
    for (int row = 0; row < list->count(); ++row)
        titles << list->item(row)->text();
    return titles;
}

TEST(HelpWindowTest, TheHelpKeysOpenTheContentsAndTheSearchFindsThePages)
{
    HelpFolder folder;
    QMainWindow program;
    program.setCentralWidget(new QWidget(&program));
    program.resize(400, 300);
    HelpWindow::AddHelpKeys(&program, [&] { HelpWindow::ShowPage(folder.start, folder.start, &program); });
    ASSERT_TRUE(ZelkTest::ShowActive(&program));

    ASSERT_TRUE(ZelkTest::ClickKey(&program, Qt::Key_F1));
    ZelkTest::WaitForEffect([] { return HelpWindow::Current() && HelpWindow::Current()->isVisible(); });
    QPointer<HelpWindow> help = HelpWindow::Current();
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Start")));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help - Handbook"));
    // The start page, its links in their order, then the page it does not link.
    EXPECT_EQ(Titles(help->Contents()),
        QStringList({ QStringLiteral("Handbook"), QStringLiteral("The set-up"), QStringLiteral("Brackets"), QStringLiteral("Notes") }));

    // A topic from the contents, then Back.
    QListWidget* contents = help->Contents();
    ASSERT_TRUE(ZelkTest::ShowActive(help.data()));
    const QRect row = contents->visualItemRect(contents->item(1));
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    ZelkTest::WaitForEffect([&] { return help->Browser()->toPlainText().contains(QStringLiteral("Moving teeth")); });
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("\u017b\u00f3\u0142w"))) << "a UTF-8 page";
    QAction* back = help->findChild<QAction*>(QStringLiteral("helpBack"));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Start")));

    // The search lists the pages holding the text whatever its case, and marks it on the page.
    QLineEdit* search = help->SearchField();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("bracket"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Titles(help->SearchResults()), QStringList({ QStringLiteral("Handbook"), QStringLiteral("Brackets"), QStringLiteral("Notes") }));
    help->SearchResults()->setCurrentRow(1);
    QTest::keyClick(help->SearchResults(), Qt::Key_Return);
    ZelkTest::WaitForEffect([&] { return help->Browser()->toPlainText().contains(QStringLiteral("Point alignment")); });
    EXPECT_EQ(help->Browser()->textCursor().selectedText().toLower(), QStringLiteral("bracket"));
    EXPECT_EQ(help->Search(QStringLiteral("no such words")), 0);
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Point alignment"))) << "the page stays";

    // Ctrl+H brings the same window back once it was closed.
    help->close();
    ZelkTest::WaitForEffect([&] { return help.isNull(); });
    ASSERT_TRUE(ZelkTest::ClickKey(&program, Qt::Key_H, Qt::ControlModifier));
    ZelkTest::WaitForEffect([] { return HelpWindow::Current() && HelpWindow::Current()->isVisible(); });
    ASSERT_NE(HelpWindow::Current(), nullptr);
    EXPECT_TRUE(HelpWindow::Current()->Browser()->toPlainText().contains(QStringLiteral("Start")));
    HelpWindow::Current()->close();
}

// A title longer than the contents are wide goes on over lines, each word of it in sight.
TEST(HelpWindowTest, ALongTitleIsWholeInTheContents)
{
    HelpFolder folder;
    folder.dir.WriteFile(QStringLiteral("update.html"),
        "<html><head><title>Suitelaunch - Aggiornamento programmi della linea e degli archivi</title></head><body>x</body></html>");
    ASSERT_TRUE(HelpWindow::ShowPage(folder.start, folder.start, nullptr));
    QPointer<HelpWindow> help = HelpWindow::Current();
    ASSERT_TRUE(help && ZelkTest::ShowActive(help.data()));
    QListWidget* contents = help->Contents();
    QListWidgetItem* item = nullptr;
    for (int row = 0; row < contents->count(); ++row)
        if (contents->item(row)->text().startsWith(QStringLiteral("Suitelaunch")))
            item = contents->item(row);
    ASSERT_NE(item, nullptr);
    const QRect rect = contents->visualItemRect(item);
    const QFontMetrics metrics = contents->fontMetrics();
    ASSERT_GT(metrics.horizontalAdvance(item->text()), contents->viewport()->width()) << "the title is longer than the list is wide";
    EXPECT_LE(rect.right(), contents->viewport()->width());
    const QRect needed = metrics.boundingRect(QRect(0, 0, rect.width(), 10000), Qt::TextWordWrap, item->text());
    EXPECT_GE(rect.height(), needed.height()) << "the lines of the title, not one line cut";
    help->close();
}

TEST(HelpWindowTest, AMissingPageOpensNoWindow)
{
    ZelkTest::TempDir dir;
    EXPECT_FALSE(HelpWindow::ShowPage(dir.FilePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(HelpWindow::Current() == nullptr || !HelpWindow::Current()->isVisible());
}

TEST(DesktopProgramTest, HelpAndVersionAreAnsweredOtherArgumentsAreNot)
{
    const Zelk::Utils::DesktopProgram::Identity identity { "vexaplan", "vexaplan", "The orthodontic planning program.",
        "[<study>]" };
    const QString help = QStringLiteral("Usage: vexaplan [<study>]\nThe orthodontic planning program.\n\n");
    struct Case {
        std::vector<const char*> arguments;
        QString startsWith; // empty: the program starts
    };
    const Case cases[] = {
        { { "vexaplan", "--version" }, QStringLiteral("vexaplan " ZELK_VERSION_STRING "\n") },
        { { "vexaplan", "/tmp/a study.vexa", "--help" }, help },
        { { "vexaplan", "-h" }, help },
        { { "vexaplan" }, QString() },
        { { "vexaplan", "--versions" }, QString() },
        { { "vexaplan", "/tmp/--help.vexa" }, QString() },
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        const QString answer = Zelk::Utils::DesktopProgram::Answer(static_cast<int>(argv.size()), argv.data(), identity);
        if (c.startsWith.isEmpty())
            EXPECT_TRUE(answer.isEmpty()) << c.arguments.back();
        else
            EXPECT_TRUE(answer.startsWith(c.startsWith)) << c.arguments.back() << ": " << qPrintable(answer);
    }
}

// An option the program does not know is refused, unless a file has its name (the first argument is
// the program's file). Only the first argument after Qt's own options counts: later ones are parts
// of a hand-over line.
TEST(DesktopProgramTest, AFirstArgumentThatIsAnOptionAndNoFileIsUnknown)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("-v"), "VX`\x06");
    struct Case {
        std::vector<const char*> arguments;
        QString unknown;
    };
    const Case cases[] = {
        { { "vexaplan", "--nonsense" }, QStringLiteral("--nonsense") },
        { { "vexaplan", "-v" }, QStringLiteral("-v") },
        { { "vexaplan", "-" }, QStringLiteral("-") },
        { { "vexaplan", "--versions", "/tmp/a.vexa" }, QStringLiteral("--versions") },
        { { "vexaplan" }, QString() },
        { { "vexaplan", "/tmp/a study.vexa", "-v" }, QString() },
        // Qt's own options are the application object's, before the program's first argument.
        { { "vexaplan", "-platform", "offscreen" }, QString() },
        { { "vexaplan", "-platform", "offscreen", "-style", "fusion", "/tmp/a.vexa" }, QString() },
        { { "vexaplan", "--style=fusion", "-reverse", "--nonsense" }, QStringLiteral("--nonsense") },
        { { "vexaplan", "-platform" }, QString() },
        { { "vexaplan", "-platforms" }, QStringLiteral("-platforms") },
        // "--" ends the options: a file after it may begin with "-".
        { { "vexaplan", "--", "-scan.stl" }, QString() },
        { { "vexaplan", "-platform", "offscreen", "--", "/tmp/a.vexa" }, QString() },
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        EXPECT_EQ(Zelk::Utils::DesktopProgram::UnknownOption(static_cast<int>(argv.size()), argv.data()), c.unknown)
            << c.arguments.back();
    }
    // A relative name is looked for from the current folder, as the program opens it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.Path());
    std::vector<char*> relative { const_cast<char*>("vexaplan"), const_cast<char*>("-v") };
    EXPECT_TRUE(Zelk::Utils::DesktopProgram::UnknownOption(2, relative.data()).isEmpty());
    QDir::setCurrent(previous);
}

} // namespace
