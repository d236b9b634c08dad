// Each file of the series decoded on worker threads straight into its slices, with the study's texts
// taken from the first.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoaderSampleTable.h"
#include "zelk/layers/LayerContainerDICOMLoaderSliceClaims.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Zelk::Layers {

namespace {

std::string DecodingReason(const char* text) { return QCoreApplication::translate("DicomLoader", text).toStdString(); }

} // namespace

// Workers take files from a shared counter while the calling thread waits and reports progress. On
// false the failure is recorded through Fail and the layers may be partly filled.
bool LayerContainerDICOMLoader::DecodeFiles(LayerContainer* volume, std::vector<SeriesFile>& files,
    const std::vector<Layer*>& layers, SliceClaims* claims)
{
    const std::size_t total = files.size();
    int threads = m_threadCount > 0 ? m_threadCount : int(Utils::GetUsableCoreCount());
    // More workers than files would find nothing to take.
    threads = int(std::min<std::size_t>(std::size_t(threads), total));
    // One slot per file, written only by the worker that took that file, so neither list needs the
    // mutex; this thread reads them after the join.
    std::vector<std::vector<std::string>> logs(total);
    std::vector<std::string> reasons(total);
    std::atomic<std::size_t> next { 0 };
    // The lowest index of a file that failed; total means none did.
    std::atomic<std::size_t> firstFailure { total };
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t done = 0;
    int running = threads;

    // Each file is decoded straight into its slices once the order is fixed; its reader is freed
    // before the next file, so memory stays near the volume's size.
    auto work = [&]() {
        SampleTable table;
        for (;;) {
            const std::size_t j = next++;
            // Indices are handed out in rising order, so every file before a failed one is already
            // taken and still gets finished. The failure reported is therefore the first in file
            // order, whatever the timing: if file 7 fails while file 3 is being decoded and 3
            // fails too, 3 is named.
            if (j >= total || j > firstFailure.load())
                break;
            SetDicomLogBuffer(&logs[j]);
            DicomLoader reader;
            bool ok = reader.LoadFile(files[j].path, false);
            if (!ok) {
                DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file (2)", files[j].path.c_str());
                reasons[j] = reader.failure.empty() ? DecodingReason("its pixels could not be read") : reader.failure;
            }
            // Only the worker holding file 0 touches the volume's texts, so they need no lock.
            if (ok && j == 0)
                FillStudyInformation(volume, reader);
            if (ok)
                ok = CopyFramesToLayers(reader, layers, files[j].path, files[j].slices, claims, table, reasons[j]);
            SetDicomLogBuffer(nullptr);
            if (!ok) {
                std::size_t current = firstFailure.load();
                // Lowers firstFailure to j unless a smaller index is there already; a failed
                // exchange reloads current, and the loop compares again.
                while (j < current && !firstFailure.compare_exchange_weak(current, j)) {
                }
            }
            // Failed files count as done too, so the progress moves on for them as well.
            std::lock_guard<std::mutex> lock(mutex);
            ++done;
            changed.notify_one();
        }
        // Changed under the mutex, so the waiting thread cannot check running, miss this notice
        // and then sleep for good.
        std::lock_guard<std::mutex> lock(mutex);
        --running;
        changed.notify_one();
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    // This thread alone drives the progress runner.
    std::size_t reported = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            changed.wait(lock);
            // One wake may stand for several finished files, so steps are made until reported
            // catches up with done.
            for (; reported < done; ++reported)
                if (progress)
                    progress->Step();
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    const std::size_t failure = firstFailure.load();
    // Logs come out in file order and stop after the first failed file, as if the files had been
    // read one by one. Without a failure, failure equals total and all are written.
    for (std::size_t j = 0; j < total && j <= failure; ++j)
        FlushDicomLog(logs[j]);
    if (failure < total) {
        Fail(files[failure].path, reasons[failure]);
        return false;
    }
    // Names are added only once every file has decoded, in the order of files rather than the
    // order in which workers finished.
    for (const SeriesFile& file : files)
        volume->AddFileName(file.path);
    return true;
}

void LayerContainerDICOMLoader::FillStudyInformation(LayerContainer* volume, const DicomLoader& reader) const
{
    // A text of any other length gives an empty string, leaving that field empty. A size of 8
    // passes eight characters and any other size six, so the pattern must have as many %c: 142530
    // with the time pattern becomes 14:25:30.
    auto format = [](const std::string& text, std::size_t size, const char* pattern) {
        if (text.size() != size)
            return std::string();
        char out[32];
        if (size == 8)
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7]);
        else
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5]);
        return std::string(out);
    };
    // Only texts still empty are filled; what the volume already holds stays.
    if (volume->GetFirstName().empty())
        volume->SetFirstName(reader.GetNameBeforeComma());
    if (volume->GetLastName().empty())
        volume->SetLastName(reader.GetNameAfterComma());
    if (volume->GetBirthDate().empty())
        volume->SetBirthDate(format(reader.patientBirthDate, 8, "%c%c%c%c.%c%c.%c%c"));
    if (volume->scanTexts[0].empty())
        volume->scanTexts[0] = format(reader.studyDate, 8, "%c%c%c%c.%c%c.%c%c");
    if (volume->scanTexts[1].empty())
        volume->scanTexts[1] = format(reader.studyTime, 6, "%c%c:%c%c:%c%c");
    if (volume->scanTexts[2].empty())
        volume->scanTexts[2] = reader.imageAreaDoseProduct;
}

// Gives true when at least one frame was written. Runs on several workers at once, each with its
// own reader and sampleTable. Without claims the layers must already have their samples allocated,
// as the copy writes straight into them.
bool LayerContainerDICOMLoader::CopyFramesToLayers(const DicomLoader& reader, const std::vector<Layer*>& layers,
    const std::wstring& filePath, const std::vector<int>& slices, SliceClaims* claims, SampleTable& sampleTable,
    std::string& reason) const
{
    if (reader.bitsStored < 1 || reader.bitsStored > 16) {
        DicomLog("LayerContainerDICOMLoader::Execute Unknown bits format (%d) in %ls", int(reader.bitsStored),
            filePath.c_str());
        reason = std::to_string(reader.bitsStored) + " bits stored are not read";
        return false;
    }
    const int stored = reader.bitsStored;
    const int allocated = reader.bitsAllocated == 8 ? 8 : 16;
    // Moves the stored bits down to bit 0: 12 bits stored with high bit 15 give a shift of 4, with
    // high bit 11 none. A high bit that cannot hold the stored bits or lies outside the word gives
    // 0.
    const int shift = reader.highBit + 1 >= stored && reader.highBit < allocated ? reader.highBit + 1 - stored : 0;
    // 12 bits stored give 0xFFF; 16 is handled apart.
    const std::uint32_t mask = stored >= 16 ? 0xFFFFu : (1u << stored) - 1u;
    const bool isSigned = reader.pixelRepresentation == 1;

    const int sliceAxis = m_axes[2];
    const std::int64_t width = volumeDimensions[0];
    const SliceMapping map = MapSlices();
    const std::int64_t layerBase = map.layerBase, offsetBase = map.offsetBase;
    const std::int64_t* layerStep = map.layerStep;
    const std::int64_t* offsetStep = map.offsetStep;
    const std::size_t pixels = std::size_t(reader.rows) * reader.columns;
    bool written = false;
    for (std::size_t k = 0; k < reader.frames.size(); ++k) {
        // A frame with no entry in slices gets an index one past the last slice, so the check
        // below turns it away.
        const std::int64_t slice = k < slices.size() ? slices[k] : std::int64_t(volumeDimensions[sliceAxis]);
        const std::vector<std::uint16_t>& frame = reader.frames[k].samples;
        if (slice < 0)
            continue; // left out of the stack
        // The copy loops check no bounds and rely on this test. A frame that fails it is skipped,
        // and the file still succeeds if another of its frames is written.
        if (frame.size() != pixels || reader.rows != rows || reader.columns != columns
            || slice >= volumeDimensions[sliceAxis]) {
            DicomLog("LayerContainerDICOMLoader::Execute Error inside file %ls", filePath.c_str());
            reason = "its frame " + std::to_string(k + 1) + " does not fit the series' slices";
            continue;
        }
        Layer* own = nullptr;
        std::size_t ownIndex = 0;
        if (claims) {
            // The slice is made by whichever worker reaches it first, and only once.
            ownIndex = std::size_t(layerBase + layerStep[2] * slice);
            bool made = true;
            // Other workers that reach the same slice wait here until it has been allocated.
            std::call_once(claims->made[ownIndex], [&] {
                made = layers[ownIndex]->Allocate(std::uint32_t(width), std::uint32_t(volumeDimensions[1]), 16);
            });
            // made is local and stays true in a worker that did not run the allocation itself; the
            // sample count shows it that another worker's attempt failed.
            if (!made || layers[ownIndex]->GetSampleCount() == 0) {
                DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
                reason = NoMemory(std::uint64_t(width) * std::uint64_t(volumeDimensions[1]) * layers.size());
                return false;
            }
            own = layers[ownIndex];
        }
        // Each frame by its own rescale, as the same slice given as a file would be.
        const DicomLoader::Rescale rescale = reader.GetFrameRescale(k);
        // The size is compared without its sign, so a slope of -1 is kept while 0.00005 becomes 1.
        const double slope = std::fabs(rescale.slope) < kNoSlope ? 1.0 : double(rescale.slope);
        // Shift, mask, sign and rescale are all in the table, which leaves one lookup per pixel in
        // the loops below.
        const std::uint16_t* table = sampleTable.For(slope, rescale.intercept, shift, mask, isSigned);
        for (std::int64_t r = 0; r < rows; ++r) {
            std::int64_t layer = layerBase + layerStep[2] * slice + layerStep[1] * r;
            // With a width of 512, rows running along -x and columns along +y, offsetBase is 511;
            // row 3 starts at 511 + 1536 = 2047 and runs down to 1536.
            std::int64_t offset = offsetBase + offsetStep[2] * slice + offsetStep[1] * r;
            const std::uint16_t* source = frame.data() + r * columns;
            // The image row stays within one layer, so its samples are fetched once and the target
            // moves by 1 or by width, in either direction.
            if (layerStep[0] == 0) {
                std::uint16_t* target = layers[std::size_t(layer)]->GetSamples().data() + offset;
                const std::int64_t step = offsetStep[0];
                for (std::int64_t c = 0; c < columns; ++c)
                    target[c * step] = table[source[c]];
            } else {
                // Here the image row runs along z: each sample goes to another layer, at the same
                // offset in it.
                for (std::int64_t c = 0; c < columns; ++c) {
                    layers[std::size_t(layer)]->GetSamples()[std::size_t(offset)] = table[source[c]];
                    layer += layerStep[0];
                    offset += offsetStep[0];
                }
            }
        }
        // fetch_add gives the count before this write, so only the first write to a slice updates
        // its range.
        if (own && claims->writes[ownIndex].fetch_add(1) == 0)
            own->UpdateRange();
        written = true;
    }
    // With frames present, the reason set for a frame that did not fit is kept.
    if (!written && reader.frames.empty()) {
        DicomLog("LayerContainerDICOMLoader::Execute No image in %ls", filePath.c_str());
        reason = "it holds no image";
    }
    return written;
}

} // namespace Zelk::Layers
