#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Imports the bytes as a bare scan-body catalogue into a library of its own, the way the scan-body
// dialogs do; false only when the reader broke its promise: a refused file that changed the
// library, or an accepted one whose records the library does not hold afterwards.
bool FuzzScanBodyCatalogue(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
