// Writing the CD image of a case with 100 MB of DICOM files and a small program folder, with the
// installed image tool: seconds and MB/s, median of three runs. Run by hand: bench-bin/vexaplan_cd_image_bench
#include "mainwindow/MainWindowThreadCreateCDContainer.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFiles = 100;
constexpr qint64 kFileBytes = 1024 * 1024;

bool WriteFile(const QString& path, qint64 bytes, int seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(64 * 1024, '\0');
    // The seed shifts the pattern, so files with different seeds from 0 to 99 differ: seed 1
    // starts 7, 38, 69.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 31 + seed * 7) & 0xFF);
    // Only whole blocks are written, so a size that is no multiple of 64 KiB is rounded up. The
    // sizes used here fit exactly: 1 MiB is 16 blocks and 4 MiB is 64.
    for (qint64 written = 0; written < bytes; written += block.size())
        if (file.write(block) != block.size())
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    if (Vexa::MainWindowThreadCreateCDContainer::FindImageTool().isEmpty()) {
        std::fprintf(stderr, "no image tool: run scripts/install-deps.sh\n");
        return 1;
    }
    QTemporaryDir scratch;
    const QString program = scratch.filePath(QStringLiteral("program/vexaplan"));
    QDir().mkpath(scratch.filePath(QStringLiteral("program")));
    QDir().mkpath(scratch.filePath(QStringLiteral("dicoms")));
    if (!WriteFile(program, 4 * kFileBytes, 1))
        return 1;
    Zelk::Studies::Study study(true);
    for (int i = 0; i < kFiles; ++i) {
        // The number is padded to four digits, giving IM0000 to IM0099.
        const QString path = scratch.filePath(QStringLiteral("dicoms/IM%1").arg(i, 4, 10, QLatin1Char('0')));
        if (!WriteFile(path, kFileBytes, i))
            return 1;
        study.GetLayerContainer().AddFileName(path.toStdWString());
    }
    // 100 files of 1 MiB and the 4 MiB program make 104.
    const double megabytes = double(kFiles * kFileBytes + 4 * kFileBytes) / (1024.0 * 1024.0);
    std::vector<double> seconds;
    for (int run = 0; run < 3; ++run) {
        // The trailing slash matters, as the folder names below are appended directly.
        const QString root = scratch.filePath(QStringLiteral("image%1/").arg(run));
        QDir().mkpath(root + QStringLiteral("study"));
        // Each run has its own worker, folder and image name, so nothing is left over from the run
        // before.
        Vexa::MainWindowThreadCreateCDContainer worker(nullptr, &study);
        worker.SetProgramFile(program);
        worker.SetPaths(root.toStdWString(), (root + QStringLiteral("software/")).toStdWString(),
            (root + QStringLiteral("dicoms/")).toStdWString(),
            scratch.filePath(QStringLiteral("case%1.iso").arg(run)).toStdWString());
        QElapsedTimer timer;
        timer.start();
        worker.start();
        // Waiting for the thread to end puts its whole run, start included, inside the measured
        // time.
        worker.wait();
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        if (!worker.HasSucceeded()) {
            std::fprintf(stderr, "image not written: %s\n", worker.GetError().toLocal8Bit().constData());
            return 1;
        }
        // Cleared after the time is taken, so deleting is not measured and the scratch folder
        // holds one run's output at a time.
        QDir(root).removeRecursively();
        QFile::remove(scratch.filePath(QStringLiteral("case%1.iso").arg(run)));
    }
    // Once sorted, index 1 is the median of three: 2.4, 2.0 and 2.1 give 2.1. The index is tied to
    // the number of runs.
    std::sort(seconds.begin(), seconds.end());
    std::printf("CD image of %.0f MB (copy and %s): median %.2f s, %.1f MB/s\n", megabytes,
        Vexa::MainWindowThreadCreateCDContainer::FindImageTool().toLocal8Bit().constData(), seconds[1],
        megabytes / seconds[1]);
    return 0;
}
