// The built updater started as the README says, from a copy in a program folder of its own (which it
// writes to) with the help pages beside it, on an X server of the test's own: its window opens on the
// help page of the language of the shared settings file. The screenshot is kept beside the test
// programs.
#include "support/PrivateDisplay.h"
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

// Starts the program in its smoke run, which quits once its window is shown; fails unless it ends by
// itself with 0. What it wrote, in output.
void SmokeRun(ZelkTest::StartedProgram& started, const QString& program, QString& output)
{
    started.Set(QStringLiteral("ZELK_SMOKE_QUIT"), QString());
    started.Process().setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(started.Start(program, QStringList()));
    const bool ended = started.Process().waitForFinished(120000);
    output = QString::fromLocal8Bit(started.Process().readAll());
    ASSERT_TRUE(ended) << "still running: " << output.toStdString();
    EXPECT_EQ(started.Process().exitCode(), 0) << output.toStdString();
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
    ASSERT_NO_FATAL_FAILURE(SmokeRun(started, program, output));
    EXPECT_TRUE(output.contains(QStringLiteral("answered: suiteupdate"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << output.toStdString();
}

// Nothing in the program folder runs inside the updater: a qt.conf sending Qt's plug-ins elsewhere, a
// Qt plug-in folder, a library of the system's under its name. Found where Qt should look, the same
// plug-in is loaded, so its absence means the folder was not searched.
TEST(StartedUpdaterTest, TheProgramFolderLendsItNoCode)
{
    const QString built = ZelkTest::StartedProgram::Built(QStringLiteral("suiteupdate"));
    const QString marker = QStringLiteral(ZELK_CODE_MARKER);
    ASSERT_TRUE(QFileInfo(marker).isFile()) << marker.toStdString();
    const struct {
        const char* what;
        bool pluginPath; // the marker also lies in a folder QT_PLUGIN_PATH names
    } cases[] = { { "the program folder alone", false }, { "beside a folder the user names", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZelkTest::TempDir dir;
        const QString program = dir.FilePath(QStringLiteral("program/suiteupdate"));
        QDir().mkpath(dir.FilePath(QStringLiteral("program/platformthemes")));
        QDir().mkpath(dir.FilePath(QStringLiteral("nothing")));
        ASSERT_TRUE(QFile::copy(built, program));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/platformthemes/libcodemarker.so"))));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/libsqlite3.so.0"))));
        ASSERT_TRUE(QFile::copy(marker, dir.FilePath(QStringLiteral("program/libQt5Core.so.5"))));
        dir.WriteFile(QStringLiteral("program/qt.conf"),
            QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%1\n").arg(dir.FilePath(QStringLiteral("nothing"))).toLocal8Bit());
        const QString named = dir.FilePath(QStringLiteral("named/platformthemes/libcodemarker.so"));
        QDir().mkpath(QFileInfo(named).absolutePath());
        ASSERT_TRUE(QFile::copy(marker, named));

        ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")));
        started.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        started.Set(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("codemarker"));
        started.Set(QStringLiteral("ZELK_TEST_CODE_MARKER"), dir.FilePath(QStringLiteral("loaded.txt")));
        if (c.pluginPath)
            started.Set(QStringLiteral("QT_PLUGIN_PATH"), dir.FilePath(QStringLiteral("named")));
        QString output;
        ASSERT_NO_FATAL_FAILURE(SmokeRun(started, program, output));
        EXPECT_TRUE(output.contains(QStringLiteral("shown: "))) << "the window opens with Qt's own plug-ins: " << output.toStdString();
        QFile loadedFile(dir.FilePath(QStringLiteral("loaded.txt")));
        const QStringList loaded = loadedFile.open(QIODevice::ReadOnly)
            ? QString::fromLocal8Bit(loadedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        EXPECT_EQ(loaded, c.pluginPath ? QStringList { named } : QStringList()) << output.toStdString();
    }
}
