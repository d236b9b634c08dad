#include "zelk/geometry/ClickedOutlineCheck.h"

#include "zelk/contours/ClickCorridor.h"
#include "zelk/geometry/EdgeKey.h"
#include "zelk/geometry/FacesInPlan.h"
#include "zelk/geometry/ToothCrownCheck.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Zelk::Geometry {

namespace {

// One clicked outline seen along the axis: its centre, how far it reaches from it across the axis,
// and its area.
struct Outline {
    const std::vector<Math::PointD>* clicks = nullptr;
    std::shared_ptr<const ToothCrownCheck::PlanOutline> plan;
    Math::PointD centre;
    double reach = 0.0;
    double area = 0.0;
};

Math::VectorD Across(const Math::PointD& p, const Math::PointD& from, const Math::VectorD& axis)
{
    const Math::VectorD d(p.x - from.x, p.y - from.y, p.z - from.z);
    return d - axis * d.Dot(axis);
}

Outline Measure(const std::vector<Math::PointD>& clicks, const Math::VectorD& axis)
{
    Outline outline;
    outline.clicks = &clicks;
    outline.plan = std::make_shared<const ToothCrownCheck::PlanOutline>(clicks, axis);
    if (clicks.empty())
        return outline;
    for (const Math::PointD& p : clicks) {
        outline.centre.x += p.x / static_cast<double>(clicks.size());
        outline.centre.y += p.y / static_cast<double>(clicks.size());
        outline.centre.z += p.z / static_cast<double>(clicks.size());
    }
    double twice = 0.0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Math::VectorD a = Across(clicks[i], outline.centre, axis);
        const Math::VectorD b = Across(clicks[(i + 1) % clicks.size()], outline.centre, axis);
        outline.reach = std::max(outline.reach, a.Length());
        twice += a.Cross(b).Dot(axis);
    }
    outline.area = std::abs(twice) / 2.0;
    return outline;
}

// Signed depth inside the outline, or far outside where the point lies beyond its reach.
double Depth(const Outline& outline, const Math::PointD& p, const Math::VectorD& axis, double margin)
{
    if (outline.clicks->size() < 3 || Across(p, outline.centre, axis).Length() > outline.reach + margin)
        return -1e300;
    return outline.plan->Depth(p);
}

struct Seen {
    Math::PointD centre;
    double area = 0.0; // in plan
    double height = 0.0;
};

Seen SeeFace(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis)
{
    const Math::PointD& a = vertices[face.face.indices[0]].vertex.position;
    const Math::PointD& b = vertices[face.face.indices[1]].vertex.position;
    const Math::PointD& c = vertices[face.face.indices[2]].vertex.position;
    Seen seen;
    seen.centre = Math::PointD((a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0, (a.z + b.z + c.z) / 3.0);
    seen.area = std::abs(Math::VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(Math::VectorD(c.x - a.x, c.y - a.y, c.z - a.z)).Dot(axis)) / 2.0;
    seen.height = Math::VectorD(seen.centre.x, seen.centre.y, seen.centre.z).Dot(axis);
    return seen;
}

// How nearly the face lies across the axis: 1 flat, 0 standing along it.
double Flatness(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis)
{
    const Math::PointD& a = vertices[face.face.indices[0]].vertex.position;
    const Math::PointD& b = vertices[face.face.indices[1]].vertex.position;
    const Math::PointD& c = vertices[face.face.indices[2]].vertex.position;
    Math::VectorD normal = Math::VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(Math::VectorD(c.x - a.x, c.y - a.y, c.z - a.z));
    return normal.Normalize() > 0.0 ? std::abs(normal.Dot(axis)) : 1.0;
}

// A face of the crown past a neighbour's clicks, seen along the axis.
struct Held {
    Math::PointD centre;
    double area = 0.0;
    bool pastOwn = false; // beyond the crown's bulge over its own clicks
};

// How near one another two held places lie to count as one part of what the crown holds (mm).
constexpr double kOnePart = 1.0;

// The held face with the most held area within kOnePart of it, of one part of them (those past the
// crown's own bulge, or those within it; all where that part is empty): a place where most of it
// lies. The middle of all of it falls between two parts apart (a crown holding a neighbour's side
// and, across the contact, the gum at its foot), on the edge of one or on neither.
Math::PointD WhereMostIsHeld(const std::vector<Held>& held, bool pastOwn)
{
    const bool any = std::any_of(held.begin(), held.end(), [pastOwn](const Held& h) { return h.pastOwn == pastOwn; });
    std::vector<const Held*> counted;
    for (const Held& h : held)
        if (!any || h.pastOwn == pastOwn)
            counted.push_back(&h);
    if (counted.empty())
        return Math::PointD();
    // Sorted along x, the places within reach of one lie in a window round it.
    std::sort(counted.begin(), counted.end(), [](const Held* a, const Held* b) { return a->centre.x < b->centre.x; });
    const Held* best = counted.front();
    double most = -1.0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        const Math::PointD& at = counted[i]->centre;
        while (counted[first]->centre.x < at.x - kOnePart)
            ++first;
        double around = 0.0;
        for (std::size_t j = first; j < counted.size() && counted[j]->centre.x <= at.x + kOnePart; ++j)
            if (counted[j]->centre.Distance(at) <= kOnePart)
                around += counted[j]->area;
        if (around > most) {
            most = around;
            best = counted[i];
        }
    }
    return best->centre;
}

// Beyond an outline's reach by this much (mm) a place lies outside it deeper than any line the count
// draws, and its depth is not measured.
constexpr double kFar = 1.0;
// The depths inside an outline at which the count of a place changes.
constexpr double kDepthLines[] = { 0.0, -ClickedOutlineCheck::kOwnBulge, ClickedOutlineCheck::kInsideOwn,
    ClickedOutlineCheck::kPastNeighbour };
// A face straddling one of them is counted in pieces no wider than this (mm).
constexpr double kPiece = 0.1;
constexpr int kMostPieces = 24;

Math::PointD Corner(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, int k)
{
    return vertices[face.face.indices[k]].vertex.position;
}

// How far the face reaches from its middle across the axis.
double PlanRadius(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, const Math::PointD& centre)
{
    double radius = 0.0;
    for (int k = 0; k < 3; ++k)
        radius = std::max(radius, Across(Corner(face, vertices, k), centre, axis).Length());
    return radius;
}

// Whether every place of the face counts as its middle does: the middle's depth in each outline
// (depths, measured out to kFar past its reach and the face's radius) lies farther from each line
// than the face reaches from its middle (a depth changes no faster than the place), and its
// corners' heights lie on one side of each height.
bool Uniform(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis,
    const std::vector<double>& depths, double radius, double floor, const std::vector<double>& top, double up)
{
    double low = 1e300, high = -1e300;
    for (int k = 0; k < 3; ++k) {
        const Math::PointD p = Corner(face, vertices, k);
        const double h = up * Math::VectorD(p.x, p.y, p.z).Dot(axis);
        low = std::min(low, h);
        high = std::max(high, h);
    }
    const auto oneSide = [low, high](double line) { return high < line || low >= line; };
    if (!oneSide(floor))
        return false;
    for (std::size_t n = 0; n < depths.size(); ++n) {
        // Far outside an outline, nothing of the face counts against it at any height.
        if (depths[n] == -1e300)
            continue;
        if (n > 0 && !oneSide(top[n] + ClickedOutlineCheck::kAboveClicks))
            return false;
        for (const double line : kDepthLines)
            if (std::abs(depths[n] - line) <= radius)
                return false;
    }
    return true;
}

// The face in equal pieces, each given with its middle, its height along the axis and its area in plan.
template <typename Visit>
void ForEachPiece(const WorkingFace& face, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis,
    double area, Visit visit)
{
    const Math::PointD a = Corner(face, vertices, 0), b = Corner(face, vertices, 1), c = Corner(face, vertices, 2);
    const double longest = std::max({ Across(a, b, axis).Length(), Across(b, c, axis).Length(), Across(c, a, axis).Length() });
    const int m = std::clamp(static_cast<int>(std::ceil(longest / kPiece)), 1, kMostPieces);
    const double piece = area / (static_cast<double>(m) * m);
    const auto at = [&](double u, double v) {
        const double w = 1.0 - u - v;
        return Math::PointD(w * a.x + u * b.x + v * c.x, w * a.y + u * b.y + v * c.y, w * a.z + u * b.z + v * c.z);
    };
    // m * m small triangles: in each row i the upright ones and the ones upside down between them.
    for (int i = 0; i < m; ++i)
        for (int j = 0; i + j < m; ++j) {
            for (const bool upright : { true, false }) {
                if (!upright && i + j + 1 >= m)
                    continue;
                const double third = upright ? 1.0 / 3.0 : 2.0 / 3.0;
                const Math::PointD p = at((i + third) / m, (j + third) / m);
                visit(p, Math::VectorD(p.x, p.y, p.z).Dot(axis), piece);
            }
        }
}

bool Fits(const WorkingFace& face, std::size_t count)
{
    return face.face.indices[0] < count && face.face.indices[1] < count && face.face.indices[2] < count;
}

} // namespace

ClickedOutlineCheck::Result ClickedOutlineCheck::Check(int crownMark, const std::vector<WorkingFace>& faces,
    const std::vector<WorkingVertexD>& vertices, const Math::VectorD& along, const std::vector<Clicked>& clicked)
{
    return Check(crownMark, faces, vertices, along, clicked, FacesInPlan(faces, vertices, along));
}

ClickedOutlineCheck::Result ClickedOutlineCheck::Check(int crownMark, const std::vector<WorkingFace>& faces,
    const std::vector<WorkingVertexD>& vertices, const Math::VectorD& along, const std::vector<Clicked>& clicked,
    const FacesInPlan& plan)
{
    Result result;
    Math::VectorD axis = along;
    if (clicked.empty() || clicked.front().clicks.size() < 3 || axis.Normalize() == 0.0)
        return result;
    std::vector<Outline> outlines;
    for (const Clicked& c : clicked)
        outlines.push_back(Measure(c.clicks, axis));
    const Outline& own = outlines.front();

    // Which way the crown stands from its clicks, for the floor below which the scan is not looked at:
    // its faces weighed by their area seen along the axis, as its top is seen. Counted by faces, a
    // side meshed finely from its foot up to clicks that sit on a bulge put the crown below them.
    double crownHeight = 0.0, crownArea = 0.0;
    for (const std::uint32_t f : plan.Marked(crownMark))
        if (const WorkingFace& face = faces[f]; face.mark == crownMark && !face.removed && Fits(face, vertices.size())) {
            const Seen seen = SeeFace(face, vertices, axis);
            crownHeight += seen.height * seen.area;
            crownArea += seen.area;
        }
    if (crownArea == 0.0)
        return result;
    double clickHeight = 0.0;
    for (const Math::PointD& p : *own.clicks)
        clickHeight += Math::VectorD(p.x, p.y, p.z).Dot(axis) / static_cast<double>(own.clicks->size());
    const double up = crownHeight / crownArea >= clickHeight ? 1.0 : -1.0;
    double floor = 1e300;
    for (const Math::PointD& p : *own.clicks)
        floor = std::min(floor, up * Math::VectorD(p.x, p.y, p.z).Dot(axis));
    floor -= kBelowClicks;

    // How high each outline's clicks reach: a crown's faces well above a neighbour's clicks bulge
    // over its own foot toward the contact, and in plan over the neighbour's foot without lying on it.
    std::vector<double> top(outlines.size(), -1e300);
    for (std::size_t n = 0; n < outlines.size(); ++n)
        for (const Math::PointD& p : *outlines[n].clicks)
            top[n] = std::max(top[n], up * Math::VectorD(p.x, p.y, p.z).Dot(axis));
    std::vector<std::vector<Held>> held(outlines.size());
    double left = 0.0, leftDepth = 0.0;
    Math::PointD leftAt;
    // One place of a face, of the given area in plan, counted where it lies: past a neighbour's
    // clicks (the crown's), or left well inside its own (the jaw's).
    // depthOf(n): the place's depth inside outline n, the crown's own first.
    const auto count = [&](const Math::PointD& centre, double height, double area, bool ours, bool flat, const auto& depthOf) {
        if (up * height < floor)
            return;
        const double inOwn = depthOf(0);
        if (ours) {
            if (inOwn > 0.0)
                return;
            for (std::size_t n = 1; n < outlines.size(); ++n) {
                if (up * height > top[n] + kAboveClicks)
                    continue;
                if (depthOf(n) <= kPastNeighbour)
                    continue;
                const bool pastOwn = -inOwn > kOwnBulge;
                if (!pastOwn && flat)
                    continue;
                held[n].push_back({ centre, area, pastOwn });
            }
        } else if (inOwn > kInsideOwn) {
            for (std::size_t n = 1; n < outlines.size(); ++n)
                if (depthOf(n) > 0.0)
                    return; // disputed
            left += area;
            if (inOwn > leftDepth) {
                leftDepth = inOwn;
                leftAt = centre;
            }
        }
    };
    std::unordered_map<std::uint64_t, int> edgeUses;
    std::vector<double> depths(outlines.size());
    // Besides the crown, only the jaw's faces round its clicks: a face whose middle lies farther
    // from theirs than their reach, kFar and its own reach counts nowhere.
    for (const std::uint32_t f : plan.Near(own.centre, own.reach + kFar, crownMark)) {
        const WorkingFace& face = faces[f];
        if (face.removed || !Fits(face, vertices.size()))
            continue;
        const bool ours = face.mark == crownMark;
        if (ours)
            for (int k = 0; k < 3; ++k) {
                const std::uint64_t a = face.face.indices[k], b = face.face.indices[(k + 1) % 3];
                ++edgeUses[EdgeKey(a, b)];
            }
        // A face wholly under the floor (the scan's base) counts nowhere.
        double highest = -1e300;
        for (int k = 0; k < 3; ++k) {
            const Math::PointD p = Corner(face, vertices, k);
            highest = std::max(highest, up * Math::VectorD(p.x, p.y, p.z).Dot(axis));
        }
        if (highest < floor)
            continue;
        const Seen seen = SeeFace(face, vertices, axis);
        const double radius = PlanRadius(face, vertices, axis, seen.centre);
        depths[0] = Depth(own, seen.centre, axis, kFar + radius);
        // The jaw's faces count only well inside the crown's own outline, most lie far from it; the
        // crown's only outside it.
        if (ours ? depths[0] - radius > 0.0 : depths[0] == -1e300 || depths[0] + radius <= kInsideOwn)
            continue;
        bool nearNeighbour = false;
        for (std::size_t n = 1; n < outlines.size(); ++n) {
            depths[n] = Depth(outlines[n], seen.centre, axis, kFar + radius);
            nearNeighbour = nearNeighbour || (depths[n] != -1e300 && depths[n] + radius > kPastNeighbour);
        }
        // The crown's face counts only where some of it lies past a neighbour's clicks: no place of
        // it lies deeper inside them than its middle and its reach.
        if (ours && !nearNeighbour)
            continue;
        const bool flat = ours && Flatness(face, vertices, axis) > kFlatGum;
        // A face that straddles a line the count draws (an outline's depths, the heights) is
        // counted by its pieces, each where it lies; one that does not, whole at its middle.
        if (Uniform(face, vertices, axis, depths, radius, floor, top, up)) {
            count(seen.centre, seen.height, seen.area, ours, flat, [&depths](std::size_t n) { return depths[n]; });
        } else {
            ForEachPiece(face, vertices, axis, seen.area, [&](const Math::PointD& centre, double height, double area) {
                count(centre, height, area, ours, flat,
                    [&](std::size_t n) { return depths[n] == -1e300 ? -1e300 : Depth(outlines[n], centre, axis, kFar); });
            });
        }
    }

    // Past a neighbour's clicks first: that names the tooth the crown runs onto.
    // The place is on the part that names the cause: past the crown's own bulge, on the
    // neighbour it ran onto; else on the crown itself, under the neighbour's clicks.
    for (std::size_t n = 1; n < outlines.size(); ++n) {
        if (outlines[n].area <= 0.0)
            continue;
        double area = 0.0, pastOwn = 0.0;
        for (const Held& h : held[n]) {
            area += h.area;
            pastOwn += h.pastOwn ? h.area : 0.0;
        }
        const double share = area / outlines[n].area;
        if (share > kShare && share > result.share) {
            const bool ranOn = pastOwn / outlines[n].area > kShare;
            result.defect = Defect::BeyondNeighbourClicks;
            result.neighbour = clicked[n].tooth;
            result.cause = ranOn ? clicked.front().tooth : clicked[n].tooth;
            result.share = share;
            result.at = WhereMostIsHeld(held[n], ranOn);
        }
    }
    if (result.defect != Defect::None)
        return result;

    std::vector<Contours::ClickCorridor> corridors;
    for (std::size_t i = 0; i < own.clicks->size(); ++i)
        corridors.emplace_back((*own.clicks)[i], (*own.clicks)[(i + 1) % own.clicks->size()], axis, kCorridorFloor);
    for (const auto& [edge, uses] : edgeUses) {
        if (uses != 1)
            continue;
        for (const std::uint64_t end : { edge >> 32, edge & 0xFFFFFFFFu }) {
            const Math::PointD& p = vertices[end].vertex.position;
            double off = 1e300;
            for (const Contours::ClickCorridor& corridor : corridors)
                off = std::min(off, corridor.Excess(p));
            if (off > result.borderOff) {
                result.borderOff = off;
                result.at = p;
            }
        }
    }
    if (result.borderOff > kBorderReach) {
        result.defect = Defect::BorderOffClicks;
        return result;
    }
    result.share = own.area > 0.0 ? left / own.area : 0.0;
    if (result.share > kLeftShare) {
        result.defect = Defect::LeavesOwnClicked;
        result.at = leftAt;
    } else {
        result.share = 0.0;
    }
    return result;
}

} // namespace Zelk::Geometry
