// The built launcher as the README starts it: a command line of one language code sets the language
// of the shared settings file and ends without a window; started without one, its window opens on
// the guide of that language on an X server of the test's own. The screenshot is kept beside the
// test programs.
#include "support/PrivateDisplay.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

int CountGuideRed(const QImage& image)
{
    return ZelkTest::CountPixels(image, [](QRgb pixel) { return qRed(pixel) > 190 && qGreen(pixel) < 40 && qBlue(pixel) < 40; });
}

QString Built() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/suitelaunch"); }

QProcessEnvironment Environment(const ZelkTest::TempDir& dir, const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.FilePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), dir.Path());
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        // No X server at all: a window would fail to open.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return environment;
}

} // namespace

TEST(StartedLauncherTest, ALanguageCodeAloneSetsTheLanguageAndEnds)
{
    ASSERT_TRUE(QFileInfo(Built()).isExecutable()) << Built().toStdString();
    const std::tuple<const char*, const char*, const char*> cases[] = { { "EN", "EN", "English" }, { "IT", "IT", "Italiano" } };
    for (const auto& [argument, lingua, set] : cases) {
        ZelkTest::TempDir dir;
        QProcess process;
        process.setProcessEnvironment(Environment(dir, QString()));
        process.start(Built(), { QString::fromLatin1(argument) });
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

    QProcess process;
    process.setProcessEnvironment(Environment(dir, display.GetName()));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    ASSERT_TRUE(process.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    QImage shot;
    int red = 0;
    while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
        QTest::qWait(250);
        shot = display.Grab();
        red = CountGuideRed(shot);
        if (red >= 240 * 160 * 9 / 10)
            break;
    }
    const bool running = process.state() == QProcess::Running;
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(10000);
    const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(kept);
    shot.save(kept + QStringLiteral("/suitelaunch_started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GE(red, 240 * 160 * 9 / 10) << "the English guide is not shown; see " << kept.toStdString();
    EXPECT_EQ(ZelkTest::ReadAll(dir.FilePath(QStringLiteral("config/TByx/Byx.ini"))), QByteArray("[Opzioni]\r\nLingua=EN ; the language\r\n"));
}
