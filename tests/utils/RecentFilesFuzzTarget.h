#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Takes the bytes as the desktop's recent-files list and adds a study to it. False only when a
// promise broke: a list refused is left byte for byte as it was; a list taken comes back as a
// bookmark file a strict reader takes, holding the study's entry.
bool FuzzRecentFiles(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
