/*
 * Times the MD5 digest and two kinds of motion interpolation. The three digest benchmarks share
 * one block of pseudo-random bytes, hashed from memory, by the system's md5sum, and from a file
 * read in chunks, and each reports bytes per second. The other two step a fraction from 0 towards
 * 1 and turn each intermediate motion into a matrix.
 */
#include "zelk/math/DQuaterion.h"
#include "zelk/math/MD5.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/SQuaterion.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

using namespace Zelk::Math;

namespace {

constexpr int kDataSize = 100 * 1024 * 1024;

const QByteArray& HundredMegabytes()
{
    // Filled on the first call and kept, so callers that fetch it before their loop keep this cost
    // out of the timing. The fixed seed gives the same bytes in every run.
    static const QByteArray data = [] {
        QByteArray bytes(kDataSize, Qt::Uninitialized);
        std::mt19937 rng(42);
        // The size is a multiple of 4, so the last four-byte copy ends exactly at the end of the
        // array.
        for (int i = 0; i < kDataSize; i += 4) {
            const uint32_t v = rng();
            std::memcpy(bytes.data() + i, &v, 4);
        }
        return bytes;
    }();
    return data;
}

void BM_MD5HundredMegabytes(benchmark::State& state)
{
    const QByteArray& data = HundredMegabytes();
    unsigned char digest[16];
    for (auto _ : state) {
        // A new object per iteration, so each digest covers the data once and not what earlier
        // runs fed in.
        MD5 md5;
        md5.Update(data.constData(), unsigned(data.size()));
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kDataSize);
}
BENCHMARK(BM_MD5HundredMegabytes)->Unit(benchmark::kMillisecond);

// The same file through the system's md5sum, process start included, as the yardstick.
void BM_Md5sumHundredMegabyteFile(benchmark::State& state)
{
    const QString md5sum = QStandardPaths::findExecutable("md5sum");
    if (md5sum.isEmpty()) {
        state.SkipWithError("md5sum not found");
        return;
    }
    QTemporaryFile file(QDir::tempPath() + "/md5bench-XXXXXX");
    // The flush matters because md5sum opens the file by name in another process and cannot see
    // bytes still held in this object's buffer.
    if (!file.open() || file.write(HundredMegabytes()) != kDataSize || !file.flush()) {
        state.SkipWithError("cannot write the temporary file");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.start(md5sum, {file.fileName()});
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kDataSize);
}
// The hashing happens in a child process, so wall time is measured; this process's own CPU time
// would leave it out.
BENCHMARK(BM_Md5sumHundredMegabyteFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our digest of the same file read from disk, for a like-for-like comparison with md5sum.
void BM_MD5HundredMegabyteFile(benchmark::State& state)
{
    QTemporaryFile file(QDir::tempPath() + "/md5bench-XXXXXX");
    if (!file.open() || file.write(HundredMegabytes()) != kDataSize || !file.flush()) {
        state.SkipWithError("cannot write the temporary file");
        return;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    unsigned char digest[16];
    for (auto _ : state) {
        QFile in(file.fileName());
        in.open(QIODevice::ReadOnly);
        MD5 md5;
        qint64 n;
        // One chunk is 1 MiB, so the file takes about a hundred reads. The loop ends on 0 at the
        // end of the file.
        while ((n = in.read(chunk.data(), chunk.size())) > 0)
            md5.Update(chunk.constData(), unsigned(n));
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kDataSize);
}
BENCHMARK(BM_MD5HundredMegabyteFile)->Unit(benchmark::kMillisecond);

void BM_SlerpToMatrix(benchmark::State& state)
{
    Matrix from, to;
    from.RotateZ(10);
    to.RotateX(80);
    to.RotateZ(-30);
    SQuaterion a, b, out;
    a.FromMatrix(from);
    b.FromMatrix(to);
    double t = 0.0;
    for (auto _ : state) {
        SQuaterion::Slerp(out, a, b, t);
        Matrix m = out.ToMatrix();
        benchmark::DoNotOptimize(m);
        // t goes back to 0 once it reaches 1, so the average covers the whole path and not a
        // single fraction.
        t = t < 1.0 ? t + 0.001 : 0.0;
    }
}
BENCHMARK(BM_SlerpToMatrix);

void BM_ScrewInterpolation(benchmark::State& state)
{
    DQuaterion motion;
    DQuaterion::FromScrew(motion, 35, 2, VectorD(0, 0.6, 0.8), VectorD(1, 2, 0));
    double f = 0.0;
    for (auto _ : state) {
        // Only the angle and the translation are scaled; axis and point stay as they are. At f =
        // 0.5 the part has half the turn and half the shift about the same line.
        DQuaterion part;
        DQuaterion::FromScrew(part, motion.GetScrewAngle() * f, motion.GetScrewTranslation() * f,
                              motion.GetScrewAxis(), motion.GetScrewPoint());
        Matrix m = part.ToMatrix();
        benchmark::DoNotOptimize(m);
        f = f < 1.0 ? f + 0.001 : 0.0;
    }
}
BENCHMARK(BM_ScrewInterpolation);

} // namespace
