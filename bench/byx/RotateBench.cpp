// The older programs' picture turn against ImageMagick's on a 4000 x 3000 picture, one thread each:
// `bench-bin/byx_rotate_bench [degrees]`. Both read a BMP file, turn it and write a BMP file; the
// turn alone is timed too, ImageMagick's through its library in this process where its headers are
// installed. Prints the times and our time over ImageMagick's.
#include "programs/older/PictureTransform.h"
#include "zelk/math/MathConstants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#ifdef ZELK_BENCH_MAGICK
#include <Magick++.h>
#endif

#include <algorithm>
#include <cmath>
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const double degrees = argc > 1 ? std::atof(argv[1]) : 30.0;
    QTemporaryDir dir;
    const QString source = QDir(dir.path()).filePath(QStringLiteral("source.bmp"));
    if (!Convert({ "-size", "4000x3000", "gradient:red-blue", "-fill", "yellow", "-draw", "rectangle 2600,400 3400,1400",
            "-type", "TrueColor", source })) {
        std::fprintf(stderr, "ImageMagick's convert is needed (scripts/install-deps.sh)\n");
        return 1;
    }
    double ours = 1e9;
    double turnOnly = 1e9;
    double theirs = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage picture(source);
        QImage turned(picture.size(), QImage::Format_ARGB32);
        turned.fill(Qt::green);
        QElapsedTimer turnTimer;
        turnTimer.start();
        Older::PictureTransform::RotateImage(picture, turned, degrees * Zelk::Math::kPi / 180.0, 0.0, 0.0);
        turnOnly = std::min(turnOnly, turnTimer.nsecsElapsed() / 1e9);
        turned.save(QDir(dir.path()).filePath(QStringLiteral("ours.bmp")), "BMP");
        ours = std::min(ours, timer.nsecsElapsed() / 1e9);

        timer.restart();
        if (!Convert({ source, "-background", "lime", "-rotate", QString::number(degrees), "-gravity", "center",
                "-extent", "4000x3000", QDir(dir.path()).filePath(QStringLiteral("theirs.bmp")) }))
            return 1;
        theirs = std::min(theirs, timer.nsecsElapsed() / 1e9);
    }
#ifdef ZELK_BENCH_MAGICK
    // The same turn as the command's (-background lime -rotate, then the middle 4000 x 3000 kept),
    // the picture read beforehand.
    Magick::InitializeMagick(argv[0]);
    Magick::ResourceLimits::thread(1);
    double theirTurn = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        Magick::Image image(source.toStdString());
        QElapsedTimer timer;
        timer.start();
        image.backgroundColor(Magick::Color("lime"));
        image.rotate(degrees);
        image.extent(Magick::Geometry(4000, 3000), Magick::CenterGravity);
        theirTurn = std::min(theirTurn, timer.nsecsElapsed() / 1e9);
    }
#endif
    std::printf("turn by %.1f degrees of 4000 x 3000, best of %d, one thread\n", degrees, kRuns);
    std::printf("ours (read, turn, write): %.3f s (the turn alone %.3f s)\n", ours, turnOnly);
    std::printf("convert -rotate:          %.3f s\n", theirs);
    std::printf("ratio ours / convert:     %.2f (target 1.5 or less)\n", ours / theirs);
#ifdef ZELK_BENCH_MAGICK
    std::printf("ImageMagick's turn alone, in process: %.3f s\n", theirTurn);
    std::printf("ratio of the turns alone, ours / ImageMagick's: %.2f\n", turnOnly / theirTurn);
#endif
    return 0;
}
