// The built launcher as the README starts it: a command line of one language code sets the language
// of the shared settings file and ends without a window; started without one, its window opens on
// the guide of that language on an X server of the test's own. The screenshot is kept beside the
// test programs.
#include "support/PrivateDisplay.h"
#include "support/ProgramFolderCode.h"
#include "support/ReadFile.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

int CountGuideRed(const QImage& image)
{
    return ZelkTest::CountPixels(image, [](QRgb pixel) { return qRed(pixel) > 190 && qGreen(pixel) < 40 && qBlue(pixel) < 40; });
}

QString Built() { return ZelkTest::StartedProgram::Built(QStringLiteral("suitelaunch")); }

// The launcher copied into a program folder of its own beside a guide page of each language; only
// the page of the language named shows a red picture.
void PlaceWithGuides(ZelkTest::TempDir& dir, const QString& shownIn)
{
    ASSERT_TRUE(QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_EN"))));
    ASSERT_TRUE(QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_IT"))));
    ASSERT_TRUE(QFile::copy(Built(), dir.FilePath(QStringLiteral("program/suitelaunch"))));
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(QColor(220, 0, 0));
    for (const QString& language : { QStringLiteral("EN"), QStringLiteral("IT") }) {
        ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("program/Byx_%1/red.png").arg(language))));
        dir.WriteFile(QStringLiteral("program/Byx_%1/2010_GuidaUtilityManager.htm").arg(language),
            language == shownIn ? "<html><body><h2>Guide</h2><img src=\"red.png\"></body></html>" : "<html><body><h2>Guide</h2></body></html>");
    }
}

// Started from that folder, the window shows the red picture; the screenshot is kept.
void ExpectTheRedGuide(const ZelkTest::PrivateDisplay& display, ZelkTest::StartedProgram& started, ZelkTest::TempDir& dir, const QString& shot)
{
    ASSERT_TRUE(started.Start(dir.FilePath(QStringLiteral("program/suitelaunch")), QStringList()));
    int red = 0;
    const QImage grabbed = started.GrabUntil(display, [&](const QImage& picture) {
        red = CountGuideRed(picture);
        return red >= 240 * 160 * 9 / 10;
    });
    const bool running = started.Kill();
    const QString kept = ZelkTest::KeepScreenshot(grabbed, shot);
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GE(red, 240 * 160 * 9 / 10) << "the guide of the language is not shown; see " << kept.toStdString();
}

} // namespace

TEST(StartedLauncherTest, ALanguageCodeAloneSetsTheLanguageAndEnds)
{
    ASSERT_TRUE(QFileInfo(Built()).isExecutable()) << Built().toStdString();
    const std::tuple<const char*, const char*, const char*> cases[] = { { "EN", "EN", "English" }, { "IT", "IT", "Italiano" } };
    for (const auto& [argument, lingua, set] : cases) {
        ZelkTest::TempDir dir;
        ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")));
        // A window would fail to open.
        started.WithoutDisplay();
        ASSERT_TRUE(started.Start(Built(), { QString::fromLatin1(argument) }));
        QProcess& process = started.Process();
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << "it ended without opening a window";
        QSettings settings(dir.FilePath(QStringLiteral("config/TByx/Byx.ini")), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Opzioni/Lingua")).toString(), QString::fromLatin1(lingua));
        EXPECT_EQ(settings.value(QStringLiteral("Language/Set")).toString(), QString::fromLatin1(set));
    }
}

TEST(StartedLauncherTest, TheWindowOpensOnTheGuideOfTheLanguage)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    ZelkTest::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(PlaceWithGuides(dir, QStringLiteral("EN")));
    // The shipped settings file is taken over at the first start.
    dir.WriteFile(QStringLiteral("program/Byx.ini"), "[Opzioni]\r\nLingua=EN ; the language\r\n");
    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    ExpectTheRedGuide(display, started, dir, QStringLiteral("suitelaunch_started.png"));
    EXPECT_EQ(ZelkTest::ReadAll(dir.FilePath(QStringLiteral("config/TByx/Byx.ini"))), QByteArray("[Opzioni]\r\nLingua=EN ; the language\r\n"));
}

// With the settings file as the package ships it (no language chosen yet) the launcher opens in the
// desktop's language where it has it, else in English: a German desktop gets the English guide.
TEST(StartedLauncherTest, TheShippedSettingsStartInTheDesktopsLanguage)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    const std::pair<const char*, bool> desktops[] = { { "de_DE.UTF-8", false }, { "en_GB.UTF-8", false }, { "it_IT.UTF-8", true } };
    for (const auto& [desktop, italian] : desktops) {
        SCOPED_TRACE(desktop);
        ZelkTest::TempDir dir;
        ASSERT_NO_FATAL_FAILURE(PlaceWithGuides(dir, italian ? QStringLiteral("IT") : QStringLiteral("EN")));
        ASSERT_TRUE(QFile::copy(QFileInfo(Built()).dir().filePath(QStringLiteral("Byx.ini")), dir.FilePath(QStringLiteral("program/Byx.ini"))));
        ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
        for (const char* name : { "LANG", "LC_ALL", "LC_MESSAGES" })
            started.Set(QString::fromLatin1(name), QString::fromLatin1(desktop));
        started.Set(QStringLiteral("LANGUAGE"), QString());
        ExpectTheRedGuide(display, started, dir, QStringLiteral("suitelaunch_desktop_%1.png").arg(QString::fromLatin1(desktop).left(2)));
    }
}

// The launcher installs the updater's packages: nothing in its program folder runs inside it either.
TEST(StartedLauncherTest, TheProgramFolderLendsItNoCode)
{
    ZelkTest::ExpectProgramFolderLendsNoCode(QStringLiteral("suitelaunch"), QStringLiteral(ZELK_CODE_MARKER));
}
