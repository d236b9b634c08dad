#pragma once

#include <cstdint>

namespace Zelk::Mesh {

// A directed edge of one triangle as its winding runs. twin is the triangle holding the reverse
// edge, or -1 when there is none or the query does not look for it.
struct HalfEdge {
    std::int32_t from = -1;
    std::int32_t to = -1;
    std::int32_t triangle = -1;
    std::int32_t twin = -1;

    HalfEdge() = default;
    HalfEdge(std::int32_t f, std::int32_t t) : from(f), to(t) {}
    HalfEdge(std::int32_t f, std::int32_t t, std::int32_t tri, std::int32_t tw) : from(f), to(t), triangle(tri), twin(tw) {}

    // Only the direction counts: two records of the same directed edge are equal.
    bool operator==(const HalfEdge& o) const { return from == o.from && to == o.to; }
    bool operator!=(const HalfEdge& o) const { return !(*this == o); }
};

} // namespace Zelk::Mesh
