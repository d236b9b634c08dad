#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a clinical card chunk of a study file: the first byte picks the card's version
// (and whether the side chunk of answers follows in the last three bytes), the rest is the payload.
// False only when a card that loaded does not save and load again to the same chunks.
bool FuzzClinicalCardReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
