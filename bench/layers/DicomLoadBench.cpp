// Loads the DICOM series of a folder into a volume, as the program does, once, and prints
// ONCE<TAB>seconds<TAB>peak RSS bytes<TAB>N slices, files X MB, chk=s1:s2, peak over the volume
// (the process's peak over the volume's samples). Without THREADS the loader and DCMTK take as many
// workers as the CPUs the process may run on. Built with DCMTK, it then decodes the same files with
// DCMTK's library on as many threads (each file
// read, its pixels brought to the native form and kept, as a volume keeps them) and prints
// DCMTK<TAB>seconds<TAB>peak growth bytes<TAB>ratio to it, chk=s1:s2
// The checksum runs over the stored 16-bit patterns (sample - 8000H) of the files in file-name order:
// s1 = sum v, s2 = sum v * (slice * pixels + i + 1), both mod 2^64, so a decode of the same files by
// another tool (dcmdjpeg and the raw pixels) gives the same figures. It assumes an axial series with
// rows along +y and columns along +x, and no rescale.
#include "bench/support/ProcessMemory.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#ifdef ZELK_BENCH_DCMTK
#include <dcmtk/dcmdata/dctk.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#endif

#include <QDir>
#include <QFileInfo>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

long StatusKilobytes(const char* key)
{
    return long(BenchSupport::ReadStatusBytes(key) / 1024);
}

#ifdef ZELK_BENCH_DCMTK
// DCMTK's decode of every file on the given threads; false when one fails. The checksum is the one
// the volume's gives, over the stored patterns in file-name order.
bool DecodeWithDcmtk(const std::vector<std::string>& paths, int threads, std::uint64_t& s1, std::uint64_t& s2)
{
    std::vector<std::vector<std::uint16_t>> slices(paths.size());
    std::atomic<std::size_t> next { 0 };
    std::atomic<bool> failed { false };
    const auto work = [&] {
        for (std::size_t j = next++; j < paths.size(); j = next++) {
            DcmFileFormat file;
            const Uint16* pixels = nullptr;
            unsigned long count = 0;
            if (file.loadFile(paths[j].c_str()).bad()
                || file.getDataset()->chooseRepresentation(EXS_LittleEndianExplicit, nullptr).bad()
                || file.getDataset()->findAndGetUint16Array(DCM_PixelData, pixels, &count).bad() || !pixels) {
                failed = true;
                continue;
            }
            slices[j].assign(pixels, pixels + count);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    s1 = s2 = 0;
    for (std::size_t j = 0; j < slices.size(); ++j)
        for (std::size_t i = 0; i < slices[j].size(); ++i) {
            const std::uint64_t v = slices[j][i];
            s1 += v;
            s2 += v * (j * slices[j].size() + i + 1);
        }
    return !failed;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: dicom_load DIR [THREADS]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 0;
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        return 1;
    double megabytes = 0.0;
    for (const QString& name : names)
        megabytes += double(QFileInfo(QDir(folder).filePath(name)).size()) / 1e6;

    Zelk::Layers::LayerContainer volume;
    Zelk::Layers::LayerContainerDICOMLoader loader;
    loader.SetSourceFolder(QDir(folder).filePath(names.first()).toStdWString(), nullptr);
    loader.SetThreadCount(threads);
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = loader.Execute(&volume);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!loaded) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const std::uint64_t peak = std::uint64_t(usage.ru_maxrss) * 1024;

    // Load order j -> layer: the first file is the last layer unless the z axis was reversed.
    const std::size_t depth = volume.GetLayerCount();
    std::map<std::wstring, std::size_t> layerOfFile;
    const std::vector<std::wstring>& loaded_files = volume.GetFileNames();
    for (std::size_t j = 0; j < loaded_files.size(); ++j)
        layerOfFile[QFileInfo(QString::fromStdWString(loaded_files[j])).fileName().toStdWString()]
            = loader.sliceNormal.z > 0 ? depth - 1 - j : j;
    std::uint64_t s1 = 0, s2 = 0;
    std::uint64_t slice = 0;
    for (const QString& name : names) {
        const auto found = layerOfFile.find(name.toStdWString());
        if (found == layerOfFile.end())
            continue;
        const std::vector<std::uint16_t>& samples = volume.GetLayer(found->second)->GetSamples();
        const std::uint64_t pixels = samples.size();
        for (std::uint64_t i = 0; i < pixels; ++i) {
            const std::uint64_t v = std::uint16_t(samples[i] - 0x8000);
            s1 += v;
            s2 += v * (slice * pixels + i + 1);
        }
        ++slice;
    }
    std::uint64_t volumeBytes = 0;
    for (std::size_t z = 0; z < depth; ++z)
        volumeBytes += 2 * std::uint64_t(volume.GetLayer(z)->GetSamples().size());
    std::printf("ONCE\t%.3f\t%" PRIu64 "\t%zu slices, files %.1f MB, chk=%" PRIu64 ":%" PRIu64
                ", peak over the volume %.2fx\n",
        seconds, peak, depth, megabytes, s1, s2, double(peak) / double(std::max<std::uint64_t>(volumeBytes, 1)));
#ifdef ZELK_BENCH_DCMTK
    std::vector<std::string> paths;
    for (const QString& name : names)
        paths.push_back(QDir(folder).filePath(name).toLocal8Bit().toStdString());
    const int dcmtkThreads = threads > 0 ? threads : int(Zelk::Utils::GetUsableCoreCount());
    DJDecoderRegistration::registerCodecs();
    // A new peak from the memory the volume above holds.
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
    const long before = StatusKilobytes("VmRSS");
    std::uint64_t d1 = 0, d2 = 0;
    const auto dcmtkStart = std::chrono::steady_clock::now();
    const bool decoded = DecodeWithDcmtk(paths, dcmtkThreads, d1, d2);
    const double dcmtkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dcmtkStart).count();
    DJDecoderRegistration::cleanup();
    if (!decoded) {
        std::fprintf(stderr, "DCMTK decode failed\n");
        return 1;
    }
    std::printf("DCMTK\t%.3f\t%" PRIu64 "\t%d threads, ours/DCMTK %.2f, chk=%" PRIu64 ":%" PRIu64 "\n", dcmtkSeconds,
        std::uint64_t(std::max(0L, StatusKilobytes("VmHWM") - before)) * 1024, dcmtkThreads, seconds / dcmtkSeconds,
        d1, d2);
#endif
    return 0;
}
