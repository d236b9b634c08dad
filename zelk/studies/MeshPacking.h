#pragma once

#include "zelk/utils/MeshBlock.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zelk::Geometry {
class Renderable;
}

namespace Zelk::Studies {

// Packs and unpacks the object chunks' mesh blocks to and from the scene's renderables; the layouts,
// sizes and the guarded inflate are the shared mesh block's.
class MeshPacking : public Utils::MeshBlock {
public:
    // The written layout (14-byte faces, then vertices) of the renderable's arrays.
    static void PackMesh(const Geometry::Renderable& mesh, std::string& unpacked);
    // A 14-byte layout (the written one by default) deflated as Deflate does it, the same bytes,
    // without the unpacked bytes ever being held whole: they are made and deflated a cache-sized
    // block at a time. False when memory or compression fails, or for a 13-byte layout. packAhead:
    // a large mesh's blocks are made on a helper thread while the calling thread deflates (for a
    // core that would be idle otherwise).
    static bool PackAndDeflate(const Geometry::Renderable& mesh, Utils::LargeBuffer& packed,
        std::size_t& unpackedSize, bool packAhead = false, Layout layout = Layout::FacesThenVertices14);

    // Replaces the renderable's arrays with the unpacked bytes. Nothing is allocated and the arrays
    // are untouched unless the length matches the counts and every corner names an existing vertex.
    // clearSelected drops flag bit 4 (selected) from every face. error names the failure:
    // "size", "index", "faces" or "vertices".
    static bool UnpackMesh(const char* unpacked, std::size_t unpackedSize, Layout layout, std::uint32_t faceCount,
        std::uint32_t vertexCount, bool clearSelected, Geometry::Renderable& mesh, const char** error);

    // Inflate and UnpackMesh in one pass over cache-sized blocks, without the unpacked bytes held
    // whole. The renderable's arrays are untouched unless the stream inflates to exactly
    // unpackedSize bytes matching the counts and every corner names an existing vertex; the new
    // arrays are made beside them first. error: "size", "uncompress", "index", "faces" or "vertices"
    // (a stream that fails is named before a corner that does). withNormals: the face and vertex
    // normals are made too, the same bits as the scene object's CalculateNormals gives. inflater:
    // where the stream of a faces-first layout is inflated (the result is the same).
    enum class Inflater {
        Caller, // on the calling thread, a block at a time as the records are made
        Helper, // on a helper thread a few blocks ahead, while the caller makes the records
        Auto, // on a helper for a large mesh where a second core is usable
    };
    static bool InflateMesh(const char* packed, std::size_t packedSize, std::size_t unpackedSize, Layout layout,
        std::uint32_t faceCount, std::uint32_t vertexCount, bool clearSelected, bool withNormals,
        Geometry::Renderable& mesh, const char** error, Inflater inflater = Inflater::Auto);

    // zlib level 1 into out. False when compression fails.
    static bool Deflate(const std::string& unpacked, std::string& packed);
    static bool Deflate(const char* unpacked, std::size_t unpackedSize, std::string& packed);
};

} // namespace Zelk::Studies
