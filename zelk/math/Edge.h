#pragma once

#include "zelk/math/IndexPair.h"

#include <cstdint>

namespace Zelk::Geometry {

// A directed edge with a counter and a flag that the using algorithm keeps with it.
struct Edge {
    IndexPair vertices;
    std::int32_t value = 0;
    bool flag = false;

    Edge() = default;
    Edge(std::int32_t a, std::int32_t b) : vertices(a, b) {}
    Edge(const IndexPair& pair, std::int32_t v) : vertices(pair), value(v) {}
};

} // namespace Zelk::Geometry
