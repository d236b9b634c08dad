// Where a click lands on the jaw mesh: the corners it means round its line of sight, those hidden
// under its overhang, and how deep its foot lies.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BallFold.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/NearestCorner.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/VectorD.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Zelk::Contours {

namespace {

// How far the overhang over a hidden crease may lie from the click's level along the view, mm.
constexpr double kSameLevel = 1.0;
// How far across the view a corner hidden under a click may lie from it, and how much deeper along
// the view than the click it must lie to be hidden rather than only down a slope, mm.
constexpr double kHiddenReach = 0.5;
constexpr double kHiddenDepth = 0.3;
// ...and at most this much deeper: a crown's side is no taller.
constexpr double kHiddenDeepest = 6.0;
// How steep a crown's side is by its foot, rise over run (60 degrees): a crease at least this much
// deeper under a click than it lies across from its line of sight is down the click's own side.
const double kSideSlope = std::sqrt(3.0);
// A face seen along the axis at least this edge on (steeper than 45 degrees) is a crown's wall,
// not its top or the gum.
constexpr double kOutlineFacing = 0.71;

// Two directions across the (unit) axis, for the faces' outlines seen along it.
void AcrossTheAxis(const Math::VectorD& axis, Math::VectorD& u, Math::VectorD& w)
{
    u = std::abs(axis.x) < 0.9 ? axis.Cross(Math::VectorD(1.0, 0.0, 0.0)) : axis.Cross(Math::VectorD(0.0, 1.0, 0.0));
    u.Normalize();
    w = axis.Cross(u);
}

// Whether a face of the region not touching corner v lies over it along the axis, more than
// clearance nearer the viewer, at a height over the corner between low and high.
bool FaceOverAlong(const ContourMesh& mesh, const std::vector<unsigned>& regionFaces, std::uint32_t v,
    const Math::VectorD& axis, double clearance, double low, double high)
{
    const Math::PointD p(mesh.vertices[v].position);
    Math::VectorD u, w;
    AcrossTheAxis(axis, u, w);
    for (unsigned f : regionFaces) {
        if (f >= mesh.faceCount)
            continue;
        const std::uint32_t* c = mesh.faces[f].indices;
        if (c[0] == v || c[1] == v || c[2] == v || c[0] >= mesh.vertexCount || c[1] >= mesh.vertexCount
            || c[2] >= mesh.vertexCount)
            continue;
        double cu[3], cw[3], ca[3];
        for (int k = 0; k < 3; ++k) {
            const Math::PointD q(mesh.vertices[c[k]].position);
            const Math::VectorD d(q.x - p.x, q.y - p.y, q.z - p.z);
            cu[k] = d.Dot(u);
            cw[k] = d.Dot(w);
            ca[k] = d.Dot(axis);
        }
        if (std::max({ ca[0], ca[1], ca[2] }) <= clearance || std::min({ ca[0], ca[1], ca[2] }) >= high)
            continue;
        // The corner's place (the origin) inside the face's outline, by the signs of its edges.
        const double e0 = cu[0] * cw[1] - cu[1] * cw[0], e1 = cu[1] * cw[2] - cu[2] * cw[1], e2 = cu[2] * cw[0] - cu[0] * cw[2];
        const double area = e0 + e1 + e2;
        if (area == 0.0 || !((e0 >= 0.0 && e1 >= 0.0 && e2 >= 0.0) || (e0 <= 0.0 && e1 <= 0.0 && e2 <= 0.0)))
            continue;
        const double over = (e1 * ca[0] + e2 * ca[1] + e0 * ca[2]) / area;
        if (over > clearance && over > low && over < high)
            return true;
    }
    return false;
}

// Whether a face of the region not touching corner v lies over it along the axis, more than
// clearance nearer the viewer and within kSameLevel of the level the click lies at (height over
// the corner): the corner is hidden under the click's own overhang, not merely at the foot of a
// steep wall or under some other part of the object.
bool HiddenAlong(const ContourMesh& mesh, const std::vector<unsigned>& regionFaces, std::uint32_t v,
    const Math::VectorD& axis, double clearance, double height)
{
    return FaceOverAlong(mesh, regionFaces, v, axis, clearance, height - kSameLevel, height + kSameLevel);
}

// The part of d across the axis.
Math::VectorD AcrossView(Math::VectorD d, const Math::VectorD& axis) { return d - axis * d.Dot(axis); }

// Walks over the surface of the region from the corners `from`, through the corners within `reach`
// across the view of the click at `at` and from its level to `below` under it along the axis,
// and hands each corner reached to reached(corner, its depth under the click, its distance across). Over the surface,
// the way down the click's own side, so that no other part of the object the line of sight passes
// is met.
template <typename Reached>
void WalkRoundTheLineOfSight(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours,
    const std::vector<char>& inRegion, std::vector<std::uint32_t> from, const Math::PointD& at, const Math::VectorD& axis,
    double reach, double below, Reached reached)
{
    std::unordered_set<std::uint32_t> met(from.begin(), from.end());
    std::vector<std::uint32_t> open = std::move(from);
    while (!open.empty()) {
        const std::uint32_t v = open.back();
        open.pop_back();
        for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
            const std::uint32_t n = neighbours.neighbours[k];
            if (n >= mesh.vertexCount || !inRegion[n] || !met.insert(n).second)
                continue;
            const Math::PointD p(mesh.vertices[n].position);
            const Math::VectorD d(at.x - p.x, at.y - p.y, at.z - p.z);
            const double depth = d.Dot(axis);
            const double across = AcrossView(d, axis).Length();
            if (depth < 0.0 || depth > below || across > reach)
                continue;
            open.push_back(n);
            reached(n, depth, across);
        }
    }
}

// How far down a crown's wall its foot may lie under a click, mm: no crown is taller.
constexpr double kTallestCrown = 12.0;
// How much a way down a wall may climb (at a step, or over the deepest it reached), mm: the scan's noise.
constexpr double kDescentSlack = 0.1;
// A sight turned from the jaw's view by less than this (the sine, 5 degrees) is the jaw's view.
constexpr double kAlongTheAxis = 0.087;
// And by less than this (15 degrees) it looks at the jaw from its occlusal side: a perspective
// camera framing a whole arch at a user's zoom sees every crown so.
constexpr double kNearlyAlongTheAxis = 0.26;
// How far off a click's ray the foot its sight hid may pass, mm: the hand's stray and the band of
// the crease where the way down meets it (a millimetre at most), under half the narrowest crown
// (5 mm across): the far foot of a crown's top, or of a neighbour's, seen nearly along the axis
// lies farther off.
constexpr double kAimedWithin = 2.0;

// The least of distance(point) over the foot's line at crease corner n: the edges to its crease
// neighbours, an edge either way, so that where along the line the corners lie does not count.
template <typename Crease, typename Distance>
double NearestOnTheCrease(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const Crease& crease, std::uint32_t n, const Distance& distance)
{
    const Math::PointD corner(mesh.vertices[n].position);
    double nearest = distance(corner);
    for (std::uint32_t k = neighbours.start[n]; k < neighbours.start[n + 1]; ++k) {
        const std::uint32_t m = neighbours.neighbours[k];
        if (m >= mesh.vertexCount || !inRegion[m] || !crease(m))
            continue;
        const Math::VectorD edge = Math::Between(corner, Math::PointD(mesh.vertices[m].position));
        for (int step = -4; step <= 4; ++step)
            nearest = std::min(nearest, distance(corner + edge * (step / 4.0)));
    }
    return nearest;
}

// How far the ray from the eye through a click at `at` (sight: unit, toward the eye) passes, beyond
// the click, the foot's line at crease corner n, across the axis where the ray reaches the foot's
// depth. The flatter the ray, the farther it runs across for each millimetre down: a foot in sight
// just under a click on a wall seen nearly face on lies close to the ray across the sight, but the
// ray reaches its depth far behind it.
template <typename Crease>
double OffTheRay(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const Crease& crease, std::uint32_t n, const Math::PointD& at, const Math::VectorD& sight, const Math::VectorD& axis)
{
    const double descent = sight.Dot(axis);
    if (descent <= 0.0)
        return 1e300;
    // Where the ray reaches the depth of the corner the way met; the foot's line round it is taken
    // against that point, so that a crease running up a wall to a contact does not reach up to the
    // click.
    const double depth = std::max(Math::Between(Math::PointD(mesh.vertices[n].position), at).Dot(axis), 0.0);
    const Math::PointD reaches = at - sight * (depth / descent);
    return NearestOnTheCrease(mesh, neighbours, inRegion, crease, n, [&](const Math::PointD& p) { return p.Distance(reaches); });
}

// How far from a click the crease it lies at may lie, mm: the hand's stray and the crease's band.
// A crease on a crown's top this near is the one the user clicked (the valley where two crowns
// touch is where their line runs); one farther down the ray is one it passes on its way.
constexpr double kOwnCrease = 1.0;
// The face a click landed on, as the user saw it: its normal turned to the eye (none where the
// click lies on no face), and how far over it the hand's stray across the screen (kOwnCrease)
// reaches: a face seen at a slant spreads that stray by one over the cosine of the slant, as the
// sides of a narrow valley at a contact do seen from a turned view; up to kAimedWithin, as far
// off its ray as a click's foot may lie at all.
struct ClickedFace {
    Math::PointD at;
    Math::VectorD normal;
    double reach = kOwnCrease;
};

ClickedFace FaceOfClick(const ContourMesh& mesh, const Math::GeometryObjectPoint& click, const Math::VectorD& sight)
{
    ClickedFace face;
    face.at = Math::PointD(click.position);
    if (click.elementIndex < 0 || static_cast<unsigned>(click.elementIndex) >= mesh.faceCount)
        return face;
    const std::uint32_t* c = mesh.faces[click.elementIndex].indices;
    if (c[0] >= mesh.vertexCount || c[1] >= mesh.vertexCount || c[2] >= mesh.vertexCount)
        return face;
    const Math::PointD a(mesh.vertices[c[0]].position), b(mesh.vertices[c[1]].position), d(mesh.vertices[c[2]].position);
    Math::VectorD normal = Math::Between(a, b).Cross(Math::Between(a, d));
    if (normal.Normalize() == 0.0)
        return face;
    face.normal = normal.Dot(sight) < 0.0 ? normal * -1.0 : normal;
    const double facing = face.normal.Dot(sight);
    face.reach = facing * kAimedWithin <= kOwnCrease ? kAimedWithin : kOwnCrease / facing;
    return face;
}

// Whether a crease at `crease`, whose line lies `distance` from the click, is the one the click lies
// at: within the hand's stray all round, or along the clicked face as far as its slant spreads that
// stray where the crease lies on the face's plane, not behind a bend of the surface (no deeper than
// a crease hidden under it lies), so that the face runs down into it in the user's sight.
bool LiesAtTheCrease(const ClickedFace& face, const Math::PointD& crease, double distance)
{
    return distance <= kOwnCrease || (distance <= face.reach && Math::Between(face.at, crease).Dot(face.normal) >= -kHiddenDepth);
}

// Half the narrowest crown across, mm: the far side of a crown's top lies no nearer its middle.
constexpr double kHalfNarrowestCrown = 2.5;
// How far apart along a crease its crease corners may lie, mm: the fold is measured over a ball
// round each corner, which marks the corners within its radius of the crease's line; where the
// line runs across the cells the marked corners along it are not mesh neighbours, but they lie no
// farther apart than the ball is wide.
constexpr double kCreaseReach = 2.0 * BallFold::kRadius;

// The crease corners round crease corner n, its neighbours and those within kCreaseReach of it
// reached over the surface of the region: the crease's band near n, however its cells run.
template <typename Crease>
std::vector<std::uint32_t> CreaseRound(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours,
    const std::vector<char>& inRegion, const Crease& crease, std::uint32_t n)
{
    const Math::PointD from(mesh.vertices[n].position);
    std::vector<std::uint32_t> open { n }, band;
    std::unordered_set<std::uint32_t> met { n };
    while (!open.empty()) {
        const std::uint32_t v = open.back();
        open.pop_back();
        for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
            const std::uint32_t m = neighbours.neighbours[k];
            if (m >= mesh.vertexCount || !inRegion[m] || !met.insert(m).second
                || (v != n && from.Distance(Math::PointD(mesh.vertices[m].position)) > kCreaseReach))
                continue;
            open.push_back(m);
            if (crease(m))
                band.push_back(m);
        }
    }
    return band;
}

// Whether the crease at corner n lies on a crown's top, a fissure between its cusps or the valley
// where two crowns touch, rather than at a foot: over the surface on both sides of its line, within
// half the narrowest crown, a crown rises more than kHiddenDepth over it. A foot lies where a
// crown's wall meets the gum, below the crown's widest part: the gum beside it does not rise so.
// The sides are told over the surface, not across the plan, since a bulge over a foot overhangs
// the gum beside it.
template <typename Crease>
bool OnACrownsTop(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const Crease& crease, std::uint32_t n, const Math::VectorD& axis)
{
    const Math::PointD from(mesh.vertices[n].position);
    const auto offset = [&](std::uint32_t v) { return Math::Between(from, Math::PointD(mesh.vertices[v].position)); };
    // Whether a crown rises on both sides of the crease's line through n along `line` (in plan):
    // over the surface from n, in a strip across the line, through the crease's own band near n,
    // then each side apart, labelled by where it leaves the band.
    const auto risesOnBothSides = [&](const Math::VectorD& line) {
        Math::VectorD side = axis.Cross(line);
        side.Normalize();
        std::vector<std::pair<std::uint32_t, int>> open { { n, 0 } };
        std::unordered_set<std::uint32_t> met { n };
        bool rises[2] = { false, false };
        while (!open.empty()) {
            const auto [v, label] = open.back();
            open.pop_back();
            for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
                const std::uint32_t m = neighbours.neighbours[k];
                if (m >= mesh.vertexCount || !inRegion[m] || met.count(m))
                    continue;
                const Math::VectorD d = offset(m);
                if (d.Length() > kHalfNarrowestCrown || std::abs(d.Dot(line)) > kHiddenReach)
                    continue;
                int own = label;
                if (crease(m)) {
                    // The band: crease corners beside n, not on along the line or over to other creases.
                    if (label != 0 || AcrossView(d, axis).Length() > kHiddenReach)
                        continue;
                } else if (own == 0) {
                    const double across = d.Dot(side);
                    if (across == 0.0)
                        continue;
                    own = across > 0.0 ? 1 : -1;
                }
                met.insert(m);
                if (own != 0 && d.Dot(axis) > kHiddenDepth)
                    rises[own > 0 ? 0 : 1] = true;
                if (rises[0] && rises[1])
                    return true;
                open.emplace_back(m, own);
            }
        }
        return false;
    };
    // The crease's lines through n in plan, one for each way its crease corners round it lie. Where
    // lines meet (at an embrasure the feet of two crowns meet the crease up between them), it is a
    // foot if the gum lies beside any of them: up between two crowns both sides rise.
    std::vector<Math::VectorD> lines;
    for (const std::uint32_t m : CreaseRound(mesh, neighbours, inRegion, crease, n)) {
        Math::VectorD e = AcrossView(offset(m), axis);
        if (e.Normalize() == 0.0)
            continue;
        // Within 25 degrees of a line already found (either way along it), the same line.
        const bool known = std::any_of(lines.begin(), lines.end(), [&e](const Math::VectorD& l) { return std::abs(l.Dot(e)) > 0.9; });
        if (!known)
            lines.push_back(e);
    }
    // A crease corner with no crease round it is a pit, not a foot's line: a foot runs on along the
    // gum, where a pit between two crowns at a contact's top is all there is of its valley.
    return std::all_of(lines.begin(), lines.end(), risesOnBothSides);
}

// The foot a click's ray passes beyond a crease it passes on its way, deeper than `past` under the
// click at `at`: of the hidden creases at a foot (not on a crown's top) nearer the ray than
// `within` and no deeper than a crown is tall, the one the ray passes nearest.
template <typename Crease, typename Hidden>
bool FootOnTheRay(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const Crease& crease, const Hidden& hidden, double past, double within, const Math::PointD& at, const Math::VectorD& axis,
    const Math::VectorD& sight, std::uint32_t& foot)
{
    std::vector<std::pair<double, std::uint32_t>> near;
    for (std::uint32_t v = 0; v < mesh.vertexCount; ++v) {
        if (!inRegion[v] || !crease(v))
            continue;
        const Math::PointD p(mesh.vertices[v].position);
        const double depth = Math::Between(p, at).Dot(axis);
        if (depth <= past || depth > kTallestCrown)
            continue;
        const double off = OffTheRay(mesh, neighbours, inRegion, crease, v, at, sight, axis);
        if (off < within)
            near.emplace_back(off, v);
    }
    std::sort(near.begin(), near.end());
    for (const auto& [off, v] : near)
        if (hidden(v) && !OnACrownsTop(mesh, neighbours, inRegion, crease, v, axis)) {
            foot = v;
            return true;
        }
    return false;
}

// The foot under a click on a crown's outline seen from over the jaw (the sight within 15 degrees
// of the axis, the clicked face steeper than 45 degrees and facing away from the middle of the
// clicks): the user saw the outline and meant the foot under it. The way runs down the clicked
// wall, keeping within the click's reach of the section through it across the wall, never
// climbing back over the scan's noise above the deepest it reached and out toward the eye only as
// steeply down as a wall, until it can go no farther down or leaves the click's aim across the
// view; the foot is the deepest crease it met. A crease it passes on the wall (a fold in an uneven
// scan, the valley down from a contact) does not stop it: the foot is where the wall ends.
bool FootUnderTheOutline(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const std::vector<double>& weights, std::uint32_t start, const Math::PointD& at, const Math::VectorD& axis,
    const Math::VectorD& sight, const ClickedFace& clicked, const Math::PointD& middle, std::uint32_t& foot)
{
    const auto place = [&mesh](std::uint32_t v) { return Math::PointD(mesh.vertices[v].position); };
    const auto below = [&](std::uint32_t v) { return Math::Between(place(v), at).Dot(axis); };
    const auto crease = [&weights](std::uint32_t v) { return v < weights.size() && weights[v] < GeometryObjectHelperData::kCreaseWeight; };
    Math::VectorD behind = AcrossView(-clicked.normal, axis);
    if (AcrossView(-sight, axis).Length() >= kNearlyAlongTheAxis || std::abs(clicked.normal.Dot(axis)) >= kOutlineFacing
        || behind.Normalize() == 0.0 || AcrossView(Math::Between(at, middle), axis).Dot(behind) <= 0.0)
        return false;
    Math::VectorD across = axis.Cross(behind);
    across.Normalize();
    const auto inReach = [&](std::uint32_t v) {
        const Math::VectorD d = Math::Between(at, place(v));
        return std::abs(d.Dot(across)) <= kHiddenReach && AcrossView(d, axis).Length() <= kAimedWithin;
    };
    std::unordered_set<std::uint32_t> way { start };
    double deepest = below(start), deepestCrease = kHiddenDepth;
    bool met = false;
    for (std::uint32_t v = start;;) {
        std::uint32_t next = v;
        double best = -1e300;
        for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
            const std::uint32_t n = neighbours.neighbours[k];
            if (n >= mesh.vertexCount || !inRegion[n] || way.count(n) || !inReach(n))
                continue;
            if (crease(n) && below(n) > deepestCrease) {
                deepestCrease = below(n);
                foot = n;
                met = true;
            }
            const double drop = below(n) - below(v), length = place(v).Distance(place(n));
            if (below(n) - deepest <= -kDescentSlack || length <= 0.0 || -Math::Between(place(v), place(n)).Dot(behind) > std::max(drop, 0.0))
                continue;
            // On the section the nearest to it.
            const double score = -std::abs(Math::Between(at, place(n)).Dot(across));
            if (score > best) {
                best = score;
                next = n;
            }
        }
        if (next == v || below(next) > kHiddenDeepest)
            return met;
        way.insert(next);
        v = next;
        deepest = std::max(deepest, below(v));
    }
}

// The foot down the wall from a click at `at` (its nearest corner `start`) that the sight hides:
// down over the surface of the region along the axis, on the section through the click along its
// sight (back toward the eye no farther than down), to the first crease it
// meets (reaches, or passes beside), where a face of the region lies between that crease and the
// eye and the click's own ray passes it: what the user aimed at past what hid it. Where that crease
// lies on a crown's top farther from the click than its own crease (the valley at a contact, a
// fissure), or off the ray, or where the way down went down the crown's near wall or could not
// leave a crown's tip, the foot is the hidden one the ray passes beyond. None where the click lies
// at a crease already, or the way meets a crease in sight that the ray passes (the user saw what
// they clicked), or no foot lies on the ray.
bool FootDownTheWall(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const std::vector<char>& inRegion,
    const std::vector<unsigned>& regionFaces, const std::vector<double>& weights, std::uint32_t start, const Math::PointD& at,
    const Math::VectorD& axis, const Math::VectorD& sight, const ClickedFace& clicked, std::uint32_t& foot)
{
    const auto place = [&mesh](std::uint32_t v) { return Math::PointD(mesh.vertices[v].position); };
    const auto below = [&](std::uint32_t v) { return Math::Between(place(v), at).Dot(axis); };
    const auto crease = [&weights](std::uint32_t v) { return v < weights.size() && weights[v] < GeometryObjectHelperData::kCreaseWeight; };
    const auto hidden = [&](std::uint32_t v) { return FaceOverAlong(mesh, regionFaces, v, sight, kHiddenDepth, kHiddenDepth, kTallestCrown); };
    // Behind the click as the user looked: the way of the sight's ray across the axis. The way
    // down keeps to the section through the click along it, down the side of the crown turned from
    // the eye where the user aimed past what hid it, and under a bulge's lip. A sight along the
    // axis hides only what lies under the click, which the corners hidden under it hold.
    Math::VectorD behind = AcrossView(-sight, axis);
    if (behind.Normalize() < kAlongTheAxis)
        return false;
    Math::VectorD across = axis.Cross(behind);
    across.Normalize();
    std::unordered_set<std::uint32_t> way { start };
    // At a crease within the click's own reach the click lies at a foot the user saw, whichever
    // corner round it the way would look at first.
    const auto atACrease = [&](std::uint32_t n) {
        return crease(n) && below(n) <= kHiddenDepth && place(n).Distance(at) <= kHiddenReach;
    };
    for (std::uint32_t v = start;;) {
        if (atACrease(v))
            return false;
        for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k)
            if (const std::uint32_t n = neighbours.neighbours[k]; n < mesh.vertexCount && inRegion[n] && !way.count(n) && atACrease(n))
                return false;
        // The way meets a crease where it reaches a corner of it or steps past one beside it.
        std::uint32_t next = v;
        double best = -1e300;
        for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
            const std::uint32_t n = neighbours.neighbours[k];
            if (n >= mesh.vertexCount || !inRegion[n] || way.count(n))
                continue;
            if (crease(n) && below(n) > kHiddenDepth) {
                // The click means the foot its ray passes nearest. The crease the way meets is that
                // foot where the sight hid it, the ray passes it and it lies at a crown's foot, not
                // on its top (or it is the click's own, as near as the hand strays). One in sight
                // that the ray passes is what the user saw and clicked.
                const bool seen = !hidden(n);
                const double off = OffTheRay(mesh, neighbours, inRegion, crease, n, at, sight, axis);
                const bool aimed = off <= kAimedWithin;
                // Measured to the crease's line, the corner the way meets lying a cell along it,
                // held to that corner's depth: a crease running up a wall to a contact does not
                // reach up to the click.
                const bool own = LiesAtTheCrease(clicked, place(n),
                    NearestOnTheCrease(mesh, neighbours, inRegion, crease, n,
                        [&](const Math::PointD& p) { return (p + axis * (Math::Between(p, at).Dot(axis) - below(n))).Distance(at); }));
                if (aimed && (own || !OnACrownsTop(mesh, neighbours, inRegion, crease, n, axis))) {
                    if (seen)
                        return false;
                    foot = n;
                    return true;
                }
                if (own)
                    return false;
                // A crease on a crown's top the ray passes on its way (a fissure, the valley at a
                // contact), one hidden off the ray (the far side of a crown's top or a neighbour's),
                // or one in sight off it down the crown's near wall (off an incisal edge or a
                // canine's tip): the user aimed past it, at the foot the ray passes beyond; past
                // one in sight, only a foot the ray passes nearer. A crease the ray passes lies on
                // its way, and that foot deeper; one off the ray (down the near wall, in sight or
                // under a bulge) does not, and says nothing of how deep the far foot lies (the gum
                // rises between two crowns).
                return FootOnTheRay(mesh, neighbours, inRegion, crease, hidden, aimed ? below(n) : kHiddenDepth,
                    seen ? std::min(off, kAimedWithin) : kAimedWithin,
                    at, axis, sight, foot);
            }
            const double drop = below(n) - below(v), length = place(v).Distance(place(n));
            // Back toward the eye only steeply down, as under a bulge to its foot.
            if (drop <= -kDescentSlack || length <= 0.0 || -Math::Between(place(v), place(n)).Dot(behind) > std::max(drop, 0.0))
                continue;
            // On the section the nearest to it.
            const double score = -std::abs(Math::Between(at, place(n)).Dot(across));
            if (score > best) {
                best = score;
                next = n;
            }
        }
        // Stuck at the click's level with the surface falling away round it: on a crown's top (a
        // canine's tip), not in a pit at a foot; the foot the ray passes beyond the crown.
        const bool fallsAway = [&] {
            for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k)
                if (const std::uint32_t n = neighbours.neighbours[k]; n < mesh.vertexCount && inRegion[n] && below(n) > below(v) + kDescentSlack)
                    return true;
            return false;
        }();
        if (next == v && below(v) <= kHiddenDepth && fallsAway)
            return FootOnTheRay(mesh, neighbours, inRegion, crease, hidden, 0.0, kAimedWithin, at, axis, sight, foot);
        if (next == v || below(next) > kTallestCrown)
            return false;
        way.insert(next);
        v = next;
    }
}
} // namespace

std::vector<std::uint32_t> ToothContour::CornersHiddenUnder(const std::vector<unsigned>& regionFaces,
    GeometryObjectHelperData* data, const Math::GeometryObjectPoint& click, const Math::VectorD& view) const
{
    std::vector<std::uint32_t> hidden;
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, false) || view.SquaredLength() == 0.0 || NearestCorner(mesh, click) < 0)
        return hidden;
    Math::VectorD axis = view;
    axis.Normalize();
    const Math::PointD at(click.position);
    // A face hides a corner only where its outline along the view covers it, and every corner asked
    // about lies within kHiddenReach of the click's line: the faces whose outline reaches that near
    // are all that can hide one, a few of the region's.
    std::vector<unsigned> nearLine;
    {
        Math::VectorD u, w;
        AcrossTheAxis(axis, u, w);
        // Above the rounding of a point's place across the view, far under any cell.
        const double reach = kHiddenReach + 1e-6;
        for (unsigned f : regionFaces) {
            if (f >= mesh.faceCount)
                continue;
            double lowU = 1e300, highU = -1e300, lowW = 1e300, highW = -1e300;
            for (std::uint32_t c : mesh.faces[f].indices) {
                if (c >= mesh.vertexCount)
                    continue;
                const Math::VectorD d = Math::Between(at, Math::PointD(mesh.vertices[c].position));
                lowU = std::min(lowU, d.Dot(u));
                highU = std::max(highU, d.Dot(u));
                lowW = std::min(lowW, d.Dot(w));
                highW = std::max(highW, d.Dot(w));
            }
            if (lowU <= reach && highU >= -reach && lowW <= reach && highW >= -reach)
                nearLine.push_back(f);
        }
    }
    std::unordered_set<std::uint32_t> seen;
    for (unsigned f : nearLine) {
        for (std::uint32_t v : mesh.faces[f].indices) {
            if (v >= mesh.vertexCount || !seen.insert(v).second)
                continue;
            const Math::PointD p(mesh.vertices[v].position);
            Math::VectorD d(at.x - p.x, at.y - p.y, at.z - p.z);
            const double depth = d.Dot(axis);
            if (depth <= kHiddenDepth || depth > kHiddenDeepest)
                continue;
            d -= axis * depth;
            if (d.Length() <= kHiddenReach && HiddenAlong(mesh, nearLine, v, axis, kHiddenDepth, depth))
                hidden.push_back(v);
        }
    }
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

std::vector<std::uint32_t> ToothContour::CornersAClickMeans(const std::vector<unsigned>& regionFaces,
    GeometryObjectHelperData* data, const Math::GeometryObjectPoint& click, const Math::VectorD& view, double reach,
    double* depth, double* height, double* foot, const Math::VectorD* sight, std::uint32_t* hiddenFoot,
    const Math::PointD* middle) const
{
    std::vector<std::uint32_t> corners;
    for (double* figure : { depth, height, foot })
        if (figure)
            *figure = 0.0;
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, false))
        return corners;
    const int nearest = NearestCorner(mesh, click);
    if (nearest < 0)
        return corners;
    // The corners of the click's own face: the view's ray crosses it there.
    corners.push_back(static_cast<std::uint32_t>(nearest));
    if (hiddenFoot)
        *hiddenFoot = static_cast<std::uint32_t>(nearest);
    for (std::uint32_t v : mesh.faces[click.elementIndex].indices)
        if (v < mesh.vertexCount && v != static_cast<std::uint32_t>(nearest))
            corners.push_back(v);
    if (view.SquaredLength() == 0.0 || data->GetNeighbours().start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1)
        return corners;
    Math::VectorD axis = view;
    axis.Normalize();
    std::vector<char> inRegion(mesh.vertexCount, 0);
    for (unsigned f : regionFaces)
        if (f < mesh.faceCount)
            for (std::uint32_t v : mesh.faces[f].indices)
                if (v < mesh.vertexCount)
                    inRegion[v] = 1;
    const Math::PointD at(click.position);
    // Round its line of sight the click means the surface from its own level down to the foot, not
    // above it (a line through a click runs along its level or under it): each corner at what
    // passing the click there costs (MissCost), so that the creases decide.
    // The tube between two clicks reaches down to the foot the click means. A click at a foot (a
    // crease within kHiddenReach of it) means that foot as deep as it runs within reach: between
    // two clicks far apart round a crown it bows out and down the gum's scallop. A click off a
    // foot means the crease down its own side, as steep as a crown's by its foot, not one out
    // across a gentler slope: round an ear on a head, the head's creases lie that way.
    ContourMesh weighed;
    const std::vector<double>* weights = data->GetMesh(weighed, true) && weighed.concavity ? &data->GetPathWeights(weighed) : nullptr;
    const auto under = [&](std::uint32_t v) {
        const Math::PointD p(mesh.vertices[v].position);
        return Math::VectorD(at.x - p.x, at.y - p.y, at.z - p.z).Dot(axis);
    };
    double deepest = 0.0;
    for (std::uint32_t v : corners)
        deepest = std::max(deepest, under(v));
    const auto crease = [weights](std::uint32_t v) { return weights && (*weights)[v] < GeometryObjectHelperData::kCreaseWeight; };
    bool atFoot = std::any_of(corners.begin(), corners.end(), crease);
    double footDepth = 0.0, sideDepth = 0.0;
    WalkRoundTheLineOfSight(mesh, data->GetNeighbours(), inRegion, corners, at, axis, reach, kHiddenDeepest,
        [&](std::uint32_t n, double below, double across) {
            corners.push_back(n);
            if (!crease(n))
                return;
            atFoot = atFoot || (across <= kHiddenReach && below <= kHiddenReach);
            footDepth = std::max(footDepth, below);
            if (below >= kSideSlope * across)
                sideDepth = std::max(sideDepth, below);
        });
    // What the user saw from where they looked: where the sight hides the foot of the click's crown
    // (under a bulge, behind the crown from a turned view), the click means that foot, the first
    // hidden crease down its wall; the ray itself runs on into the crown.
    if (sight && hiddenFoot && sight->SquaredLength() > 0.0 && weights) {
        Math::VectorD eye = *sight;
        eye.Normalize();
        // The foot under the outline the user saw; or else the one their sight hid.
        const ClickedFace face = FaceOfClick(mesh, click, eye);
        if (!middle || !FootUnderTheOutline(mesh, data->GetNeighbours(), inRegion, *weights, corners.front(), at, axis, eye, face, *middle, *hiddenFoot))
            FootDownTheWall(mesh, data->GetNeighbours(), inRegion, regionFaces, *weights, corners.front(), at, axis, eye, face, *hiddenFoot);
    }
    deepest = std::max(deepest, atFoot ? footDepth : sideDepth);
    const std::vector<std::uint32_t> hidden = CornersHiddenUnder(regionFaces, data, click, view);
    corners.insert(corners.end(), hidden.begin(), hidden.end());
    // The click's own corner first: a search starts there.
    std::sort(corners.begin() + 1, corners.end());
    corners.erase(std::unique(corners.begin() + 1, corners.end()), corners.end());
    corners.erase(std::remove(corners.begin() + 1, corners.end(), corners.front()), corners.end());
    // Its foot is what it hides: the deepest corner under its own overhang; on an open wall or the
    // gum, its own level, as clicked.
    double hides = 0.0;
    for (std::uint32_t v : hidden)
        hides = std::max(hides, under(v));
    deepest = std::max(deepest, hides);
    if (depth)
        *depth = deepest;
    if (foot)
        *foot = hides;
    if (height)
        for (std::uint32_t v : corners)
            *height = std::max(*height, -under(v));
    return corners;
}

} // namespace Zelk::Contours
