#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

struct LabModel;
struct LabPicture;

// Writes chunks of the laboratory model file into an open stream, with the ids and layouts that
// LabModelReader reads, so a file made of them reads back the same. Points go back into the
// laboratory's frame (-90 degrees about Z). The writers write no digest chunk. Progress may be null.
class LabModelWriter {
public:
    // "QVR" and the version byte.
    static bool WriteHeader(std::ostream& out, std::uint8_t version);
    // Chunk 256: the upper- and lower-jaw objects in list order, vertices then faces, zlib level 1.
    static bool SaveCompressedZELKData(
        std::ostream& out, const LabModel& model, int progressBase, Utils::Progress* progress);
    // Chunk 801 and chunk 1400 for the objects chunk 256 writes.
    static bool SaveZELKObjectNameAndColor(std::ostream& out, const LabModel& model);
    static bool SaveZELKObjectState(std::ostream& out, const LabModel& model);
    // One chunk 6100 per picture.
    static bool SaveZELKImageData(std::ostream& out, const std::vector<LabPicture>& pictures,
        int progressBase, Utils::Progress* progress);
    // Chunk 6020 (32 bracket records) and chunk 6022 (axis reversal bytes).
    static bool SaveZELKLabBrackets(std::ostream& out, const LabModel& model, int progressBase,
        int progressStep, Utils::Progress* progress);
    // Chunk 1236: measurement and long-axis points of the 32 teeth.
    static bool SaveZELKTeethPoints(std::ostream& out, const LabModel& model, int progressStep,
        int progressBase, Utils::Progress* progress);
    // Tooth measurements first .. end - 1 as 31-byte records under chunkId (2101, 2103 or 2110 read them).
    static bool SaveZELKToothMeasurements(std::ostream& out, const LabModel& model, std::uint32_t chunkId,
        int first, int end, int progressBase, int progressStep, Utils::Progress* progress);
};

} // namespace Zelk::Geometry
