#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Loads the bytes as a study file into a fresh study; false only when the reader broke a promise
// (a loaded study with a model list that does not hold together).
bool FuzzStudyReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
