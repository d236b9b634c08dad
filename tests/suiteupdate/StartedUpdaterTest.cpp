// The built updater started as the README says, from a copy in a program folder of its own (which it
// writes to) with the help pages beside it, on an X server of the test's own: its window opens on the
// help page of the language of the shared settings file. The screenshot is kept beside the test
// programs.
#include "support/PrivateDisplay.h"
#include "support/ProgramFolderCode.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The help page's picture: a strong red that nothing else in the window has.
int CountHelpRed(const QImage& image)
{
    return ZelkTest::CountPixels(image, [](QRgb pixel) { return qRed(pixel) > 190 && qGreen(pixel) < 40 && qBlue(pixel) < 40; });
}

} // namespace

TEST(StartedUpdaterTest, TheWindowOpensOnTheHelpPageOfTheLanguage)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    const QString built = ZelkTest::StartedProgram::Built(QStringLiteral("suiteupdate"));
    ASSERT_TRUE(QFileInfo(built).isExecutable()) << built.toStdString();

    ZelkTest::TempDir dir;
    const QString program = dir.FilePath(QStringLiteral("program/suiteupdate"));
    QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_EN")));
    ASSERT_TRUE(QFile::copy(built, program));
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(QColor(220, 0, 0));
    ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("program/Byx_EN/red.png"))));
    dir.WriteFile(QStringLiteral("program/Byx_EN/2050_GuidaAU.htm"), "<html><body><h2>Help</h2><img src=\"red.png\"></body></html>");
    // Italian pages too, which must not be the ones shown.
    dir.WriteFile(QStringLiteral("program/Byx_IT/2050_GuidaAU.htm"), "<html><body><h2>Guida</h2></body></html>");
    dir.WriteFile(QStringLiteral("config/TByx/Byx.ini"), "[Opzioni]\r\nLingua=EN ; the language\r\n");
    ASSERT_EQ(CountHelpRed(display.Grab()), 0);

    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    ASSERT_TRUE(started.Start(program, QStringList()));
    int red = 0;
    const QImage shot = started.GrabUntil(display, [&](const QImage& picture) {
        red = CountHelpRed(picture);
        return red >= 240 * 160 * 9 / 10;
    });
    const bool running = started.Kill();
    const QString kept = ZelkTest::KeepScreenshot(shot, QStringLiteral("suiteupdate_started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GE(red, 240 * 160 * 9 / 10) << "the English help page is not shown; see " << kept.toStdString();
    EXPECT_TRUE(QFileInfo(dir.FilePath(QStringLiteral("program/OLD"))).isDir()) << "the first start makes the backup folder";
}

// A program folder the user cannot write (an installed suite's): the box saying the backup folder
// cannot be made comes before the window. The install check's smoke run answers it and still waits
// for the window, instead of quitting inside the box and leaving the window open for ever.
TEST(StartedUpdaterTest, TheSmokeRunAnswersTheBackupFolderBoxAndSeesTheWindow)
{
    const QString built = ZelkTest::StartedProgram::Built(QStringLiteral("suiteupdate"));
    ZelkTest::TempDir dir;
    const QString program = dir.FilePath(QStringLiteral("program/suiteupdate"));
    QDir().mkpath(dir.FilePath(QStringLiteral("program")));
    ASSERT_TRUE(QFile::copy(built, program));
    // A file where the folder would be: not made even by root.
    dir.WriteFile(QStringLiteral("program/OLD"), "");

    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")));
    started.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QString output;
    ASSERT_NO_FATAL_FAILURE(ZelkTest::SmokeRun(started, program, output));
    EXPECT_TRUE(output.contains(QStringLiteral("answered: suiteupdate"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << output.toStdString();
}

// Nothing in the program folder runs inside the updater.
TEST(StartedUpdaterTest, TheProgramFolderLendsItNoCode)
{
    ZelkTest::ExpectProgramFolderLendsNoCode(QStringLiteral("suiteupdate"), QStringLiteral(ZELK_CODE_MARKER));
}
