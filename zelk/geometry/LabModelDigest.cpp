/*
 * Recomputes the MD5 digest of a laboratory model file and picks up the digest stored in it,
 * leaving the comparison to the caller. The handler in Compute looks up each chunk id in kLayouts
 * and feeds the record fields to the hash in file order; an id missing from the table does not
 * influence the result.
 */
#include "zelk/geometry/LabModelDigest.h"

#include "zelk/math/MD5.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkReader.h"

#include <cstdint>
#include <cstring>

namespace Zelk::Geometry {

namespace {

// Field kinds of a digest-fed record: a byte, or a float fed through UpdateFloat. 4-byte integers are
// fed as four bytes.
struct RecordLayout {
    std::uint32_t id;
    std::size_t size;
    unsigned leadingBytes;
    unsigned floats;
    bool single; // the payload is exactly one record
};

// In each row size equals leadingBytes + 4 * floats, as in 2 + 4 * 21 = 86. A row that broke this
// would put the record loop out of step.
const RecordLayout kLayouts[] = {
    { 770, 86, 2, 21, false },
    { 1000, 85, 1, 21, false },
    { 1100, 3, 3, 0, false },
    { 1400, 6, 6, 0, false },
    { 1410, 5, 5, 0, false },
    { 2000, 36, 0, 9, true },
};

const RecordLayout* FindLayout(std::uint32_t id)
{
    for (const RecordLayout& layout : kLayouts)
        if (layout.id == id)
            return &layout;
    return nullptr;
}

} // namespace

bool LabModelDigest::Compute(
    const char* data, std::size_t size, unsigned char computed[16], unsigned char stored[16])
{
    using Utils::ChunkReader;
    std::memset(stored, 0, 16);
    Math::MD5 md5;
    const auto handler = [&](std::uint32_t id, Utils::ChunkInput& in) {
        if (id == 10000) {
            if (in.GetSize() != 16 || !in.ReadBytes(stored, 16))
                return ChunkReader::ChunkResult::Failed;
            return ChunkReader::ChunkResult::Read;
        }
        const RecordLayout* layout = FindLayout(id);
        if (!layout)
            return ChunkReader::ChunkResult::Skip;
        const std::size_t payload = in.GetSize();
        // An empty payload passes and still feeds its id and length to the hash. For chunk 2000,
        // 72 bytes divide evenly by 36 but are refused as two records.
        if (payload % layout->size != 0 || (layout->single && payload != 0 && payload != layout->size))
            return ChunkReader::ChunkResult::Failed;
        md5.UpdateInt(static_cast<int>(id));
        md5.UpdateInt(static_cast<int>(payload));
        while (in.GetRemaining() >= layout->size) {
            for (unsigned i = 0; i < layout->leadingBytes; ++i) {
                std::uint8_t byte = 0;
                // The result can be ignored here, since the loop condition has made sure that a
                // whole record remains.
                in.ReadU8(byte);
                md5.UpdateByte(byte);
            }
            for (unsigned i = 0; i < layout->floats; ++i) {
                float value = 0.0f;
                in.ReadFloat(value);
                md5.UpdateFloat(value);
            }
        }
        return ChunkReader::ChunkResult::Read;
    };
    const bool read = size >= 4 && ChunkReader::ReadChunks(data, size, 4, handler);
    md5.Finalize(computed);
    return read;
}

} // namespace Zelk::Geometry
