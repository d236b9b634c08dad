/*
 * Converts between the bytes of a mesh file and plain records, with fixed-size vertex records
 * first and then polygons, each a fixed head followed by its corner indices. Reading checks every
 * count against the bytes left before using it and fills a local result that is handed over only
 * at the end. Writing assembles the whole file in memory and sends it to the stream in one go. A
 * single triangle takes 16 + 4 + 3 * 33 + 4 + 22 + 3 * 4 + 16 = 173 bytes.
 */
#include "zelk/meshlib/MeshBinaryFile.h"

#include "zelk/meshlib/FileNumbers.h"

#include <cstring>
#include <ostream>

namespace MeshLib {

// Constants at namespace scope are local to their source file by default; the extern declarations
// in the included header make these two visible elsewhere. The 17th character is the terminator
// and is not part of the file.
const char kMeshFileHeader[17] = "MeshLib::Mesh   ";
const char kMeshFileTrailer[17] = "   MeshLib::Mesh";

namespace {

constexpr std::size_t kMarkerSize = 16;
// Position 12, colour 16, selected 1, tag 4.
constexpr std::size_t kVertexRecordSize = 33;
// Colour 16, flat 1, selected 1, corner count 4; the corner indices follow and are not included.
constexpr std::size_t kPolygonHeadSize = 22;

// Always returns false, so a caller can report and leave in one statement. A null error is
// allowed.
bool Fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool ParseMeshBinary(const char* data, std::size_t size, MeshBinaryData& mesh, std::string* error)
{
    using namespace FileNumbers;
    if (size < kMarkerSize || std::memcmp(data, kMeshFileHeader, kMarkerSize) != 0)
        return Fail(error, "header does not match");
    std::size_t at = kMarkerSize;
    if (size - at < 4)
        return Fail(error, "no vertex count");
    // Held in 64 bits so that the products with the record sizes below cannot overflow.
    const std::uint64_t vertexCount = LoadU32(data + at);
    at += 4;
    // Runs before the resize, so a false count cannot ask for more records than the data could
    // hold. Throughout, at never passes size, which keeps the unsigned size - at from wrapping.
    if (vertexCount * kVertexRecordSize > size - at)
        return Fail(error, "vertex count larger than the file");
    MeshBinaryData result;
    result.vertices.resize(static_cast<std::size_t>(vertexCount));
    for (MeshBinaryData::VertexRecord& vertex : result.vertices) {
        const char* record = data + at;
        for (int k = 0; k < 3; ++k)
            vertex.position[k] = LoadF32(record + 4 * k);
        for (int k = 0; k < 4; ++k)
            vertex.color[k] = LoadF32(record + 12 + 4 * k);
        vertex.selected = static_cast<std::uint8_t>(record[28] != 0);
        vertex.tag = static_cast<std::int32_t>(LoadU32(record + 29));
        at += kVertexRecordSize;
    }
    if (size - at < 4)
        return Fail(error, "no polygon count");
    const std::uint64_t polygonCount = LoadU32(data + at);
    at += 4;
    // Only a lower bound, as the corner lists come on top. With 44 bytes left, two polygons pass
    // here, but if the first has three corners only 44 - 22 - 12 = 10 bytes remain and the check
    // in the loop stops the second.
    if (polygonCount * kPolygonHeadSize > size - at)
        return Fail(error, "polygon count larger than the file");
    result.polygons.resize(static_cast<std::size_t>(polygonCount));
    for (MeshBinaryData::PolygonRecord& polygon : result.polygons) {
        if (size - at < kPolygonHeadSize)
            return Fail(error, "polygon record cut short");
        const char* record = data + at;
        for (int k = 0; k < 4; ++k)
            polygon.color[k] = LoadF32(record + 4 * k);
        polygon.flat = static_cast<std::uint8_t>(record[16] != 0);
        polygon.selected = static_cast<std::uint8_t>(record[17] != 0);
        const std::uint64_t count = LoadU32(record + 18);
        at += kPolygonHeadSize;
        if (count * 4 > size - at)
            return Fail(error, "polygon corner count larger than the file");
        // Keeps firstIndex and indexCount within their 32 bits.
        if (result.indices.size() + count > 0xFFFFFFFFull)
            return Fail(error, "too many corners");
        polygon.firstIndex = static_cast<std::uint32_t>(result.indices.size());
        polygon.indexCount = static_cast<std::uint32_t>(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint32_t index = LoadU32(data + at);
            at += 4;
            if (index >= vertexCount)
                return Fail(error, "corner index outside the vertices");
            result.indices.push_back(index);
        }
    }
    // Reached only when everything was read, so the caller's data is untouched by a failure. Bytes
    // after the last polygon are not looked at.
    mesh = std::move(result);
    return true;
}

bool WriteMeshBinary(std::ostream& stream, const MeshBinaryData& mesh)
{
    using namespace FileNumbers;
    if (mesh.vertices.size() > 0xFFFFFFFFull || mesh.polygons.size() > 0xFFFFFFFFull)
        return false;
    std::string bytes(kMeshFileHeader, kMarkerSize);
    AppendU32(bytes, static_cast<std::uint32_t>(mesh.vertices.size()));
    for (const MeshBinaryData::VertexRecord& vertex : mesh.vertices) {
        for (float v : vertex.position)
            AppendF32(bytes, v);
        for (float v : vertex.color)
            AppendF32(bytes, v);
        bytes.push_back(static_cast<char>(vertex.selected ? 1 : 0));
        AppendU32(bytes, static_cast<std::uint32_t>(vertex.tag));
    }
    AppendU32(bytes, static_cast<std::uint32_t>(mesh.polygons.size()));
    for (const MeshBinaryData::PolygonRecord& polygon : mesh.polygons) {
        // The sum is made in 64 bits; in 32 bits a firstIndex of 0xFFFFFFFF with two corners would
        // wrap to 1 and pass. Nothing has reached the stream yet when this fails.
        if (std::uint64_t(polygon.firstIndex) + polygon.indexCount > mesh.indices.size())
            return false;
        for (float v : polygon.color)
            AppendF32(bytes, v);
        bytes.push_back(static_cast<char>(polygon.flat ? 1 : 0));
        bytes.push_back(static_cast<char>(polygon.selected ? 1 : 0));
        AppendU32(bytes, polygon.indexCount);
        for (std::uint32_t i = 0; i < polygon.indexCount; ++i)
            AppendU32(bytes, mesh.indices[polygon.firstIndex + i]);
    }
    bytes.append(kMeshFileTrailer, kMarkerSize);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

} // namespace MeshLib
