#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Mesh {

// One segment of a mesh's cross-section with a plane. kind (1 to 15) says how the plane met the
// triangle. A copy carries only the geometry: the chaining state (points, link) belongs to the
// outline the segment was chained into, so a copy starts unchained and assigning keeps the
// target's chaining state. Moves keep everything, so arrays of segments can grow.
struct SectionSegment {
    Math::Point start;
    Math::Point end;
    std::vector<Math::Point> points;
    std::int32_t link = -1;
    std::int32_t kind = 0;

    SectionSegment() = default;
    SectionSegment(const Math::Point& s, const Math::Point& e, std::int32_t k) : start(s), end(e), kind(k) {}
    SectionSegment(const SectionSegment& o) : start(o.start), end(o.end), kind(o.kind) {}
    SectionSegment(SectionSegment&& o) noexcept = default;
    SectionSegment& operator=(const SectionSegment& o)
    {
        start = o.start;
        end = o.end;
        kind = o.kind;
        return *this;
    }
    SectionSegment& operator=(SectionSegment&& o) noexcept = default;

    // Equal when each coordinate of start and of end differs by at most 0.0001; a segment is not
    // equal to its reverse.
    bool operator==(const SectionSegment& o) const;
    bool operator!=(const SectionSegment& o) const { return !(*this == o); }
};

} // namespace Zelk::Mesh
