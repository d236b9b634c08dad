#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as the viewer's model file: the model list, each of the first models into a fresh
// scene, and the model library's checked reading. False only when a promise broke: a file the
// library takes whose records lie outside its bytes or name more sections than it has models.
bool FuzzPlexaModelFile(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
