// The built program started on the README's sample case, in its own process on an X server of the
// test's own: the main window shows the stacked case pictures. The screenshot is kept beside the
// test programs.
#include "support/PrivateDisplay.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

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
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("Byx_old"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    ZelkTest::TempDir dir;
    QProcess maker;
    maker.start(QStringLiteral("bash"), { ZelkTest::DataDir() + QStringLiteral("/../../scripts/make-byx-old-case.sh"), dir.FilePath(QStringLiteral("sample")) });
    ASSERT_TRUE(maker.waitForFinished(120000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    const QString handOver = QString::fromLocal8Bit(maker.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(QFileInfo::exists(handOver)) << handOver.toStdString();
    ASSERT_EQ(CountRose(display.Grab()), 0);

    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    ASSERT_TRUE(started.Start(program, { handOver }));
    int rose = 0;
    const QImage shot = started.GrabUntil(display, [&](const QImage& picture) {
        rose = CountRose(picture);
        return rose > 1000;
    });
    const bool running = started.Kill();
    const QString kept = ZelkTest::KeepScreenshot(shot, QStringLiteral("byx_old_started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GT(rose, 1000) << "the upper occlusal picture is not shown; see " << kept.toStdString();
    // The cache the start left in the case folder.
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(handOver).dir().filePath(QStringLiteral("Case 1/Bitmap3.tmp"))));
}
