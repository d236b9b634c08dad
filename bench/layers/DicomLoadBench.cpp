// Loads the DICOM series of a folder into a volume, as the program does, once, and prints
// ONCE<TAB>seconds<TAB>peak RSS bytes<TAB>N slices, files X MB, chk=s1:s2
// The checksum runs over the stored 16-bit patterns (sample - 8000H) of the files in file-name order:
// s1 = sum v, s2 = sum v * (slice * pixels + i + 1), both mod 2^64, so a decode of the same files by
// another tool (dcmdjpeg and the raw pixels) gives the same figures. It assumes an axial series with
// rows along +y and columns along +x, and no rescale.
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>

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
    std::printf("ONCE\t%.3f\t%" PRIu64 "\t%zu slices, files %.1f MB, chk=%" PRIu64 ":%" PRIu64 "\n", seconds, peak,
        depth, megabytes, s1, s2);
    return 0;
}
