#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a jaw-motion export; false only when the reader broke its promise: a refused
// file that changed the record, a taken one without a recording, or a refused move into the
// model's space that changed the record.
bool FuzzJawMotion(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
