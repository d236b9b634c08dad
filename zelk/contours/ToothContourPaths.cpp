// Joining contour points by cheapest paths over the edges of the jaw mesh.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ClickTube.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/NarrowCreases.h"
#include "zelk/contours/NearestCorner.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/VectorD.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

// A path weight under this is a crease; a flat surface weighs kFlatWeight.
constexpr double kCrease = GeometryObjectHelperData::kCreaseWeight;
constexpr double kFlatWeight = 0.5;
// The cost per mm of a path step beyond its crease's weight (0.5 flat): the step's distance from the
// clicks' chord across the view, as a share of the tube's radius, squared; and its turn away from
// the chord's way, half of it for a step across, all of it for one back. A small floor keeps every
// step's cost above nothing, so that the corners a path drops onto are told from those it walks to.
constexpr double kOffChordCost = 0.2;
constexpr double kTurnCost = 0.2;
// And its height off the deeper of the clicks' feet, over or under it, as a share of the tube's
// height: of two creases under a bulge, a fold up an evenly meshed side and the foot under it, the
// foot; and between two clicks on a crown's top, the top, not the foot a wall's height under them
// that the tube reaches down to for the clicks at the foot either side.
constexpr double kOffFootCost = 0.2;
constexpr double kLeastWeight = 1e-3;
// And per mm the line climbs or drops over the foot between a step's two ends: the loop is one line
// at one height, so a lone click up a wall among clicks at its foot is cheaper to pass at the foot
// below it than to climb to and back, while a loop clicked all round up the wall climbs nowhere.
constexpr double kClimbCost = 0.2;

// The cost of the step u -> v over an edge of the given length onto a corner of the given path
// weight, kept to the tube between two clicks when one is given.
double StepCost(double weight, double length, const ClickTube* tube, const Math::PointD& u, const Math::PointD& v)
{
    double w = std::max(weight, kLeastWeight);
    if (tube) {
        const double off = tube->OffChord(v);
        w += kOffChordCost * off * off + kTurnCost * 0.5 * (1.0 - tube->Heading(u, v)) + kOffFootCost * tube->OffFoot(v);
        return w * length + kClimbCost * std::abs(tube->OverFoot(v) - tube->OverFoot(u));
    }
    return w * length;
}

// What the line pays for passing a click at corner p, the start click of the tube's or its end
// click: what a detour out to the click's line of sight and back would cost up a side as steep as a
// crown's by its foot (60 degrees: twice as long as it is wide). The user chose where across the
// view to click, the surface how deep, so the way along the line of sight (down a wall, under a
// bulge to its foot) is free; where the way across to the click is a crease, the line walks it.
constexpr double kDetourPerAcross = 2.0 * 2.0;
double MissCost(const ClickTube& tube, const Math::PointD& p, bool end)
{
    return kDetourPerAcross * kFlatWeight * tube.FromSight(p, end);
}

// Appends the corners, last first, as points of the path (triangle index 0, the given type code).
void AppendCorners(std::vector<Math::GeometryObjectPoint>& path, const Geometry::RenderableVertex* vertices,
    const std::vector<std::uint32_t>& reversed, int type)
{
    path.reserve(path.size() + reversed.size());
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) {
        Math::GeometryObjectPoint point;
        point.position = vertices[*it].position;
        point.objectType = type;
        point.elementIndex = 0;
        path.push_back(point);
    }
}

} // namespace

bool ToothContour::FindPathOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
    const std::vector<std::uint32_t>& starts, const std::vector<std::uint32_t>& targets, const ClickTube* tube,
    std::uint32_t* startTaken, std::uint32_t* targetReached) const
{
    if (!data || starts.empty() || targets.empty())
        return false;
    ContourMesh mesh;
    if (!data->GetMesh(mesh, true) || !mesh.concavity)
        return false;
    std::vector<GeometryObjectHelperData::VertexRecord>& records = data->GetRecords();
    const MeshLib::VertexNeighbours& graph = data->GetNeighbours();
    if (records.size() != mesh.vertexCount || graph.start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1
        || data->GetNeighbourDistances().size() != graph.neighbours.size())
        return false;
    for (const std::vector<std::uint32_t>* corners : { &starts, &targets })
        for (std::uint32_t v : *corners)
            if (v >= mesh.vertexCount)
                return false;

    const Geometry::RenderableVertex* vertices = mesh.vertices;
    const double* weight = data->GetPathWeights(mesh).data();
    const double* length = data->GetNeighbourDistances().data();
    // One search from every start to every target: beside the mesh's edges, a drop from the first
    // start onto each other one and a rise from each other target onto the first, named by a step
    // past the edges' ones. In a tube each costs what passing its click there costs beyond passing
    // it at the first start or target; without one, nothing.
    const auto drop = static_cast<std::uint32_t>(graph.neighbours.size());
    std::vector<std::uint32_t> startSet = starts, targetSet = targets;
    std::sort(startSet.begin(), startSet.end());
    std::sort(targetSet.begin(), targetSet.end());
    const auto isStart = [&startSet](std::uint32_t v) { return std::binary_search(startSet.begin(), startSet.end(), v); };
    const auto isTarget = [&targetSet](std::uint32_t v) { return std::binary_search(targetSet.begin(), targetSet.end(), v); };
    const std::uint32_t from = starts.front(), to = targets.front();
    const auto neighbours = [&](std::uint32_t u, auto&& visit) {
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k)
            visit(graph.neighbours[k], k);
        if (u == from)
            for (std::uint32_t v : starts)
                if (v != from)
                    visit(v, drop);
        if (u != to && isTarget(u))
            visit(to, drop);
    };
    const auto place = [vertices](std::uint32_t v) { return Math::PointD(vertices[v].position); };
    const auto cost = [&](std::uint32_t u, std::uint32_t v, std::uint32_t k) {
        if (k != drop)
            return StepCost(weight[v], length[k], tube, place(u), place(v));
        if (!tube)
            return 0.0;
        return u == from ? std::max(0.0, MissCost(*tube, place(v), false) - MissCost(*tube, place(from), false))
                         : std::max(0.0, MissCost(*tube, place(u), true) - MissCost(*tube, place(to), true));
    };
    records[from].inRegion = 1;
    if (!isTarget(from)
        && !MeshLib::SearchCheapestPathOver(neighbours, records, from, to, cost, [](std::uint32_t) { return 0.0; }, 99999))
        return false;

    // Back from the target reached (not the first target when risen to it from another) to the last
    // start on the way.
    std::int32_t v = static_cast<std::int32_t>(to);
    if (const std::int32_t before = records[to].previous; v != static_cast<std::int32_t>(from) && before >= 0
        && isTarget(static_cast<std::uint32_t>(before))
        && static_cast<float>(cost(static_cast<std::uint32_t>(before), to, drop) + static_cast<double>(records[static_cast<std::size_t>(before)].distance))
            == records[to].distance)
        v = before;
    if (isTarget(from))
        v = static_cast<std::int32_t>(from);
    const std::uint32_t reached = static_cast<std::uint32_t>(v);
    std::vector<std::uint32_t> reversed;
    while (!isStart(static_cast<std::uint32_t>(v))) {
        if (v < 0 || reversed.size() > mesh.vertexCount)
            return false;
        reversed.push_back(static_cast<std::uint32_t>(v));
        v = records[static_cast<std::size_t>(v)].previous;
    }
    if (startTaken)
        *startTaken = static_cast<std::uint32_t>(v);
    if (targetReached)
        *targetReached = reached;
    AppendCorners(path, vertices, reversed, m_points.empty() ? data->GetTypeCode() : m_points.front().objectType);
    return true;
}

bool ToothContour::FindLoopOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
    const std::vector<std::vector<std::uint32_t>>& means, const std::vector<ClickTube>& tubes, std::size_t* stuck,
    std::vector<std::uint32_t>* passes) const
{
    if (stuck)
        *stuck = 0;
    const std::size_t layers = means.size();
    if (!data || layers < 2 || tubes.size() != layers)
        return false;
    ContourMesh mesh;
    if (!data->GetMesh(mesh, true) || !mesh.concavity)
        return false;
    const std::vector<GeometryObjectHelperData::VertexRecord>& region = data->GetRecords();
    const MeshLib::VertexNeighbours& graph = data->GetNeighbours();
    if (region.size() != mesh.vertexCount || graph.start.size() != static_cast<std::size_t>(mesh.vertexCount) + 1
        || data->GetNeighbourDistances().size() != graph.neighbours.size())
        return false;
    for (const std::vector<std::uint32_t>& corners : means)
        if (corners.empty() || std::any_of(corners.begin(), corners.end(), [&mesh](std::uint32_t v) { return v >= mesh.vertexCount; }))
            return false;

    // The region's corners numbered apart, and a state for each corner on each click's way: the
    // way from click i to the next within its tube.
    std::vector<std::int32_t> local(mesh.vertexCount, -1);
    std::vector<std::uint32_t> corner;
    for (std::uint32_t v = 0; v < mesh.vertexCount; ++v)
        if (region[v].inRegion) {
            local[v] = static_cast<std::int32_t>(corner.size());
            corner.push_back(v);
        }
    const auto count = static_cast<std::uint32_t>(corner.size());
    if (static_cast<double>(count) * static_cast<double>(layers) + 2.0 > 4.0e9)
        return false;
    const Geometry::RenderableVertex* vertices = mesh.vertices;
    const auto place = [vertices](std::uint32_t v) { return Math::PointD(vertices[v].position); };
    struct State {
        double distance = 1e300;
        std::int32_t previous = -1;
        std::uint8_t inRegion = 0;
        std::uint8_t settled = 0;
    };
    const auto states = static_cast<std::uint32_t>(count * layers);
    const std::uint32_t source = states, target = states + 1;
    std::vector<State> records(states + 2);
    // Each way keeps to its own stretch of the loop: inside its tube, and no nearer than its own the
    // chord of any way but its two neighbours that runs against it, so that the loop cannot fold
    // back along another stretch and passes its clicks in their order. A way running along with
    // it (clicks put round a second time, between the first) shares its stretch.
    std::vector<double> across(layers);
    for (std::uint32_t l = 0; l < count; ++l) {
        const Math::PointD p = place(corner[l]);
        for (std::size_t j = 0; j < layers; ++j)
            across[j] = tubes[j].FromChord(p);
        for (std::size_t i = 0; i < layers; ++i) {
            bool own = tubes[i].Excess(p) <= 0.0;
            for (std::size_t j = (i + 2) % layers; own && j != (i + layers - 1) % layers; j = (j + 1) % layers)
                own = across[i] <= across[j] || !tubes[i].RunsAgainst(tubes[j]);
            records[i * count + l].inRegion = own ? 1 : 0;
        }
    }
    records[target].inRegion = 1;
    std::vector<std::vector<std::uint32_t>> sorted = means;
    for (std::vector<std::uint32_t>& corners : sorted)
        std::sort(corners.begin(), corners.end());
    const auto meant = [&sorted](std::size_t i, std::uint32_t v) {
        return std::binary_search(sorted[i].begin(), sorted[i].end(), v);
    };
    const double* weight = data->GetPathWeights(mesh).data();
    const double* length = data->GetNeighbourDistances().data();
    // Steps past the edges' own: from one click's way onto the next's at a corner the next click
    // means and from the source onto the first way, each at what passing the click there costs;
    // from the last way onto the target, at what passing the first click there costs too. The line
    // is closed again where the first search ended, so that end is chosen by what passing the first
    // click there costs, not by how cheaply the last way reaches it; from one corner round to it,
    // the two are one sum.
    const auto between = static_cast<std::uint32_t>(graph.neighbours.size());
    const std::uint32_t acrossFaces = between + 1;
    const NarrowCreases creases(mesh, graph, weight, kCrease);
    std::vector<std::uint32_t> ends;
    const auto search = [&](const std::vector<std::uint32_t>& starts, const std::vector<std::uint32_t>& finishes) {
        for (State& r : records) {
            r.distance = 1e300;
            r.previous = -1;
            r.settled = 0;
        }
        ends = finishes;
        std::sort(ends.begin(), ends.end());
        const auto neighbours = [&](std::uint32_t s, auto&& visit) {
            if (s == source) {
                for (std::uint32_t v : starts)
                    if (local[v] >= 0)
                        visit(static_cast<std::uint32_t>(local[v]), between);
                return;
            }
            if (s == target)
                return;
            const std::size_t i = s / count;
            const std::uint32_t v = corner[s % count];
            for (std::uint32_t k = graph.start[v]; k < graph.start[v + 1]; ++k)
                if (const std::int32_t n = local[graph.neighbours[k]]; n >= 0)
                    visit(static_cast<std::uint32_t>(i * count + static_cast<std::size_t>(n)), k);
            // Along a crease narrower than the cells, from one of its corners to the next across
            // the walls between them.
            for (const std::uint32_t u : creases.StepsAcross(v, tubes[i].View()))
                if (const std::int32_t n = local[u]; n >= 0)
                    visit(static_cast<std::uint32_t>(i * count + static_cast<std::size_t>(n)), acrossFaces);
            if (i + 1 < layers && meant(i + 1, v))
                visit(s + count, between);
            // The line closes where the first way can leave from: inside the first tube too.
            if (i + 1 == layers && records[s % count].inRegion && std::binary_search(ends.begin(), ends.end(), v))
                visit(target, between);
        };
        const auto cost = [&](std::uint32_t s, std::uint32_t t, std::uint32_t k) {
            if (k == between)
                return MissCost(tubes[t == target ? 0 : t / count], place(corner[(t == target ? s : t) % count]), false);
            const std::uint32_t u = corner[s % count], v = corner[t % count];
            const double step = k == acrossFaces ? place(u).Distance(place(v)) : length[k];
            return StepCost(weight[v], step, &tubes[s / count], place(u), place(v));
        };
        return MeshLib::SearchCheapestPathOver(neighbours, records, source, target, cost, [](std::uint32_t) { return 0.0; }, 1e299);
    };
    // The cheapest way round from any corner the first click means back to any it means, then round
    // again from the corner that way closed on, so that the line closes where it began.
    if (!search(means.front(), means.front())) {
        if (stuck) {
            std::size_t reached = 0;
            for (std::uint32_t s = 0; s < states; ++s)
                if (records[s].settled)
                    reached = std::max<std::size_t>(reached, s / count);
            *stuck = reached;
        }
        return false;
    }
    const std::uint32_t closing = corner[static_cast<std::uint32_t>(records[target].previous) % count];
    if (!search({ closing }, { closing }))
        return false;
    std::vector<std::uint32_t> reversed;
    std::vector<std::size_t> wayOf;
    // Each click is passed at the corner where the line steps onto its way.
    std::vector<std::uint32_t> passed(layers, closing);
    for (std::int32_t s = records[target].previous; s >= 0 && static_cast<std::uint32_t>(s) != source;
         s = records[static_cast<std::size_t>(s)].previous) {
        const std::uint32_t v = corner[static_cast<std::uint32_t>(s) % count];
        passed[static_cast<std::uint32_t>(s) / count] = v;
        if (reversed.empty() || reversed.back() != v) {
            reversed.push_back(v);
            wayOf.push_back(static_cast<std::uint32_t>(s) / count);
        }
        if (reversed.size() > states)
            return false;
    }
    // The first corner is the closing one again: the loop holds it once, at its end.
    if (reversed.size() < 2)
        return false;
    reversed.pop_back();
    const std::size_t first = path.size();
    AppendCorners(path, vertices, reversed, m_points.empty() ? data->GetTypeCode() : m_points.front().objectType);
    // Along a crease the line lies at its bottom, which may lie between the mesh's corners. The
    // path holds the corners last first.
    const std::size_t n = reversed.size();
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t from = n - 1 - j;
        const Math::VectorD way = Math::Between(place(reversed[(from + 1) % n]), place(reversed[(from + n - 1) % n]));
        if (Math::PointD at; creases.Bottom(reversed[from], way, tubes[wayOf[from]].View(), at))
            path[first + j].position = Math::Point(at);
    }
    if (passes)
        *passes = std::move(passed);
    return true;
}

bool ToothContour::FindLineRoundClicks(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
    const std::vector<unsigned>& regionFaces, const std::vector<Math::GeometryObjectPoint>& clicks, const Math::VectorD& view,
    double floor, std::vector<ClickTube>& tubes, std::size_t* stuck, std::vector<Math::GeometryObjectPoint>* passes) const
{
    tubes.clear();
    if (stuck)
        *stuck = 0;
    const std::size_t n = clicks.size();
    if (!data || n < 2 || view.SquaredLength() == 0.0)
        return false;
    Math::VectorD axis = view;
    axis.Normalize();
    // Each click, seen along the view it was clicked through (the jaw's where none is kept), means
    // the corners within the wider of its two tubes; the tube between two clicks reaches as deep as
    // either means, and the line in it is drawn down to the deeper of the feet they hide.
    // The middle of the clicks: a click on a crown's wall faces away from it.
    const Math::PointD middle = GetCentroid(clicks);
    std::vector<std::vector<std::uint32_t>> means(n);
    std::vector<double> depths(n, 0.0), heights(n, 0.0), feet(n, 0.0);
    std::vector<Math::PointD> ends(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Math::PointD at(clicks[i].position);
        double reach = 0.0;
        for (const std::size_t other : { (i + 1) % n, (i + n - 1) % n })
            reach = std::max(reach, ClickTube::RadiusBetween(at, Math::PointD(clicks[other].position), view, floor));
        // Where the click met the jaw, it means the surface round it seen along the jaw's view, and
        // where the sight it was made through (its own view where one is kept: turned, or a
        // perspective camera's ray) hides the foot down its wall, that foot: its tubes run from there.
        const Math::VectorD own = ViewOfClick(clicks[i].position, Math::VectorD());
        const Math::VectorD& seen = own.SquaredLength() > 0.0 ? own : axis;
        std::uint32_t hidden = 0;
        means[i] = CornersAClickMeans(regionFaces, data, clicks[i], axis, reach, &depths[i], &heights[i], &feet[i], &seen, &hidden, &middle);
        if (means[i].empty())
            return false;
        ends[i] = at;
        // A click whose sight hid the foot means that foot as a click there would, seen along
        // the jaw's view.
        ContourMesh mesh;
        if (hidden != means[i].front() && data->GetMesh(mesh, false) && hidden < mesh.vertexCount) {
            Math::GeometryObjectPoint there = clicks[i];
            there.position = mesh.vertices[hidden].position;
            there.elementIndex = -1;
            for (unsigned f : regionFaces)
                if (f < mesh.faceCount && std::count(mesh.faces[f].indices, mesh.faces[f].indices + 3, hidden) > 0) {
                    there.elementIndex = static_cast<int>(f);
                    break;
                }
            if (there.elementIndex >= 0) {
                means[i] = CornersAClickMeans(regionFaces, data, there, axis, reach, &depths[i], &heights[i], &feet[i]);
                if (means[i].empty())
                    return false;
                ends[i] = Math::PointD(there.position);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        tubes.emplace_back(ends[i], ends[next], view, floor, depths[i], depths[next], heights[i], heights[next], feet[i], feet[next]);
    }
    std::vector<std::uint32_t> passed;
    if (!data->ClearShortestPathVertexData(regionFaces) || !FindLoopOnRegion(path, data, means, tubes, stuck, &passed))
        return false;
    if (passes) {
        ContourMesh mesh;
        if (!data->GetMesh(mesh, false))
            return false;
        *passes = clicks;
        for (std::size_t i = 0; i < n && i < passed.size(); ++i)
            if (passed[i] < mesh.vertexCount)
                (*passes)[i].position = mesh.vertices[passed[i]].position;
    }
    return true;
}

bool ToothContour::FindPathOnRegion(
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, int start, int target) const
{
    if (start < 0 || target < 0)
        return false;
    const std::vector<std::uint32_t> starts { static_cast<std::uint32_t>(start) }, targets { static_cast<std::uint32_t>(target) };
    return FindPathOnRegion(path, data, starts, targets);
}

bool ToothContour::FindPathBetweenPoints(const std::vector<unsigned>& regionFaces,
    std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, const Math::GeometryObjectPoint& a,
    const Math::GeometryObjectPoint& b) const
{
    (void)regionFaces;
    ContourMesh mesh;
    if (!data || !data->GetMesh(mesh, false))
        return false;
    return FindPathOnRegion(path, data, NearestCorner(mesh, a), NearestCorner(mesh, b));
}

} // namespace Zelk::Contours
