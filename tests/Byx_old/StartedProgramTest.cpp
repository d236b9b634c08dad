// The built program started on the README's sample case, in its own process on an X server of the
// test's own: the main window shows the stacked case pictures. The screenshot is kept beside the
// test programs.
#include "support/PrivateDisplay.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The rose's petals: strong red, little green and blue.
bool IsRose(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

int CountRose(const QImage& image)
{
    return ZelkTest::CountPixels(image, IsRose);
}

} // namespace

TEST(ByxOldStartedProgramTest, TheSampleCaseOpensWithItsPicturesStacked)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Byx_old");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    ZelkTest::TempDir dir;
    QProcess maker;
    maker.start(QStringLiteral("bash"), { ZelkTest::DataDir() + QStringLiteral("/../../scripts/make-byx-old-case.sh"), dir.FilePath(QStringLiteral("sample")) });
    ASSERT_TRUE(maker.waitForFinished(120000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    const QString handOver = QString::fromLocal8Bit(maker.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(QFileInfo::exists(handOver)) << handOver.toStdString();
    ASSERT_EQ(CountRose(display.Grab()), 0);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.FilePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), dir.Path());
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, { handOver });
    ASSERT_TRUE(process.waitForStarted(10000));

    QElapsedTimer timer;
    timer.start();
    QImage shot;
    int rose = 0;
    while (timer.elapsed() < 60000 && process.state() == QProcess::Running) {
        QTest::qWait(250);
        shot = display.Grab();
        rose = CountRose(shot);
        if (rose > 1000)
            break;
    }
    const bool running = process.state() == QProcess::Running;
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(10000);
    const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(kept);
    shot.save(kept + QStringLiteral("/byx_old_started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GT(rose, 1000) << "the upper occlusal picture is not shown; see " << kept.toStdString();
    // The cache the start left in the case folder.
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(handOver).dir().filePath(QStringLiteral("Case 1/Bitmap3.tmp"))));
}
