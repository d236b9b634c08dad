#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a palette file; false only when the reader broke its promise: a refused file
// that changed the palette, or a kept swatch whose colour is out of range.
bool FuzzToothPalette(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
