#pragma once

#include <cstdint>

namespace Zelk::Geometry {

// Two vertex or point indices, such as the ends of an edge.
struct IndexPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    IndexPair() = default;
    IndexPair(std::int32_t a, std::int32_t b) : first(a), second(b) {}
};

} // namespace Zelk::Geometry
