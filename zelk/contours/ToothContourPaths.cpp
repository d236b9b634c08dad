// Joining contour points by cheapest paths over the edges of the jaw mesh.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/math/VectorD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Zelk::Contours {

namespace {

// The corner of the point's face nearest to it; -1 when the point lies on no face of the mesh.
int NearestCorner(const ContourMesh& mesh, const Math::GeometryObjectPoint& point)
{
    if (point.elementIndex < 0 || static_cast<unsigned>(point.elementIndex) >= mesh.faceCount)
        return -1;
    const Math::PointD p(point.position);
    const std::uint32_t* corners = mesh.faces[point.elementIndex].indices;
    int best = -1;
    float bestDistance = 0.0f;
    for (int k = 0; k < 3; ++k) {
        if (corners[k] >= mesh.vertexCount)
            continue;
        const double d = p.Distance(Math::PointD(mesh.vertices[corners[k]].position));
        if (best < 0 || d < static_cast<double>(bestDistance)) {
            best = static_cast<int>(corners[k]);
            bestDistance = static_cast<float>(d);
        }
    }
    return best;
}

// How far the overhang over a hidden crease may lie from the click's level along the view, mm.
constexpr double kSameLevel = 1.0;
// How far across the view a corner hidden under a click may lie from it, and how much deeper along
// the view than the click it must lie to be hidden rather than only down a slope, mm.
constexpr double kHiddenReach = 0.5;
constexpr double kHiddenDepth = 0.3;
// ...and at most this much deeper: a crown's side is no taller.
constexpr double kHiddenDeepest = 6.0;
// A path weight under this is a crease (a flat surface weighs 0.5).
constexpr double kCrease = 0.3;

// Whether a face of the region not touching corner v lies over it along the axis, more than
// clearance nearer the viewer, at a height over the corner between low and high.
bool FaceOverAlong(const ContourMesh& mesh, const std::vector<unsigned>& regionFaces, std::uint32_t v,
    const Math::VectorD& axis, double clearance, double low, double high)
{
    const Math::PointD p(mesh.vertices[v].position);
    // Two directions across the axis, for the faces' outlines seen along it.
    Math::VectorD u = std::abs(axis.x) < 0.9 ? axis.Cross(Math::VectorD(1.0, 0.0, 0.0)) : axis.Cross(Math::VectorD(0.0, 1.0, 0.0));
    u.Normalize();
    const Math::VectorD w = axis.Cross(u);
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

// Whether the crease through corner v falls on steeply past it along the axis: a crease corner of
// the region next to it lies deeper by more than its distance across the axis. There the crease runs
// on down a valley along the line of sight, as where two crowns meet.
bool CreaseFallsOnPast(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours,
    const std::vector<double>& weights, const std::vector<char>& inRegion, std::uint32_t v, const Math::VectorD& axis,
    double crease)
{
    const Math::PointD at(mesh.vertices[v].position);
    for (std::uint32_t k = neighbours.start[v]; k < neighbours.start[v + 1]; ++k) {
        const std::uint32_t n = neighbours.neighbours[k];
        if (n >= mesh.vertexCount || !inRegion[n] || !(weights[n] < crease))
            continue;
        const Math::PointD p(mesh.vertices[n].position);
        Math::VectorD d(at.x - p.x, at.y - p.y, at.z - p.z);
        const double deeper = d.Dot(axis);
        d -= axis * deeper;
        if (deeper > d.Length())
            return true;
    }
    return false;
}

// The part of d across the axis.
Math::VectorD AcrossView(Math::VectorD d, const Math::VectorD& axis) { return d - axis * d.Dot(axis); }

// Walks over the surface of the region from corner `from`, through the corners within `reach` across
// the view of the click at `at` and from `above` over it to `below` under it along the axis, and
// hands each corner reached to reached(corner, its place, depth under the click, distance across).
// Over the surface, the way down the click's own side, so that no other part of the object the line
// of sight passes is met.
template <typename Reached>
void WalkRoundTheLineOfSight(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours,
    const std::vector<char>& inRegion, std::uint32_t from, const Math::PointD& at, const Math::VectorD& axis,
    double reach, double above, double below, Reached reached)
{
    std::vector<std::uint32_t> open { from };
    std::unordered_set<std::uint32_t> met { from };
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
            if (depth < -above || depth > below || across > reach)
                continue;
            open.push_back(n);
            reached(n, p, depth, across);
        }
    }
}

// The deepest crease corner of the region under a click at `at` seen along the axis, over
// kHiddenDepth deeper than the click: reached from the corner `from` within kHiddenReach of the
// click's line of sight, from kHiddenDepth above it down to kHiddenDeepest below; measured in
// millimetres, so that the same foot is found however finely the side is meshed. `from` where
// there is none.
int DeepestCreaseDownTheSurface(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours,
    const std::vector<double>& weights, const std::vector<char>& inRegion, std::uint32_t from, const Math::PointD& at,
    const Math::VectorD& axis)
{
    int best = static_cast<int>(from);
    double bestDepth = kHiddenDepth;
    WalkRoundTheLineOfSight(mesh, neighbours, inRegion, from, at, axis, kHiddenReach, kHiddenDepth, kHiddenDeepest,
        [&](std::uint32_t n, const Math::PointD&, double depth, double) {
            if (depth > bestDepth && weights[n] < kCrease) {
                best = static_cast<int>(n);
                bestDepth = depth;
            }
        });
    return best;
}

} // namespace

bool ToothContour::FindPathOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
    int start, int target, const std::vector<std::uint32_t>& startHidden, const std::vector<std::uint32_t>& targetHidden) const
{
    if (!data)
        return false;
    ContourMesh mesh;
    if (!data->GetMesh(mesh, true) || !mesh.concavity)
        return false;
    std::vector<GeometryObjectHelperData::VertexRecord>& records = data->GetRecords();
    if (start < 0 || target < 0 || static_cast<unsigned>(start) >= mesh.vertexCount
        || static_cast<unsigned>(target) >= mesh.vertexCount || records.size() != mesh.vertexCount
        || data->GetNeighbours().start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1
        || data->GetNeighbourDistances().size() != data->GetNeighbours().neighbours.size())
        return false;

    const Geometry::RenderableVertex* vertices = mesh.vertices;
    const double* weight = data->GetPathWeights(mesh).data();
    const double* length = data->GetNeighbourDistances().data();
    // Beside the mesh's edges, a drop from start onto each corner hidden under it and a rise from
    // each corner hidden under target onto it, at no cost, named by a step past the edges' ones.
    const MeshLib::VertexNeighbours& graph = data->GetNeighbours();
    const auto drop = static_cast<std::uint32_t>(graph.neighbours.size());
    const auto hiddenUnderTarget = [&targetHidden](std::uint32_t v) {
        return std::binary_search(targetHidden.begin(), targetHidden.end(), v);
    };
    const auto from = static_cast<std::uint32_t>(start), to = static_cast<std::uint32_t>(target);
    const auto neighbours = [&](std::uint32_t u, auto&& visit) {
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k)
            visit(graph.neighbours[k], k);
        if (u == from)
            for (std::uint32_t v : startHidden)
                if (v < mesh.vertexCount)
                    visit(v, drop);
        if (hiddenUnderTarget(u))
            visit(to, drop);
    };
    const auto cost = [weight, length, drop](std::uint32_t, std::uint32_t v, std::uint32_t k) {
        return k == drop ? 0.0 : weight[v] * length[k];
    };
    if (!MeshLib::SearchCheapestPathOver(neighbours, records, from, to, cost, [](std::uint32_t) { return 0.0; }, 99999))
        return false;

    std::vector<std::uint32_t> reversed;
    std::int32_t v = target;
    // Risen to from under it, the target is no point of the line: the line runs along the foot.
    if (const std::int32_t under = records[static_cast<std::size_t>(v)].previous;
        under >= 0 && under != start && hiddenUnderTarget(static_cast<std::uint32_t>(under)))
        v = under;
    for (; v != start;) {
        if (v < 0 || reversed.size() > mesh.vertexCount)
            return false;
        reversed.push_back(static_cast<std::uint32_t>(v));
        v = records[static_cast<std::size_t>(v)].previous;
    }
    const int type = m_points.empty() ? data->GetTypeCode() : m_points.front().objectType;
    path.reserve(path.size() + reversed.size());
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
        Math::GeometryObjectPoint point;
        point.position = vertices[*it].position;
        point.objectType = type;
        point.elementIndex = 0;
        path.push_back(point);
    }
    return true;
}

bool ToothContour::FindPathOnAllModel(std::vector<Math::GeometryObjectPoint>& path,
    const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data, int start, int target,
    const std::vector<std::uint32_t>& startHidden, const std::vector<std::uint32_t>& targetHidden) const
{
    (void)regionFaces;
    Utils::Log("ToothContour::FindPathOnAllModel starts");
    if (!data || !data->MarkWholeObject())
        return false;
    return FindPathOnRegion(path, data, start, target, startHidden, targetHidden);
}

void ToothContour::FindPathBetweenPoints(const std::vector<unsigned>& regionFaces,
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, const Math::GeometryObjectPoint& a,
    const Math::GeometryObjectPoint& b) const
{
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, false))
        return;
    FindPathBetweenCorners(regionFaces, path, data, NearestCorner(mesh, a), NearestCorner(mesh, b));
}

void ToothContour::FindPathBetweenCorners(const std::vector<unsigned>& regionFaces,
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, int start, int target,
    const std::vector<std::uint32_t>& startHidden, const std::vector<std::uint32_t>& targetHidden) const
{
    if (!data || start < 0 || target < 0)
        return;
    if (!FindPathOnRegion(path, data, start, target, startHidden, targetHidden))
        FindPathOnAllModel(path, regionFaces, data, start, target, startHidden, targetHidden);
}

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
    std::unordered_set<std::uint32_t> seen;
    for (unsigned f : regionFaces) {
        if (f >= mesh.faceCount)
            continue;
        for (std::uint32_t v : mesh.faces[f].indices) {
            if (v >= mesh.vertexCount || !seen.insert(v).second)
                continue;
            const Math::PointD p(mesh.vertices[v].position);
            Math::VectorD d(at.x - p.x, at.y - p.y, at.z - p.z);
            const double depth = d.Dot(axis);
            if (depth <= kHiddenDepth || depth > kHiddenDeepest)
                continue;
            d -= axis * depth;
            if (d.Length() <= kHiddenReach && HiddenAlong(mesh, regionFaces, v, axis, kHiddenDepth, depth))
                hidden.push_back(v);
        }
    }
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}

int ToothContour::PathCornerAt(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
    const Math::GeometryObjectPoint& click, const Math::VectorD& view, const Math::PointD* middle) const
{
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, true) || !mesh.concavity)
        return -1;
    const int nearest = NearestCorner(mesh, click);
    if (nearest < 0 || view.SquaredLength() == 0.0)
        return nearest;
    Math::VectorD axis = view;
    axis.Normalize();
    const std::vector<double>& weights = data->GetPathWeights(mesh);
    const Math::PointD at(click.position);
    int best = nearest;
    double bestWeight = std::min(weights[static_cast<std::size_t>(nearest)], kCrease);
    // A corner is met once for each of its faces: it is weighed once.
    std::unordered_set<std::uint32_t> weighed;
    for (unsigned f : regionFaces) {
        if (f >= mesh.faceCount)
            continue;
        for (std::uint32_t v : mesh.faces[f].indices) {
            if (v >= mesh.vertexCount || !(weights[v] < bestWeight) || !weighed.insert(v).second)
                continue;
            const Math::PointD p(mesh.vertices[v].position);
            Math::VectorD d(at.x - p.x, at.y - p.y, at.z - p.z);
            const double depth = d.Dot(axis);
            if (depth <= kHiddenDepth)
                continue;
            d -= axis * depth;
            if (d.Length() > kHiddenReach || !HiddenAlong(mesh, regionFaces, v, axis, kHiddenDepth, depth))
                continue;
            best = static_cast<int>(v);
            bestWeight = weights[v];
        }
    }
    if (!middle)
        return best;
    // Down a side meshed as finely as its top, folds of the side are creases too, some more concave
    // than the foot: the foot is the deepest crease reached.
    const auto depthOf = [&mesh, &at, &axis](int v) {
        const Math::PointD p(mesh.vertices[static_cast<std::size_t>(v)].position);
        return Math::VectorD(at.x - p.x, at.y - p.y, at.z - p.z).Dot(axis);
    };
    if (const int down = FootDownTheSurface(regionFaces, data, click, axis, nearest, *middle);
        down != nearest && depthOf(down) > depthOf(best))
        return down;
    if (best != nearest || weights[static_cast<std::size_t>(nearest)] < kCrease)
        return best;
    return FootBelowWallClick(regionFaces, data, click, axis, nearest, *middle, false);
}

namespace {

// A click on its crown's own side: its face faces away from the middle of the tooth's clicks (faces
// face out of the jaw here), where a neighbour's side past the contact faces toward the tooth.
struct OwnSideClick {
    ContourMesh mesh;
    Math::VectorD normal; // of the click's face, of unit length
    Math::PointD at; // the click
    Math::VectorD out; // from the middle to the click, across the view
    std::vector<char> inRegion; // per corner, whether it belongs to a face of the region
};

// False where the click lies on no face of a mesh weighed for paths, or not on its crown's own side.
bool ClickOnItsOwnSide(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
    const Math::GeometryObjectPoint& click, const Math::VectorD& axis, const Math::PointD& middle, OwnSideClick& side)
{
    ContourMesh& mesh = side.mesh;
    const MeshLib::VertexNeighbours& neighbours = data->GetNeighbours();
    if (!data->GetMesh(mesh, true) || !mesh.concavity || neighbours.start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1
        || click.elementIndex < 0 || static_cast<unsigned>(click.elementIndex) >= mesh.faceCount)
        return false;
    const std::uint32_t* own = mesh.faces[click.elementIndex].indices;
    if (own[0] >= mesh.vertexCount || own[1] >= mesh.vertexCount || own[2] >= mesh.vertexCount)
        return false;
    const Math::PointD a(mesh.vertices[own[0]].position), b(mesh.vertices[own[1]].position), c(mesh.vertices[own[2]].position);
    side.normal = Math::VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(Math::VectorD(c.x - a.x, c.y - a.y, c.z - a.z));
    side.at = Math::PointD(click.position);
    side.out = AcrossView(Math::VectorD(side.at.x - middle.x, side.at.y - middle.y, side.at.z - middle.z), axis);
    if (side.normal.Normalize() == 0.0 || AcrossView(side.normal, axis).Dot(side.out) <= 0.0)
        return false;
    side.inRegion.assign(mesh.vertexCount, 0);
    for (unsigned f : regionFaces)
        if (f < mesh.faceCount)
            for (std::uint32_t v : mesh.faces[f].indices)
                if (v < mesh.vertexCount)
                    side.inRegion[v] = 1;
    return true;
}


// Whether a click's path corner (from PathCornerAt) lies up its crown: the click lies on no crease,
// and its corner is its own nearest, moved to no foot.
bool CornerUpTheCrown(const OwnSideClick& side, GeometryObjectHelperData& data, const Math::GeometryObjectPoint& click, int corner)
{
    const int nearest = NearestCorner(side.mesh, click);
    return nearest >= 0 && corner == nearest && !(data.GetPathWeights(side.mesh)[static_cast<std::size_t>(nearest)] < kCrease);
}

// Whether a crease lies inward of the click, within 2 mm across and no more than 1 mm above it: the
// click lies on the gum past the foot, or on a neighbour's crown past the valley where the crowns
// meet, not up the crown's wall.
bool ClickPastACrease(const OwnSideClick& side, GeometryObjectHelperData& data, const Math::VectorD& axis, int corner,
    const Math::PointD& middle)
{
    // Up a crown's own wall only the crown lies inward of the click, above it. On the gum the foot
    // lies inward, at the click's level or a little above; on a neighbour's crown the valley where
    // the crowns meet lies inward, below. The walk goes over a neighbour's top to its valley; a
    // crease higher than kAbove (the tooth's own top) does not count.
    constexpr double kReach = 2.0;
    constexpr double kAbove = 1.0;
    // Inward: within 45 degrees of the way from the click to the middle, not the foot curving round
    // the crown beside the click.
    constexpr double kInward = 0.7071;
    if (corner < 0 || static_cast<std::uint32_t>(corner) >= side.mesh.vertexCount)
        return false;
    const std::vector<double>& weights = data.GetPathWeights(side.mesh);
    const double clickOut = side.out.Length();
    Math::VectorD outward = side.out;
    if (outward.Normalize() == 0.0)
        return false;
    bool inward = false;
    WalkRoundTheLineOfSight(side.mesh, data.GetNeighbours(), side.inRegion, static_cast<std::uint32_t>(corner), side.at,
        axis, kReach, kHiddenDeepest, kHiddenDeepest, [&](std::uint32_t n, const Math::PointD& p, double depth, double across) {
            if (!(weights[n] < kCrease))
                return;
            if (AcrossView(Math::VectorD(p.x - middle.x, p.y - middle.y, p.z - middle.z), axis).Length() <= clickOut
                && depth > -kAbove
                && -AcrossView(Math::VectorD(p.x - side.at.x, p.y - side.at.y, p.z - side.at.z), axis).Dot(outward)
                    >= kInward * across)
                inward = true;
        });
    return inward;
}

} // namespace

int ToothContour::FootDownTheSurface(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
    const Math::GeometryObjectPoint& click, const Math::VectorD& axis, int nearest, const Math::PointD& middle) const
{
    // Only from the crown's own side: a click past the contact lies on the neighbour's side, facing
    // the tooth, and the crease down that side is the neighbour's.
    OwnSideClick side;
    if (!ClickOnItsOwnSide(regionFaces, data, click, axis, middle, side))
        return nearest;
    const ContourMesh& mesh = side.mesh;
    const MeshLib::VertexNeighbours& neighbours = data->GetNeighbours();
    const std::vector<char>& inRegion = side.inRegion;
    const Math::PointD& at = side.at;
    const std::vector<double>& weights = data->GetPathWeights(mesh);
    const int foot
        = DeepestCreaseDownTheSurface(mesh, neighbours, weights, inRegion, static_cast<std::uint32_t>(nearest), at, axis);
    // A crease that falls on steeply past it runs down a valley where two crowns meet: the click on
    // it lies on the foot it means.
    if (foot != nearest
        && CreaseFallsOnPast(mesh, neighbours, weights, inRegion, static_cast<std::uint32_t>(foot), axis, kCrease))
        return nearest;
    return foot;
}

int ToothContour::FootBelowWallClick(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
    const Math::GeometryObjectPoint& click, const Math::VectorD& axis, int nearest, const Math::PointD& middle,
    bool roundTheFoot) const
{
    // How far across the view the foot may lie from a click up its crown's wall (the ellipse of
    // clicks by eye cuts up to 0.75 mm inside a crown's corners; on a tooth clicked round its foot,
    // one drawn inside the crown's box cuts up to 1.5 mm in), how much deeper it must lie, and how
    // much deeper at most: a crown is no taller.
    constexpr double kReach = 1.0;
    constexpr double kReachRoundTheFoot = 2.0;
    const double reach = roundTheFoot ? kReachRoundTheFoot : kReach;
    constexpr double kLower = kHiddenDepth;
    constexpr double kDeepest = kHiddenDeepest;
    // A face nearer the view than this (the cosine of its slope, 45 degrees) is no wall, unless the
    // foot lies under the crown's side: the click lies above the widest line of a side that bulges
    // out over its foot, where the side slopes back in towards the top.
    constexpr double kSteep = 0.7071;
    // On a tooth clicked round its foot, a face steeper than this (20 degrees) is a wall too where
    // its foot lies within kReach across and more steeply below it than 45 degrees: a crown's side
    // near a contact, gentle along the view where it meets the neighbour's.
    constexpr double kSloped = 0.94;
    // The walk goes this much farther across than the reach: round a side bulging out past it, to
    // the foot under it.
    constexpr double kRound = 1.0;
    // The click lies on its crown's own side, whose foot lies outward and below; a click on a
    // neighbour's side lies on the neighbour. A steep side is a wall whatever lies below it; a
    // gentler one only where the foot it stands on is overhung, as the crown slopes back in above a
    // bulge (the gum, or a crown's top, overhangs nothing).
    OwnSideClick side;
    if (!ClickOnItsOwnSide(regionFaces, data, click, axis, middle, side))
        return nearest;
    const ContourMesh& mesh = side.mesh;
    const MeshLib::VertexNeighbours& neighbours = data->GetNeighbours();
    const std::vector<char>& inRegion = side.inRegion;
    const Math::PointD& at = side.at;
    const Math::VectorD& out = side.out;
    const bool steep = std::abs(side.normal.Dot(axis)) <= kSteep;
    const bool sloped = roundTheFoot && std::abs(side.normal.Dot(axis)) <= kSloped;
    const std::vector<double>& weights = data->GetPathWeights(mesh);
    // Walked over the surface from the click's corner within the cylinder round its line of sight,
    // the crease nearest the click across the view that lies lower and farther out from the middle
    // (and below the region's faces when the click's face is not steep).
    const double clickOut = out.Length();
    int best = nearest;
    double bestAcross = reach;
    WalkRoundTheLineOfSight(mesh, neighbours, inRegion, static_cast<std::uint32_t>(nearest), at, axis, reach + kRound,
        kLower, kDeepest, [&](std::uint32_t n, const Math::PointD& p, double depth, double across) {
            if (weights[n] < kCrease && depth > kLower && across < bestAcross
                && AcrossView(Math::VectorD(p.x - middle.x, p.y - middle.y, p.z - middle.z), axis).Length() > clickOut
                && (steep || (sloped && across < kReach && depth > across)
                    || FaceOverAlong(mesh, regionFaces, n, axis, kLower, kLower, depth))) {
                best = static_cast<int>(n);
                bestAcross = across;
            }
        });
    // On a tooth clicked round its foot, the valley where two crowns meet is the foot the click
    // beside it means.
    if (best != nearest && !roundTheFoot
        && CreaseFallsOnPast(mesh, neighbours, weights, inRegion, static_cast<std::uint32_t>(best), axis, kCrease))
        return nearest;
    return best;
}

std::vector<std::size_t> ToothContour::StartWallClicksAtTheFoot(const std::vector<unsigned>& regionFaces,
    const std::vector<GeometryObjectHelperData*>& data, const std::vector<Math::GeometryObjectPoint>& clicks,
    const Math::VectorD& view, const Math::PointD& middle, std::vector<int>& corners) const
{
    std::vector<std::size_t> moved;
    if (data.size() != clicks.size() || corners.size() != clicks.size() || view.SquaredLength() == 0.0)
        return moved;
    Math::VectorD axis = view;
    axis.Normalize();
    // Off a crease and at its own corner, and of those the clicks up the crown's wall: one on the gum
    // past the foot or on a neighbour's crown past the valley, clicked by eye round the tooth, is no
    // part of a line drawn up the crown.
    std::vector<std::size_t> off, up;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        OwnSideClick side;
        if (data[i] && ClickOnItsOwnSide(regionFaces, data[i], clicks[i], axis, middle, side)
            && CornerUpTheCrown(side, *data[i], clicks[i], corners[i])) {
            off.push_back(i);
            if (!ClickPastACrease(side, *data[i], axis, corners[i], middle))
                up.push_back(i);
        }
    }
    // Half the clicks or more up the crown: a line drawn up the crown on purpose, kept as clicked.
    if (2 * up.size() >= clicks.size())
        return moved;
    // Fewer than half off the foot at all: every one with a foot below it starts there. Else only
    // those up the wall do; one on the gum or a neighbour keeps its corner.
    for (std::size_t i : 2 * off.size() < clicks.size() ? off : up)
        if (const int foot = FootBelowWallClick(regionFaces, data[i], clicks[i], axis, corners[i], middle, true);
            foot != corners[i]) {
            corners[i] = foot;
            moved.push_back(i);
        }
    return moved;
}

} // namespace Zelk::Contours
