#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace MeshLib {

// The records of the library's own ".mesh" file, between the markers "MeshLib::Mesh   " and
// "   MeshLib::Mesh"; little-endian.
struct MeshBinaryData {
    struct VertexRecord {
        float position[3] = {0.0f, 0.0f, 0.0f};
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        std::uint8_t selected = 0;
        std::int32_t tag = 0;
    };
    struct PolygonRecord {
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        std::uint8_t flat = 0;
        std::uint8_t selected = 0;
        std::uint32_t firstIndex = 0; // into indices
        std::uint32_t indexCount = 0;
    };

    std::vector<VertexRecord> vertices;
    std::vector<PolygonRecord> polygons;
    std::vector<std::uint32_t> indices; // corners of all polygons, each below the vertex count
};

extern const char kMeshFileHeader[17];
extern const char kMeshFileTrailer[17];

// False, with a short reason, for another header, counts that the bytes left cannot hold, or a
// corner index outside the vertex records; the data is only filled on success. The trailer is
// not required.
bool ParseMeshBinary(const char* data, std::size_t size, MeshBinaryData& mesh, std::string* error = nullptr);
bool WriteMeshBinary(std::ostream& stream, const MeshBinaryData& mesh);

} // namespace MeshLib
