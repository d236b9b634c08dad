#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelk::Utils {

class LargeBuffer;

// The zlib-packed mesh blocks of the chunked model files: faces (three u32 corner indices and one or
// two flag bytes) and vertices (x, y, z floats), in one of four orders, without padding. The sizes and
// the guarded inflate are shared by every reader of such blocks.
class MeshBlock {
public:
    enum class Layout {
        FacesThenVertices14, // GEOMETRYOBJECT from version 1, segmentation objects (written)
        FacesThenVertices13, // GEOMETRYOBJECT version 0
        VerticesThenFaces14, // surgery objects
        VerticesThenFaces13, // the oldest object chunk
    };

    static std::size_t GetFaceEntrySize(Layout layout);
    static std::uint64_t GetUnpackedSize(Layout layout, std::uint64_t faceCount, std::uint64_t vertexCount);

    // Inflates exactly expectedSize bytes. The size is checked against what packedSize bytes can
    // inflate to before the buffer is made, so a hostile size allocates nothing.
    static bool Inflate(
        const char* packed, std::size_t packedSize, std::size_t expectedSize, std::string& unpacked);
    static bool Inflate(
        const char* packed, std::size_t packedSize, std::size_t expectedSize, LargeBuffer& unpacked);
    // Whether packedSize bytes can inflate to expectedSize at all (deflate never packs better than
    // about 1032 to 1).
    static bool FitsPacked(std::size_t packedSize, std::size_t expectedSize);
    // Inflates exactly expectedSize bytes into out, which holds at least that many.
    static bool InflateInto(char* out, std::size_t expectedSize, const char* packed, std::size_t packedSize);
};

} // namespace Zelk::Utils
