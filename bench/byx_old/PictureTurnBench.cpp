// A 4000 x 3000 case picture read from a BMP file, turned by 7.3 degrees with the nearest-pixel rule
// and written as a BMP file, against ImageMagick's `convert in.bmp -filter point +distort SRT 7.3
// out.bmp` on one thread. Peak memory: ours is the process's, ImageMagick's its own.
#include "programs/Byx_old/model/Bitmap2D.h"
#include "programs/Byx_old/model/Surface.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr double kDegrees = 7.3;

bool Convert(const QStringList& arguments)
{
    QProcess process;
    // Starting from the system's environment keeps PATH, by which convert is found; the two limits
    // hold it to one thread.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("convert"), arguments);
    // waitForFinished is false if convert could not start, and after a crash the exit code means
    // nothing, so all three are asked.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct Source {
    QTemporaryDir dir;
    QString path;
    bool ok = false;
    Source()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("in.bmp"));
        // BMP3: fixes the version 3 BMP header whatever the file name says, and TrueColor keeps a
        // palette out.
        ok = Convert({ "-size", "4000x3000", "gradient:red-blue", "-fill", "yellow", "-draw", "rectangle 2600,400 3400,1400",
            "-type", "TrueColor", "BMP3:" + path });
    }
};

// Drawn once, at the first call and before either timed loop.
Source& Picture()
{
    static Source source;
    return source;
}

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200. It is a high-water mark: for
// RUSAGE_CHILDREN that of the largest single child, not a sum.
double PeakMegabytes(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_LoadTurnSave(benchmark::State& state)
{
    if (!Picture().ok) {
        state.SkipWithError("ImageMagick's convert is needed (scripts/install-deps.sh)");
        return;
    }
    // 1440 twips an inch over 15 makes 96 pixels an inch.
    ByxOld::SetTwipsPerPixel(15.0);
    const QString out = QDir(Picture().dir.path()).filePath(QStringLiteral("Bitmap1.tmp"));
    for (auto _ : state) {
        // A new figure each round, so a turn never starts from a turned picture.
        ByxOld::Bitmap2D figure;
        figure.SetNomeFile(Picture().path);
        figure.RotazioneImmagine(kDegrees);
        if (!figure.SalvaBitmapCopia(out))
            state.SkipWithError("cannot write the turned copy");
    }
    state.counters["peak_MB"] = PeakMegabytes(RUSAGE_SELF);
}
BENCHMARK(BM_LoadTurnSave)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ImageMagickPointDistort(benchmark::State& state)
{
    if (!Picture().ok) {
        state.SkipWithError("ImageMagick's convert is needed (scripts/install-deps.sh)");
        return;
    }
    const QString out = QDir(Picture().dir.path()).filePath(QStringLiteral("out.bmp"));
    for (auto _ : state)
        if (!Convert({ Picture().path, "-filter", "point", "+distort", "SRT", QString::number(kDegrees), out }))
            state.SkipWithError("convert failed");
    state.counters["peak_MB"] = PeakMegabytes(RUSAGE_CHILDREN);
}
// convert works in a child process, so this process's CPU time would show almost nothing of it.
BENCHMARK(BM_ImageMagickPointDistort)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
