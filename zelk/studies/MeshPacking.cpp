#include "zelk/studies/MeshPacking.h"

#include "zelk/geometry/Renderable.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/LargeBlock.h"

#include <climits>
#include <cstring>
#include <new>

namespace Zelk::Studies {

namespace {

// Deflate never packs better than about 1032 to 1.
constexpr std::uint64_t kMaxInflateRatio = 1032;

void PutU32(char* p, std::uint32_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
    p[2] = static_cast<char>((v >> 16) & 0xFF);
    p[3] = static_cast<char>((v >> 24) & 0xFF);
}

std::uint32_t GetU32(const char* data)
{
    return Math::LoadLittleEndian32(data);
}

void PutFloat(char* p, float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    PutU32(p, bits);
}

float GetFloat(const char* p)
{
    const std::uint32_t bits = GetU32(p);
    float f = 0.0f;
    std::memcpy(&f, &bits, 4);
    return f;
}

bool FacesFirst(MeshPacking::Layout layout)
{
    return layout == MeshPacking::Layout::FacesThenVertices14
        || layout == MeshPacking::Layout::FacesThenVertices13;
}

} // namespace

std::size_t MeshPacking::GetFaceEntrySize(Layout layout)
{
    return layout == Layout::FacesThenVertices14 || layout == Layout::VerticesThenFaces14 ? 14 : 13;
}

std::uint64_t MeshPacking::GetUnpackedSize(Layout layout, std::uint64_t faceCount, std::uint64_t vertexCount)
{
    return GetFaceEntrySize(layout) * faceCount + 12 * vertexCount;
}

void MeshPacking::PackMesh(const Geometry::Renderable& mesh, std::string& unpacked)
{
    const unsigned faceCount = mesh.GetFaceCount();
    const unsigned vertexCount = mesh.GetVertexCount();
    unpacked.resize(GetUnpackedSize(Layout::FacesThenVertices14, faceCount, vertexCount));
    char* p = &unpacked[0];
    const Geometry::RenderableFace* faces = mesh.GetFaces();
    for (unsigned i = 0; i < faceCount; ++i, p += 14) {
        PutU32(p, faces[i].indices[0]);
        PutU32(p + 4, faces[i].indices[1]);
        PutU32(p + 8, faces[i].indices[2]);
        p[12] = static_cast<char>(faces[i].flags);
        p[13] = static_cast<char>(faces[i].regionId);
    }
    const Geometry::RenderableVertex* vertices = mesh.GetVertices();
    for (unsigned i = 0; i < vertexCount; ++i, p += 12) {
        PutFloat(p, vertices[i].position.x);
        PutFloat(p + 4, vertices[i].position.y);
        PutFloat(p + 8, vertices[i].position.z);
    }
}

bool MeshPacking::UnpackMesh(const char* unpacked, std::size_t unpackedSize, Layout layout,
    std::uint32_t faceCount, std::uint32_t vertexCount, bool clearSelected, Geometry::Renderable& mesh,
    const char** error)
{
    const std::size_t faceSize = GetFaceEntrySize(layout);
    if (unpackedSize != GetUnpackedSize(layout, faceCount, vertexCount)) {
        *error = "size";
        return false;
    }
    const char* faceBytes = unpacked + (FacesFirst(layout) ? 0 : std::size_t(12) * vertexCount);
    const char* vertexBytes = unpacked + (FacesFirst(layout) ? faceSize * faceCount : 0);
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        const char* p = faceBytes + faceSize * i;
        if (GetU32(p) >= vertexCount || GetU32(p + 4) >= vertexCount || GetU32(p + 8) >= vertexCount) {
            *error = "index";
            return false;
        }
    }
    const auto selected = static_cast<std::uint8_t>(clearSelected ? Geometry::RenderableFace::Selected : 0);
    const bool withRegion = faceSize == 14;
    const bool madeFaces = mesh.CreateFacesFrom(faceCount, [=](std::uint32_t i) {
        const char* p = faceBytes + faceSize * i;
        Geometry::RenderableFace face;
        face.indices[0] = GetU32(p);
        face.indices[1] = GetU32(p + 4);
        face.indices[2] = GetU32(p + 8);
        face.flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(p[12]) & ~selected);
        if (withRegion)
            face.regionId = static_cast<std::uint8_t>(p[13]);
        return face;
    });
    if (!madeFaces) {
        *error = "faces";
        return false;
    }
    const bool madeVertices = mesh.CreateVerticesFrom(vertexCount, [=](std::uint32_t i) {
        const char* p = vertexBytes + std::size_t(12) * i;
        return Geometry::RenderableVertex(Math::Point(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8)));
    });
    if (!madeVertices) {
        *error = "vertices";
        return false;
    }
    return true;
}

bool MeshPacking::Deflate(const std::string& unpacked, std::string& packed)
{
    if (unpacked.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    // Sized for the worst case: a fixed slack is too small for meshes that hardly compress.
    unsigned capacity = Utils::GetCompressBound(static_cast<unsigned>(unpacked.size()));
    try {
        packed.resize(capacity);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!Utils::Compress(&packed[0], &capacity, unpacked.data(), static_cast<int>(unpacked.size())))
        return false;
    packed.resize(capacity);
    return true;
}

namespace {

// The ratio test runs before the buffer is made, so a hostile size allocates nothing.
bool FitsPacked(std::size_t packedSize, std::size_t expectedSize)
{
    return packedSize <= static_cast<std::size_t>(INT_MAX) && expectedSize <= 0xFFFFFFFFu
        && expectedSize <= kMaxInflateRatio * packedSize + 64;
}

bool InflateInto(char* out, std::size_t expectedSize, const char* packed, std::size_t packedSize)
{
    unsigned length = static_cast<unsigned>(expectedSize);
    // zlib refuses a null output buffer even for an empty stream.
    char dummy = 0;
    if (!Utils::Uncompress(expectedSize ? out : &dummy, &length, packed, static_cast<int>(packedSize)))
        return false;
    return length == expectedSize;
}

} // namespace

bool MeshPacking::Inflate(
    const char* packed, std::size_t packedSize, std::size_t expectedSize, std::string& unpacked)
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

bool MeshPacking::Inflate(
    const char* packed, std::size_t packedSize, std::size_t expectedSize, Utils::LargeBuffer& unpacked)
{
    if (!FitsPacked(packedSize, expectedSize) || !unpacked.Resize(expectedSize))
        return false;
    return InflateInto(unpacked.GetData(), expectedSize, packed, packedSize);
}

} // namespace Zelk::Studies
