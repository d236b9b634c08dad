#pragma once

#include "zelk/math/Edge.h"

#include <cstdint>

namespace Zelk::Contours {

// The two vertex indices of a working-mesh edge, as the crown steps walk them.
inline std::uint32_t Start(const Geometry::Edge& e) { return static_cast<std::uint32_t>(e.vertices.first); }
inline std::uint32_t End(const Geometry::Edge& e) { return static_cast<std::uint32_t>(e.vertices.second); }

} // namespace Zelk::Contours
