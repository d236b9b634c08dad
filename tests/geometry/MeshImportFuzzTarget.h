#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Imports the bytes after the first as a mesh file, STL, PLY or OBJ by the first byte, with made
// normals as the scene asks for them; false only when an importer broke a promise: an empty object,
// a face past its vertices, texture coordinates that are not one per face, or positions said to be
// distinct that are not.
bool FuzzMeshImport(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
