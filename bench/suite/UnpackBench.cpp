// Unpacking a 500 MB update package of 2000 files (made by Info-ZIP's zip, entries checked for names
// that leave the folder, links and CRC, unpacked into a side folder and moved into place) against
// Info-ZIP's `unzip -o -q`, on one and on two cores. Each run unpacks into an empty folder after a
// sync, from an archive in the page cache. Peak memory: ours is the process's rise during the
// unpacking, unzip's its own as GNU time reports it.
#include "programs/older/ZipArchive.h"
#include "bench/support/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kFiles = 2000;
constexpr int kFileBytes = 250 * 1024; // 2000 x 250 kB = 500 MB

// Program-like content: runs of words, numbers and noise, which deflate to about a third.
QByteArray FileContent(std::mt19937& random)
{
    static const char* const words[] = { "tooth ", "arch ", "bracket ", "wire ", "0x00000000 ", "mov eax, ", "call ", "ret\n" };
    QByteArray data;
    data.reserve(kFileBytes);
    while (data.size() < kFileBytes) {
        const unsigned kind = random() % 4;
        if (kind == 0) {
            for (int i = 0; i < 16; ++i)
                data.append(static_cast<char>(random() & 0xFF));
        } else {
            data.append(words[random() % 8]);
            data.append(QByteArray::number(static_cast<int>(random() % 4096)));
        }
    }
    data.resize(kFileBytes);
    return data;
}

struct Package {
    QTemporaryDir dir;
    QString archive;
    QString error;
    Package()
    {
        const QString source = QDir(dir.path()).filePath(QStringLiteral("source"));
        std::mt19937 random(140);
        for (int i = 0; i < kFiles; ++i) {
            const QString folder = QStringLiteral("%1/part%2").arg(source).arg(i / 100, 2, 10, QLatin1Char('0'));
            QDir().mkpath(folder);
            QFile file(QStringLiteral("%1/file%2.bin").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(FileContent(random)) != kFileBytes) {
                error = QStringLiteral("cannot write the package's files");
                return;
            }
        }
        archive = QDir(dir.path()).filePath(QStringLiteral("package.zip"));
        QProcess zip;
        zip.setWorkingDirectory(source);
        zip.start(QStringLiteral("zip"), { QStringLiteral("-q"), QStringLiteral("-r"), archive, QStringLiteral(".") });
        if (!zip.waitForFinished(-1) || zip.exitCode() != 0)
            error = QStringLiteral("Info-ZIP's zip is needed (scripts/install-deps.sh)");
        QDir(source).removeRecursively();
    }
};

Package& ThePackage()
{
    static Package package;
    return package;
}

// The cores the program was started on; the benchmarks take some of them in turn.
const cpu_set_t& StartCores()
{
    static const cpu_set_t cores = [] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        return allowed;
    }();
    return cores;
}

// The last `count` of the start cores; children inherit them.
bool UseCores(int count)
{
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    int taken = 0;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && taken < count; --cpu)
        if (CPU_ISSET(cpu, &StartCores())) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return taken == count && sched_setaffinity(0, sizeof chosen, &chosen) == 0;
}

void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A fresh, empty target folder, with the writes of the run before on the disk.
QString FreshTarget()
{
    const QString target = QDir(ThePackage().dir.path()).filePath(QStringLiteral("target"));
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    sync();
    return target;
}

bool Ready(benchmark::State& state)
{
    if (!ThePackage().error.isEmpty()) {
        state.SkipWithError(ThePackage().error.toLocal8Bit().constData());
        return false;
    }
    if (!UseCores(static_cast<int>(state.range(0)))) {
        state.SkipWithError("not enough cores to choose from");
        return false;
    }
    return true;
}

void BM_ZipArchiveExtract(benchmark::State& state)
{
    if (!Ready(state))
        return;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = FreshTarget();
        ResetPeakMemory();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        state.ResumeTiming();
        QStringList written;
        QString error;
        if (!Older::ZipArchive::Extract(ThePackage().archive, target, written, error) || written.size() != kFiles)
            state.SkipWithError(error.toLocal8Bit().constData());
        state.PauseTiming();
        peak = std::max(peak, (BenchSupport::ReadStatusBytes("VmHWM") - before) / 1048576.0);
        state.ResumeTiming();
    }
    state.counters["archive_MB"] = QFileInfo(ThePackage().archive).size() / 1048576.0;
    state.counters["peak_MB_above_start"] = peak;
    state.counters["process_peak_MB"] = BenchSupport::ReadStatusBytes("VmHWM") / 1048576.0;
}
BENCHMARK(BM_ZipArchiveExtract)->ArgName("cores")->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_InfoZipUnzip(benchmark::State& state)
{
    if (!Ready(state))
        return;
    double peak = 0;
    const QByteArray archive = QFile::encodeName(ThePackage().archive);
    const QByteArray report = QFile::encodeName(QDir(ThePackage().dir.path()).filePath(QStringLiteral("unzip-peak.txt")));
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray target = QFile::encodeName(FreshTarget());
        state.ResumeTiming();
        // GNU time forks unzip from its own small image, so the peak it reports is unzip's; a program
        // started straight from this one would carry this one's peak over its exec.
        const char* arguments[] = { "/usr/bin/time", "-f", "%M", "-o", report.constData(), "unzip", "-o", "-q", archive.constData(), "-d",
            target.constData(), nullptr };
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, "/usr/bin/time", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0
            || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("unzip under /usr/bin/time failed (scripts/install-deps.sh)");
        state.PauseTiming();
        QFile kilobytes(QString::fromLocal8Bit(report));
        if (kilobytes.open(QIODevice::ReadOnly))
            peak = std::max(peak, kilobytes.readAll().trimmed().toDouble() / 1024.0);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_InfoZipUnzip)->ArgName("cores")->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    StartCores();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
