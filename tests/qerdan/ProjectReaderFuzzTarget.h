#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a project file; false only when the reader broke a promise: a loaded project
// with a point that is not finite or a wire joined to a bracket outside the bracket set, or a refused
// one that kept objects or gave no reason.
bool FuzzProjectReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
