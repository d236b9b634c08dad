#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a laboratory model file and builds a scene of what was read; false only when the
// reader broke a promise (a loaded model whose faces point past its vertices or whose face marks do
// not match its faces).
bool FuzzLabModelReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
