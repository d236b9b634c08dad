/*
 * Works out how large a mesh block is unpacked and inflates it into a string, a LargeBuffer or the
 * caller's memory. Both Inflate overloads test the sizes with FitsPacked, make the buffer, then
 * hand over to InflateInto, which reports success only for the exact length.
 */
#include "zelk/utils/MeshBlock.h"

#include "zelk/utils/Compression.h"
#include "zelk/utils/LargeBlock.h"

#include <climits>
#include <new>

namespace Zelk::Utils {

namespace {

constexpr std::uint64_t kMaxInflateRatio = 1032;

} // namespace

std::size_t MeshBlock::GetFaceEntrySize(Layout layout)
{
    return layout == Layout::FacesThenVertices14 || layout == Layout::VerticesThenFaces14 ? 14 : 13;
}

std::uint64_t MeshBlock::GetUnpackedSize(Layout layout, std::uint64_t faceCount, std::uint64_t vertexCount)
{
    // Two faces and four vertices take 2 * 14 + 4 * 12 = 76 bytes in a 14-byte layout.
    return GetFaceEntrySize(layout) * faceCount + 12 * vertexCount;
}

bool MeshBlock::FitsPacked(std::size_t packedSize, std::size_t expectedSize)
{
    // The first two limits keep the casts in InflateInto lossless; the last lets 10 packed bytes
    // claim at most 10384.
    return packedSize <= static_cast<std::size_t>(INT_MAX) && expectedSize <= 0xFFFFFFFFu
        && expectedSize <= kMaxInflateRatio * packedSize + 64;
}

bool MeshBlock::InflateInto(char* out, std::size_t expectedSize, const char* packed, std::size_t packedSize)
{
    // InflateInto does not test the sizes itself, so a direct caller needs FitsPacked to hold
    // first.
    unsigned length = static_cast<unsigned>(expectedSize);
    // zlib refuses a null output buffer even for an empty stream.
    char dummy = 0;
    if (!Uncompress(expectedSize ? out : &dummy, &length, packed, static_cast<int>(packedSize)))
        return false;
    return length == expectedSize;
}

bool MeshBlock::Inflate(const char* packed, std::size_t packedSize, std::size_t expectedSize, std::string& unpacked)
{
    if (!FitsPacked(packedSize, expectedSize))
        return false;
    try {
        unpacked.resize(expectedSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return InflateInto(expectedSize ? &unpacked[0] : nullptr, expectedSize, packed, packedSize);
}

bool MeshBlock::Inflate(const char* packed, std::size_t packedSize, std::size_t expectedSize, LargeBuffer& unpacked)
{
    if (!FitsPacked(packedSize, expectedSize) || !unpacked.Resize(expectedSize))
        return false;
    return InflateInto(unpacked.GetData(), expectedSize, packed, packedSize);
}

} // namespace Zelk::Utils
