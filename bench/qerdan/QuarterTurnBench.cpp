// The image page's quarter turn with its undo step against ImageMagick's `convert -rotate 90` on the
// same 4000 x 3000 BMP, one thread each: `bench-bin/qerdan_quarter_turn_bench`. Ours keeps the
// picture in the history and turns it; ImageMagick reads the file, turns it and writes it. Prints
// both times (best of three), their ratio and the peak memory of each.
#include "programs/older/ImageHistory.h"
#include "programs/older/PictureTransform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 3;

bool Convert(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("convert"), arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

double PeakMegabytes(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    const QString source = QDir(dir.path()).filePath(QStringLiteral("source.bmp"));
    if (!Convert({ "-size", "4000x3000", "plasma:", "-type", "TrueColor", source })) {
        std::fprintf(stderr, "ImageMagick's convert is needed (scripts/install-deps.sh)\n");
        return 1;
    }
    QImage picture(source);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const double before = PeakMegabytes(RUSAGE_SELF);
    double ours = 1e9, theirs = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        Older::ImageHistory history(1);
        QElapsedTimer timer;
        timer.start();
        history.Add(0, picture);
        const QImage turned = Older::PictureTransform::QuarterTurn(picture, true);
        ours = std::min(ours, timer.nsecsElapsed() / 1e9);
        if (turned.size() != QSize(3000, 4000))
            return 1;

        timer.restart();
        if (!Convert({ source, "-rotate", "90", QDir(dir.path()).filePath(QStringLiteral("theirs.bmp")) }))
            return 1;
        theirs = std::min(theirs, timer.nsecsElapsed() / 1e9);
    }
    std::printf("quarter turn of 4000 x 3000, best of %d, one thread\n", kRuns);
    std::printf("ours (history step and turn): %.3f s\n", ours);
    std::printf("convert -rotate 90:           %.3f s\n", theirs);
    std::printf("ratio ours / convert:         %.2f (target 0.5 or less)\n", ours / theirs);
    std::printf("peak memory: ours %.0f MB (%.0f MB before the runs), convert %.0f MB\n", PeakMegabytes(RUSAGE_SELF),
        before, PeakMegabytes(RUSAGE_CHILDREN));
    return 0;
}
