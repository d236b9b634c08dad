#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Opens the bytes as the case, the way the program does, and loads them as a study file into a fresh
// study; false only when the reader or the writer broke a promise: a model list that does not hold
// together, an opened case that does not save, or a loaded study that, saved and opened again, does
// not save to the same bytes.
bool FuzzStudyReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
