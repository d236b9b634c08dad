#pragma once

#include <cstddef>
#include <cstdint>

namespace MeshLibTest {

// Each feeds the bytes to one format's parser and checks what a parsed result promises (counts
// that agree, indices inside their lists), then saves what loaded in the same format and checks
// that the file reads back to the same polygons and positions. False on a breach; crashes and out-of-bounds reads
// are left to the sanitizers.
bool FuzzStlReader(const std::uint8_t* data, std::size_t size);
bool FuzzObjReader(const std::uint8_t* data, std::size_t size);
bool FuzzPlyReader(const std::uint8_t* data, std::size_t size);
bool FuzzMeshBinaryReader(const std::uint8_t* data, std::size_t size);

} // namespace MeshLibTest
