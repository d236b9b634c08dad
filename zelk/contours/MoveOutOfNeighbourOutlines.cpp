#include "zelk/contours/MoveOutOfNeighbourOutlines.h"

#include "zelk/contours/AcrossAxis.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

// A vertex this near an outline lies on it (mm).
constexpr double kOnOutline = 1e-9;
// Where the two outlines overlap, a vertex farther than this inside the crown's own is the crown's
// (mm): a side moved the clearance off a neighbour's line that runs up this crown's own wall would
// leave that wall.
constexpr double kInsideOwn = 0.05;

using Flat = AcrossAxis::Flat;

// A point seen along the axis.
struct Across : AcrossAxis {
    using AcrossAxis::AcrossAxis;
    Flat operator()(const Math::PointD& p) const { return Seen(p); }
};

bool Inside(const std::vector<Flat>& ring, const Flat& p)
{
    bool inside = false;
    for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++)
        if ((ring[k].v > p.v) != (ring[j].v > p.v)
            && p.u < (ring[j].u - ring[k].u) * (p.v - ring[k].v) / (ring[j].v - ring[k].v) + ring[k].u)
            inside = !inside;
    return inside;
}

// The ring's border point nearest to p, its distance, and the segment it lies on.
double Nearest(const std::vector<Flat>& ring, const Flat& p, Flat& at, std::size_t& segment)
{
    // Compared squared, the one distance taken at the end: most vertices are tested against
    // every segment of a ring.
    double best = 1e300;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Flat& a = ring[k];
        const Flat& b = ring[(k + 1) % ring.size()];
        const double du = b.u - a.u, dv = b.v - a.v;
        const double length2 = du * du + dv * dv;
        const double t = length2 > 0.0 ? std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / length2, 0.0, 1.0) : 0.0;
        const Flat q { a.u + t * du, a.v + t * dv };
        const double eu = p.u - q.u, ev = p.v - q.v;
        if (const double d2 = eu * eu + ev * ev; d2 < best) {
            best = d2;
            at = q;
            segment = k;
        }
    }
    return best < 1e300 ? std::hypot(p.u - at.u, p.v - at.v) : best;
}

// The unit direction out of the ring at its border point at, on the segment given: away from p,
// which lies that far off it on the side inside tells, or across the segment for a point on it.
Flat Outward(const std::vector<Flat>& ring, const Flat& p, const Flat& at, std::size_t segment, double off, bool inside)
{
    if (off > kOnOutline) {
        const double sign = inside ? -1.0 : 1.0;
        return { sign * (p.u - at.u) / off, sign * (p.v - at.v) / off };
    }
    const Flat& a = ring[segment];
    const Flat& b = ring[(segment + 1) % ring.size()];
    const double length = std::hypot(b.u - a.u, b.v - a.v);
    if (!(length > 0.0))
        return {};
    Flat n { (b.v - a.v) / length, -(b.u - a.u) / length };
    if (Inside(ring, { at.u + n.u * 1e-6, at.v + n.v * 1e-6 }))
        n = { -n.u, -n.v };
    return n;
}

} // namespace

std::size_t MoveOutOfNeighbourOutlines(std::vector<Geometry::WorkingVertexD>& vertices, std::size_t first,
    const std::vector<Math::PointD>& own, const std::vector<std::vector<Math::PointD>>& neighbours, const Math::VectorD& axis,
    double reach, double clearance, const HandDrawnLines& drawn)
{
    if (!(axis.Length() > 0.0))
        return 0;
    const Across across(axis);
    const auto flatten = [&across](const std::vector<Math::PointD>& outline) {
        std::vector<Flat> ring;
        for (const Math::PointD& p : outline)
            ring.push_back(across(p));
        return ring;
    };
    std::vector<std::vector<Flat>> rings;
    for (const std::vector<Math::PointD>& outline : neighbours)
        if (outline.size() >= 3)
            rings.push_back(flatten(outline));
    // Each ring's box across the axis: a point farther than the clearance outside it lies
    // outside the ring by more, and stays where it is.
    std::vector<std::pair<Flat, Flat>> boxes;
    for (const std::vector<Flat>& ring : rings) {
        Flat low = ring.front(), high = ring.front();
        for (const Flat& f : ring) {
            low = { std::min(low.u, f.u), std::min(low.v, f.v) };
            high = { std::max(high.u, f.u), std::max(high.v, f.v) };
        }
        boxes.emplace_back(low, high);
    }
    const std::vector<Flat> ownRing = own.size() >= 3 ? flatten(own) : std::vector<Flat>();
    std::size_t moved = 0;
    for (std::size_t i = first; i < vertices.size(); ++i) {
        Math::PointD& p = vertices[i].vertex.position;
        if (!drawn.IsEmpty() && drawn.Holds(p))
            continue;
        bool shifted = false;
        for (std::size_t r = 0; r < rings.size(); ++r) {
            const std::vector<Flat>& ring = rings[r];
            const Flat flat = across(p);
            const auto& [low, high] = boxes[r];
            const double margin = std::max(clearance, 0.0);
            if (flat.u < low.u - margin || flat.u > high.u + margin || flat.v < low.v - margin || flat.v > high.v + margin)
                continue;
            Flat at;
            std::size_t segment = 0;
            const double off = Nearest(ring, flat, at, segment);
            const bool inside = Inside(ring, flat);
            // Inside by up to the reach, or outside but nearer than the clearance: a side that
            // stands just outside the neighbour's line lies on the neighbour's wall all the same
            // where that line runs up the wall above the neighbour's foot.
            if (inside ? off > reach : off >= clearance)
                continue;
            Flat mine;
            std::size_t mineSegment = 0;
            if (!ownRing.empty() && Inside(ownRing, flat) && Nearest(ownRing, flat, mine, mineSegment) > kInsideOwn)
                continue;
            const Flat out = Outward(ring, flat, at, segment, off, inside);
            const double du = at.u + out.u * clearance - flat.u, dv = at.v + out.v * clearance - flat.v;
            p = Math::PointD(p.x + du * across.u.x + dv * across.v.x, p.y + du * across.u.y + dv * across.v.y,
                p.z + du * across.u.z + dv * across.v.z);
            shifted = true;
        }
        moved += shifted;
    }
    return moved;
}

} // namespace Zelk::Contours
