// Packing a generated 200 MB patient folder at level 9 (what the patient export does) against
// Info-ZIP's `zip -9 -r -q` on the same folder. Run it under taskset to choose the cores; the export
// packs on as many threads as the process may use. The archive sizes are the counters.
#include "programs/older/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>

#include <sched.h>
#include <sys/resource.h>

namespace {

// A binary STL of a wavy arch: 50 bytes a triangle, coordinates on a smooth surface.
QByteArray ModelBytes(int triangles, std::mt19937& random)
{
    // The array starts zeroed at its full size: an 80-byte title, a 4-byte count, then the
    // triangles. With 330000 triangles that is 84 + 16500000 = 16500084 bytes.
    QByteArray data(84 + 50 * triangles, '\0');
    data.replace(0, 20, "generated arch model", 20);
    // The count goes in lowest byte first, as binary STL wants it: 330000 is 0x50910 and is stored
    // as 10 09 05 00.
    for (int i = 0; i < 4; ++i)
        data[80 + i] = static_cast<char>((triangles >> (8 * i)) & 0xFF);
    std::uniform_real_distribution<float> jitter(-0.01f, 0.01f);
    char* at = data.data() + 84;
    for (int t = 0; t < triangles; ++t) {
        float values[12];
        // The triangles run in rows of 1000 over a grid of step 0.05: triangle 2003 gets u = 0.15
        // and v = 0.1.
        const float u = float(t % 1000) * 0.05f;
        const float v = float(t / 1000) * 0.05f;
        values[0] = 0.0f;
        values[1] = std::sin(u);
        values[2] = std::cos(v);
        for (int corner = 0; corner < 3; ++corner) {
            // Corner 1 lies one grid step along u and corner 2 one step along v, so neighbouring
            // triangles meet at the same points but for the jitter.
            const float cu = u + (corner == 1 ? 0.05f : 0.0f);
            const float cv = v + (corner == 2 ? 0.05f : 0.0f);
            values[3 + corner * 3] = 40.0f * std::cos(cu * 0.1f) + jitter(random);
            values[4 + corner * 3] = 30.0f * std::sin(cu * 0.1f) + jitter(random);
            values[5 + corner * 3] = 5.0f * std::sin(cv) + jitter(random);
        }
        std::memcpy(at, values, sizeof values);
        // The twelve floats fill 48 bytes; the last two of each record, the attribute count, keep
        // their zeros.
        at += 50;
    }
    return data;
}

// An uncompressed picture: smooth shades with sensor noise in the low bits.
QByteArray PictureBytes(int width, int height, std::mt19937& random)
{
    QByteArray data(54 + width * height * 3, '\0');
    data.replace(0, 2, "BM", 2);
    char* at = data.data() + 54;
    // The shade rises by one every 8 pixels and the noise adds 0 to 7: x = 100, y = 10, c = 1
    // gives 120 / 8 = 15, so a byte from 15 to 22. Sums past 255 wrap.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                *at++ = static_cast<char>(((x + y * (c + 1)) / 8 + (random() & 7)) & 0xFF);
    return data;
}

// A photograph already packed by its camera: noise that deflate cannot shrink.
QByteArray PhotoBytes(int size, std::mt19937& random)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>(random() & 0xFF);
    return data;
}

// The folder on disk that both benchmarks pack. It is deleted with the object, and an empty error
// means that no write reported a failure.
struct PatientFolder {
    QTemporaryDir dir;
    QString base;
    qint64 bytes = 0;
    QString error;

    bool Write(const QString& name, const QByteArray& data)
    {
        const QString path = QDir(base).filePath(QStringLiteral("data/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return false;
        bytes += data.size();
        return true;
    }

    PatientFolder()
    {
        base = dir.path();
        // The seed is fixed and one generator is handed through all the calls, so the content
        // repeats from run to run but depends on their order: moving a file in the list changes
        // the random files after it.
        std::mt19937 random(118);
        bool ok = Write(QStringLiteral("Radio.ini"), "[Radio00001]\nData=03/04/2020\nOggetto=STL\n");
        // Each record holds about 52.4 million bytes: two models of 16.5 million, four pictures of
        // 2.4 million and four photographs of 2.5 million. Four records make the 200 MB. The first
        // failed write ends all the loops.
        for (int record = 1; record <= 4 && ok; ++record) {
            const QString folder = QStringLiteral("Radio%1/").arg(record, 5, 10, QLatin1Char('0'));
            ok = Write(folder + QStringLiteral("upper.stl"), ModelBytes(330000, random))
                && Write(folder + QStringLiteral("lower.stl"), ModelBytes(330000, random))
                && Write(folder + QStringLiteral("Casi.ini"), "[Brylan00001]\nNome=Case\n");
            for (int picture = 0; picture < 4 && ok; ++picture)
                ok = Write(folder + QStringLiteral("picture%1.bmp").arg(picture), PictureBytes(1024, 768, random));
            for (int photo = 0; photo < 4 && ok; ++photo)
                ok = Write(folder + QStringLiteral("photo%1.jpg").arg(photo), PhotoBytes(2500000, random));
            for (int project = 1; project <= 3 && ok; ++project) {
                QByteArray keys;
                for (int k = 0; k < 2000; ++k)
                    keys += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k * 0.37, 'f', 6) + "\n";
                ok = Write(folder + QStringLiteral("Brylan%1/Progetto.ini").arg(project, 5, 10, QLatin1Char('0')), keys);
            }
        }
        if (!ok)
            error = QStringLiteral("cannot write the patient folder");
    }
};

// Built at the first call, which both benchmarks make before their timed loops, so writing the
// files is never timed.
PatientFolder& Folder()
{
    static PatientFolder folder;
    return folder;
}

// Counts the cores in the calling thread's mask, which taskset narrows: with -c 0-3 on a 16-core
// machine this gives 4.
int UsableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return 1;
    return CPU_COUNT(&allowed);
}

// User and system seconds of this process's threads (self) or of its ended children.
double CpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Archives go beside data/, not into it, so packing never takes in an earlier archive.
QString ArchivePath(const char* name) { return QDir(Folder().base).filePath(QString::fromLatin1(name)); }

void BM_ZipArchiveFolderLevel9(benchmark::State& state)
{
    if (!Folder().error.isEmpty()) {
        state.SkipWithError(Folder().error.toLocal8Bit().constData());
        return;
    }
    const QString archive = ArchivePath("ours.zip");
    Older::ZipArchive::PackOptions options;
    options.level = 9;
    options.threads = UsableCores();
    options.comment = QStringLiteral("tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990");
    // Read after Folder() has been built, or this benchmark could be charged for generating the
    // files.
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        QString error;
        if (!Older::ZipArchive::CreateFromFolder(archive, Folder().base, QStringLiteral("data"), error, options))
            state.SkipWithError(error.toLocal8Bit().constData());
    }
    state.counters["folder_MB"] = Folder().bytes / 1048576.0;
    state.counters["archive_MB"] = QFileInfo(archive).size() / 1048576.0;
    state.counters["threads"] = options.threads;
    // Every packing thread's time: on a busy machine the fair comparison with zip's own.
    state.counters["cpu_s_per_run"] = (CpuSeconds(RUSAGE_SELF) - cpuBefore) / double(state.iterations());
}
// Wall time, because the packing is spread over threads and the default CPU figure covers the main
// thread alone.
BENCHMARK(BM_ZipArchiveFolderLevel9)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_InfoZipLevel9(benchmark::State& state)
{
    if (!Folder().error.isEmpty()) {
        state.SkipWithError(Folder().error.toLocal8Bit().constData());
        return;
    }
    const QString archive = ArchivePath("info.zip");
    const double cpuBefore = CpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        // zip adds to an archive that already exists, so each round must begin without one.
        QFile::remove(archive);
        QProcess zip;
        zip.setWorkingDirectory(Folder().base);
        zip.start(QStringLiteral("zip"), { QStringLiteral("-9"), QStringLiteral("-r"), QStringLiteral("-q"), archive, QStringLiteral("data") });
        // -1 lifts the 30-second limit of waitForFinished. The wait also collects the child,
        // without which RUSAGE_CHILDREN would not count its time.
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            state.SkipWithError("Info-ZIP's zip is needed (scripts/install-deps.sh)");
    }
    state.counters["archive_MB"] = QFileInfo(archive).size() / 1048576.0;
    state.counters["cpu_s_per_run"] = (CpuSeconds(RUSAGE_CHILDREN) - cpuBefore) / double(state.iterations());
}
BENCHMARK(BM_InfoZipLevel9)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
