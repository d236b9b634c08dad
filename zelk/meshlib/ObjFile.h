#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace MeshLib {

// The vertices and faces of a Wavefront OBJ text; normals, texture coordinates, groups and
// materials are not kept.
struct ObjData {
    std::vector<double> positions;          // x, y, z per "v" line
    std::vector<float> colors;              // r, g, b per vertex when any "v" line has them, else empty
    std::vector<std::uint32_t> faceSizes;   // corners per "f" line
    std::vector<std::uint32_t> faceIndices; // 0-based vertex indices, every one checked

    std::size_t GetVertexCount() const { return positions.size() / 3; }
    std::size_t GetFaceCount() const { return faceSizes.size(); }
};

// Face corners may be 1-based or negative (counted back from the last vertex read); the vertex
// part of "v/vt/vn" is used. False, with a short reason and the line number in error, for a
// number that does not parse, a corner outside the vertices read so far, UTF-16 text or a file
// without vertices and faces; the data is only filled on success. A UTF-8 byte-order mark is
// skipped.
bool ParseObj(const char* data, std::size_t size, ObjData& obj, std::string* error = nullptr);

} // namespace MeshLib
