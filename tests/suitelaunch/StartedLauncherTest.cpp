// The built launcher as the README starts it: a command line of one language code sets the language
// of the shared settings file and ends without a window; started without one, its window opens on
// the guide of that language on an X server of the test's own. The screenshot is kept beside the
// test programs.
#include "support/PrivateDisplay.h"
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
    const QString program = dir.FilePath(QStringLiteral("program/suitelaunch"));
    QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_EN")));
    ASSERT_TRUE(QFile::copy(Built(), program));
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(QColor(220, 0, 0));
    ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("program/Byx_EN/red.png"))));
    dir.WriteFile(QStringLiteral("program/Byx_EN/2010_GuidaUtilityManager.htm"), "<html><body><h2>Guide</h2><img src=\"red.png\"></body></html>");
    dir.WriteFile(QStringLiteral("program/Byx_IT/2010_GuidaUtilityManager.htm"), "<html><body><h2>Guida</h2></body></html>");
    // The shipped settings file is taken over at the first start.
    dir.WriteFile(QStringLiteral("program/Byx.ini"), "[Opzioni]\r\nLingua=EN ; the language\r\n");

    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    ASSERT_TRUE(started.Start(program, QStringList()));
    int red = 0;
    const QImage shot = started.GrabUntil(display, [&](const QImage& picture) {
        red = CountGuideRed(picture);
        return red >= 240 * 160 * 9 / 10;
    });
    const bool running = started.Kill();
    const QString kept = ZelkTest::KeepScreenshot(shot, QStringLiteral("suitelaunch_started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GE(red, 240 * 160 * 9 / 10) << "the English guide is not shown; see " << kept.toStdString();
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
        const QString program = dir.FilePath(QStringLiteral("program/suitelaunch"));
        ASSERT_TRUE(QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_EN"))));
        ASSERT_TRUE(QDir().mkpath(dir.FilePath(QStringLiteral("program/Byx_IT"))));
        ASSERT_TRUE(QFile::copy(Built(), program));
        ASSERT_TRUE(QFile::copy(QFileInfo(Built()).dir().filePath(QStringLiteral("Byx.ini")), dir.FilePath(QStringLiteral("program/Byx.ini"))));
        QImage picture(240, 160, QImage::Format_RGB32);
        picture.fill(QColor(220, 0, 0));
        ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("program/Byx_EN/red.png"))));
        ASSERT_TRUE(picture.save(dir.FilePath(QStringLiteral("program/Byx_IT/red.png"))));
        // Only the guide of the language expected shows the picture.
        const char* shows = "<html><body><h2>Guide</h2><img src=\"red.png\"></body></html>";
        const char* hides = "<html><body><h2>Guide</h2></body></html>";
        dir.WriteFile(QStringLiteral("program/Byx_EN/2010_GuidaUtilityManager.htm"), italian ? hides : shows);
        dir.WriteFile(QStringLiteral("program/Byx_IT/2010_GuidaUtilityManager.htm"), italian ? shows : hides);

        ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
        for (const char* name : { "LANG", "LC_ALL", "LC_MESSAGES" })
            started.Set(QString::fromLatin1(name), QString::fromLatin1(desktop));
        started.Set(QStringLiteral("LANGUAGE"), QString());
        ASSERT_TRUE(started.Start(program, QStringList()));
        int red = 0;
        const QImage shot = started.GrabUntil(display, [&](const QImage& picture) {
            red = CountGuideRed(picture);
            return red >= 240 * 160 * 9 / 10;
        });
        const bool running = started.Kill();
        const QString kept = ZelkTest::KeepScreenshot(shot, QStringLiteral("suitelaunch_desktop_%1.png").arg(QString::fromLatin1(desktop).left(2)));
        EXPECT_TRUE(running) << "the program ended by itself";
        EXPECT_GE(red, 240 * 160 * 9 / 10) << "the guide of the desktop's language is not shown; see " << kept.toStdString();
    }
}
