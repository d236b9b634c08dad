#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as the settings XML; false only when a promise broke: what was read saves to a
// file that reads and saves again to the same bytes.
bool FuzzSettingsFile(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
