#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Imports the bytes as a bare implants catalogue into a library of its own, the way the library
// dialog does, and builds an implant from every model read; false only when the reader broke its
// promise: a model whose profile is out of the bounds the reader enforces, or a refused file that
// changed the library.
bool FuzzImplantCatalogue(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
