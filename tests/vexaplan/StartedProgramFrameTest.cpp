#include "EnglishChosen.h"
#include "ModelFileFixtures.h"

#include "support/PrivateDisplay.h"
#include "support/StartedProgram.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool IsCubeColour(QRgb pixel)
{
    return qRed(pixel) > 90 && qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel);
}

int CountCubePixels(const QImage& image)
{
    return ZelkTest::CountPixels(image, IsCubeColour);
}

// The program's log files in its documents folder, one after the other.
QString ReadLogs(const QString& documents)
{
    const QDir logs(documents + QStringLiteral("/Vexaplan/logs"));
    QString text;
    for (const QString& name : logs.entryList(QDir::Files, QDir::Name)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The built program as a user starts it: its own process, its first frames on the X server.
// A study named on the command line must be visible in the view without any input.
TEST(StartedProgramFrameTest, ModelOnTheCommandLineIsDrawnInTheFirstFrames)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString model = dir.FilePath(QStringLiteral("case.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(model, ModelFileFixtures::Cube()));
    const QString config = dir.FilePath(QStringLiteral("config"));
    const QString documents = dir.FilePath(QStringLiteral("documents"));
    ASSERT_TRUE(ModelFileFixtures::WriteEnglishChosen(config));
    ASSERT_EQ(CountCubePixels(display.Grab()), 0);

    ZelkTest::StartedProgram started(dir.Path(), config, display);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), documents);
    ASSERT_TRUE(started.Start(program, { model }));

    // The model is loaded a moment after the window shows; its frame comes with the next paints.
    int cubePixels = 0;
    const QImage shot = started.GrabUntil(display, [&](const QImage& picture) {
        cubePixels = CountCubePixels(picture);
        return cubePixels > 2000;
    });
    const bool running = started.Kill();
    if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
        shot.save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QStringLiteral("started.png"));
    EXPECT_TRUE(running) << "the program ended by itself";
    EXPECT_GT(cubePixels, 2000) << "the cube of the study is not drawn; log:\n"
                                << ReadLogs(documents).toStdString();
}

// A fresh install: the first start makes the analyses folder with the Steiner analysis the build
// put beside the program, so the cephalometry tab has an analysis to start with.
TEST(StartedProgramFrameTest, AFreshInstallHasTheShippedAnalysis)
{
    ZelkTest::PrivateDisplay display;
    ASSERT_FALSE(display.GetName().isEmpty()) << "Xvfb did not start";
    const QString program = ZelkTest::StartedProgram::Built(QStringLiteral("vexaplan"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString documents = dir.FilePath(QStringLiteral("documents"));
    ZelkTest::StartedProgram started(dir.Path(), dir.FilePath(QStringLiteral("config")), display);
    started.Set(QStringLiteral("ZELK_DOCUMENTS_DIR"), documents);
    ASSERT_TRUE(started.Start(program, QStringList()));
    const QString installed = documents + QStringLiteral("/Vexaplan/cephalometry/Steiner.xml");
    const bool present = QTest::qWaitFor([&] { return QFileInfo(installed).size() > 1000; }, 60000);
    started.Kill();
    ASSERT_TRUE(present) << installed.toStdString();
    QFile copy(installed);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().contains("<Cephalometry Name=\"Steiner\""));
}

} // namespace
