#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// Reads the bytes as a case of the older program, its parts (see SplitFuzzParts) being Project.OU0,
// Project.OU1, Project.OU2 and a tooth template. Every part is also read item by item and line by
// line. False only when a promise broke: a refused case without its message and detail, or a
// template read with an error or refused without one.
bool FuzzByxOldProject(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
