#pragma once

#include <algorithm>
#include <cstdint>

namespace Zelk::Geometry {

// One key for an undirected edge between two corners, whichever way a face walks it.
inline std::uint64_t EdgeKey(std::uint64_t a, std::uint64_t b) { return std::min(a, b) << 32 | std::max(a, b); }

} // namespace Zelk::Geometry
