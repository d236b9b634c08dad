#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Parses the bytes as a picture side file; false when the reader broke a promise: values from a
// refused file, or values it took that do not survive being written and read again.
bool FuzzPictureSideFile(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
