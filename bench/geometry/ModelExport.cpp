// model_export [FOLDER]: the whole-scene STL export of 2 million triangles in four objects, beside
// one fwrite of the same bytes (the I/O floor), each the median of three runs, written into FOLDER
// (the temporary folder by default). Prints the seconds of both and their ratio.
#include "bench/support/BenchShapes.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryJobExport.h"
#include "zelk/geometry/GeometryObject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes a copy, so the sort leaves the caller's order alone. The list must not be empty; for three
// runs index 3 / 2 = 1 is the middle one.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const QString exported = QDir(folder).filePath(QStringLiteral("model_export_bench.stl"));
    const QString floor = QDir(folder).filePath(QStringLiteral("model_export_floor.stl"));

    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // Four sheets of 500,000 triangles make the 2 million; their x0 values are 0, 600, 1200 and
    // 1800, and the object types run from 0x100 to 0x400.
    for (int i = 0; i < 4; ++i) {
        ZelkBench::SheetShape shape;
        shape.x0 = 600.0f * float(i);
        shape.ripple = 2.0f;
        shape.waveX = 0.1f;
        shape.waveY = 0.07f;
        // 2 x 500^2 triangles each.
        ZelkBench::FillSheet(*ZelkBench::AddObject(scene, (i + 1) * 0x100), 500, shape);
    }

    std::vector<double> exportSeconds;
    for (int run = 0; run < 3; ++run) {
        // Each run starts without the file, so none is timed overwriting the last one's output.
        // The removal and the job's setup stay outside the timer.
        QFile::remove(exported);
        Zelk::Geometry::GeometryJobExport job(&scene);
        job.SetParameters(exported.toStdWString(), 0, 0);
        QElapsedTimer timer;
        timer.start();
        job.Run(nullptr, std::wstring());
        // The time is taken before the result is checked, so the check isn't counted.
        exportSeconds.push_back(double(timer.nsecsElapsed()) * 1e-9);
        if (!job.GetResult()) {
            std::fprintf(stderr, "model_export: the export to %s failed\n", qPrintable(exported));
            return 1;
        }
    }

    QFile file(exported);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // The floor writes exactly what the last export run produced, read into memory beforehand so
    // that no reading falls into its timing.
    const QByteArray bytes = file.readAll();
    file.close();
    std::vector<double> floorSeconds;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(floor);
        QElapsedTimer timer;
        timer.start();
        // Opening and closing are timed along with the write, because fclose flushes what stdio
        // still buffers.
        std::FILE* out = std::fopen(QFile::encodeName(floor).constData(), "wb");
        if (!out)
            return 1;
        const bool ok = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out) == std::size_t(bytes.size());
        // fclose comes first in the condition so that the file is closed even after a short write;
        // a failed flush also ends the benchmark.
        if (std::fclose(out) != 0 || !ok)
            return 1;
        floorSeconds.push_back(double(timer.nsecsElapsed()) * 1e-9);
    }
    QFile::remove(exported);
    QFile::remove(floor);

    const double e = Median(exportSeconds);
    const double f = Median(floorSeconds);
    // With 0.6 s against 0.2 s the ratio is 3.00, the export taking three times the plain write; a
    // floor of zero seconds prints 0.00 instead of dividing.
    std::printf("model_export: %lld bytes, export %.3f s, one fwrite %.3f s, ratio %.2f\n",
        static_cast<long long>(bytes.size()), e, f, f > 0.0 ? e / f : 0.0);
    return 0;
}
