/*
 * Compares segments by their two end points alone; kind, link and points play no part.
 */
#include "zelk/mesh/SectionSegment.h"

#include <cmath>

namespace Zelk::Mesh {

namespace {

// Not transitive: x values 0, 0.00008 and 0.00016 match pairwise in sequence, but the first and
// last do not.
bool IsNear(const Math::Point& a, const Math::Point& b)
{
    constexpr float kTolerance = 0.0001f;
    return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance && std::fabs(a.z - b.z) <= kTolerance;
}

} // namespace

bool SectionSegment::operator==(const SectionSegment& o) const { return IsNear(start, o.start) && IsNear(end, o.end); }

} // namespace Zelk::Mesh
