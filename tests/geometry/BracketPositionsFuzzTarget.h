#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a bracket-position file; false only when the reader broke a promise: an
// accepted file with an entry outside the teeth or a value that is not a finite number, or a refused
// one that still handed out entries or gave no reason.
bool FuzzBracketPositionsReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
