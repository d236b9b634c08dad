#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as an analysis definition and evaluates every point, line and measure of it;
// false only when the analysis broke a promise (a value that is infinite or NaN).
bool FuzzDefinitionReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
