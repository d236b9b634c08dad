/*
 * Cuts a tooth's mesh with a plane, joins the crossings into one polyline and walks along it to
 * place a bracket's slot. Both cross-section methods take the same path: BeginCut resets the
 * state, CutTooth yields loose segments, ChainSection joins them, WalkToSlot measures the bracket
 * offset along a walk from an edge point, and BuildPositionPoints derives the pose. Segments hold
 * indices into m_sectionPoints, so points and section are cleared and rebuilt together. The
 * setters that take a distance to the edge reuse the present cut, while RestoreCut makes a new one
 * under saved settings.
 */
#include "zelk/brackets/ToothBracket.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketVectors.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <list>
#include <optional>
#include <utility>

namespace Zelk::Brackets {

namespace {

// The tolerance of every side test made through Above, so a vertex is judged alike against the
// cut, the filter and the front plane.
constexpr double kAbove = Math::kEpsilonD;
constexpr float kPi = static_cast<float>(Math::kPi);
// A first cut shorter than this is tried again from the outer point.
constexpr float kShortCut = 2.0f;
// A start segment within this of the start point is taken at once.
constexpr float kNearStart = 3.0f;
// How far out from the slot's surface point BuildPositionPoints puts the bracket's centre; a
// measured tooth takes the larger value below.
constexpr float kCentreDepth = 3.0f;
constexpr float kMeasuredCentreDepth = 30.0f;
// A measured cut starts at a segment within this of its front-back point.
constexpr float kNearMeasuredStart = 2.0f;

using Segment = std::pair<std::uint32_t, std::uint32_t>;

bool Above(const Math::Plane& q, const Math::Point& p) { return q.IsPointOnOrAbove(p, kAbove); }

// Dropping z makes the width vector horizontal, which in turn makes the cut plane of
// CalculateCrossSection vertical.
Math::Point Horizontal(const Math::Point& p) { return Math::Point(p.x, p.y, 0.0f); }

float HorizontalDistance(const Math::Point& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// The normal may have any length, since it is made unit here; callers pass plain difference
// vectors such as half the tooth's width.
Math::Plane PlaneAt(const Math::Point& p, const Math::Vector& normal)
{
    Math::Plane q;
    q.SetByPointAndNormal(p, Math::Unit(normal));
    return q;
}

// Chains the remaining segments onto the front of the polyline.
void ExtendFront(std::list<Segment>& section, std::list<Segment>& rest)
{
    // Each turn moves one segment out of rest or returns, so the loop ends. For a front segment
    // (5,8) and a remaining (5,3), the latter is turned round and the chain begins (3,5),(5,8). A
    // closed ring is used up here, leaving nothing for ExtendBack.
    while (!rest.empty()) {
        const std::uint32_t a = section.front().first;
        auto it = std::find_if(rest.begin(), rest.end(), [a](const Segment& s) { return s.first == a || s.second == a; });
        if (it == rest.end())
            return;
        // Turned where needed so that its second index equals the old front's first. The walks
        // rely on this: neighbouring segments share an index, and the front's first and the back's
        // second are the two ends.
        section.push_front(it->first == a ? Segment(it->second, it->first) : *it);
        rest.erase(it);
    }
}

void ExtendBack(std::list<Segment>& section, std::list<Segment>& rest)
{
    while (!rest.empty()) {
        const std::uint32_t a = section.back().second;
        auto it = std::find_if(rest.begin(), rest.end(), [a](const Segment& s) { return s.first == a || s.second == a; });
        if (it == rest.end())
            return;
        // The mirror case of ExtendFront: the new segment has to begin at the index where the
        // chain ended.
        section.push_back(it->first == a ? *it : Segment(it->second, it->first));
        rest.erase(it);
    }
}

// The horizontal projections of the width points, exchanged where the ordering of reference points
// 0 and 1 against the plane would exchange them.
void OrderWidth(const Math::Plane& pb, const Math::Point& r0, const Math::Point& r1, bool upper, Math::Point& u,
    Math::Point& v)
{
    u = Horizontal(r0);
    v = Horizontal(r1);
    if (BracketSettings::IsPairExchanged(pb, r0, r1, upper))
        std::swap(u, v);
}

// Where the plane crosses the segment from a to b, kept on the segment.
Math::Point AlongToPlane(const Math::Plane& plane, const Math::Point& a, const Math::Point& b)
{
    // With distances 3 and -1, t is 3 / 4, three quarters of the way to b. Equal distances would
    // divide by zero and give a instead; when both ends lie on one side, the clamp gives the end
    // nearer the plane.
    const double da = plane.GetSignedDistance(a), db = plane.GetSignedDistance(b);
    const double t = da == db ? 0.0 : std::clamp(da / (da - db), 0.0, 1.0);
    return a + Math::Vector(b - a) * float(t);
}

} // namespace

// Sums the straight lengths of the chained segments and gives 0 for an empty section, which is why
// a cut that met nothing also counts as too short in CalculateCrossSection.
float ToothBracket::GetCrossSectionLength() const
{
    float length = 0.0f;
    for (const Segment& s : m_section)
        length += m_sectionPoints[s.first].Distance(m_sectionPoints[s.second]);
    return length;
}

// Gives the index of the cut's crossing with a mesh edge, making the point on first use. The two
// faces at an edge name its ends in either order, so the key is the sorted pair. Both then get the
// same index, and that shared index is what lets ChainSection join their segments; it compares no
// positions.
std::uint32_t ToothBracket::IntersectEdge(
    const Math::Plane& cut, const ToothSurface& tooth, std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t lo = std::min(a, b), hi = std::max(a, b);
    auto& row = m_edgeIntersections[lo];
    const auto found = row.find(hi);
    if (found != row.end())
        return found->second;
    // Taken before the push, so that it is the place the new point will have.
    const auto index = static_cast<std::uint32_t>(m_sectionPoints.size());
    row.emplace(hi, index);
    // The crossing of an edge whose ends the cut separates lies on the edge, also for an edge lying
    // almost in the plane, whose line would cross it metres away.
    m_sectionPoints.push_back(AlongToPlane(cut, tooth.vertices[a], tooth.vertices[b]));
    return index;
}

// Finds the two edge points of the cut against the front plane and returns the walk from the one
// that counts. It also sets m_edgePoints and m_edgeEnd, which the callers read afterwards, so it
// has to run before any distance to the edge is measured.
std::vector<std::pair<Math::Point, Math::Point>> ToothBracket::GetEdgeWalk(const Math::Plane& front, bool& found)
{
    found = false;
    m_edgePoints[0] = m_edgePoints[1] = Math::Point();
    if (m_section.empty())
        return {};
    const Math::Point& first = m_sectionPoints[m_section.front().first];
    const Math::Point& last = m_sectionPoints[m_section.back().second];
    const bool s0 = Above(front, first);
    // Distances are compared between projections onto the front plane, so a point's height over
    // that plane does not count.
    const Math::Point pf = front.ProjectPoint(first);
    const Math::Point pb = front.ProjectPoint(last);
    // An index never set matches no segment.
    std::int64_t i0 = -1, i1 = -1;
    float best0 = 0.0f, best1 = 0.0f;
    for (const Segment& s : m_section) {
        const Math::Point& p = m_sectionPoints[s.first];
        const Math::Point q = front.ProjectPoint(p);
        // The first edge point has to lie on the same side of the front plane as the first end of
        // the cut, and is the one farthest from that end within the plane.
        if (Above(front, p) == s0 && q.Distance(pf) > best0) {
            best0 = q.Distance(pf);
            m_edgePoints[0] = p;
            i0 = s.first;
        } else if (q.Distance(pb) > best1) {
            best1 = q.Distance(pb);
            m_edgePoints[1] = p;
            i1 = s.first;
        }
    }
    // The walk runs from the edge point towards the end farther out from the vertical axis.
    const bool forward = HorizontalDistance(last) > HorizontalDistance(first);
    m_edgeEnd = forward ? 1 : 0;
    return GetWalkFrom(forward ? i1 : i0, forward, found);
}

// Lists the steps from the start index to one end of the section, each as a pair of points in
// walking direction. For the section (4,7),(7,9),(9,2) and start 7, forward gives 7 to 9 and 9 to
// 2, while backward gives 7 to 4. If no segment arrives at the start, found stays false and the
// walk is empty.
std::vector<std::pair<Math::Point, Math::Point>> ToothBracket::GetWalkFrom(
    std::int64_t start, bool forward, bool& found) const
{
    std::vector<std::pair<Math::Point, Math::Point>> walk;
    found = false;
    bool counting = false;
    if (forward) {
        for (const Segment& s : m_section) {
            // The segment that arrives at the start is not part of the walk; collecting begins
            // with the next one.
            if (counting)
                walk.emplace_back(m_sectionPoints[s.first], m_sectionPoints[s.second]);
            else if (std::int64_t(s.second) == start)
                counting = found = true;
        }
    } else {
        for (auto it = m_section.rbegin(); it != m_section.rend(); ++it) {
            if (counting)
                walk.emplace_back(m_sectionPoints[it->second], m_sectionPoints[it->first]);
            else if (std::int64_t(it->first) == start)
                counting = found = true;
        }
    }
    return walk;
}

// True means that the old cut is cleared and a new one must be made. False with keep set means the
// present cut still holds and no force was asked; false without keep means the points or the mesh
// cannot be used and the section was emptied.
bool ToothBracket::BeginCut(const ToothSurface& tooth, bool force, bool& keep)
{
    keep = false;
    if (!HasAllReferencePoints() || !tooth.IsValid()) {
        m_edgeIntersections.clear();
        m_sectionPoints.clear();
        m_section.clear();
        return false;
    }
    if (m_sectionValid && !force) {
        keep = true;
        return false;
    }
    // Set before the cut is made, so a repeated call without force returns early even when this
    // cut finds nothing.
    m_sectionValid = true;
    m_edgeIntersections.clear();
    m_sectionPoints.clear();
    m_section.clear();
    m_nearFaces.clear();
    return true;
}

// Returns one loose segment per face that the cut crosses near the tooth's reference points and
// above the filter. Only faces with a vertex closer to the centre than reach times the radius are
// looked at, so with a radius of 5 and a reach of 2 a face needs a vertex within 10.
std::vector<Segment> ToothBracket::CutTooth(
    const ToothSurface& tooth, const Math::Plane& cut, const Math::Plane& filter, float reach)
{
    const BracketSettings& s = m_settings;
    Math::Point centre;
    // The quarter shares add up to the mean only because there are four reference points.
    for (const auto& r : s.referencePoints)
        centre += Math::Vector(r.position) * 0.25f;
    float radius = 0.0f;
    for (const auto& r : s.referencePoints)
        radius = std::max(radius, r.position.Distance(centre));
    std::vector<Segment> pieces;
    for (std::size_t f = 0; f + 2 < tooth.faces.size(); f += 3) {
        const std::uint32_t k[3] = { tooth.faces[f], tooth.faces[f + 1], tooth.faces[f + 2] };
        const Math::Point* x[3] = { &tooth.vertices[k[0]], &tooth.vertices[k[1]], &tooth.vertices[k[2]] };
        const bool near = std::any_of(x, x + 3, [&](const Math::Point* p) { return p->Distance(centre) < reach * radius; });
        // One vertex above the filter is enough to go on, because the segment itself is tested and
        // trimmed further down.
        if (!near || !std::any_of(x, x + 3, [&](const Math::Point* p) { return Above(filter, *p); }))
            continue;
        // Recorded before the crossing test, so m_nearFaces also holds faces the cut does not pass
        // through.
        m_nearFaces.push_back(static_cast<std::uint32_t>(f / 3));
        // When the three sides differ, exactly one vertex stands alone, and the cut crosses the
        // two edges that meet there. The three branches below pick out that vertex.
        const bool s1 = Above(cut, *x[0]), s2 = Above(cut, *x[1]), s3 = Above(cut, *x[2]);
        if (s1 == s2 && s2 == s3)
            continue;
        // The order of the two crossings follows the face's winding.
        Segment piece;
        // The third vertex stands alone. The two calls may be evaluated in either order, so
        // nothing may rely on which crossing gets the lower index.
        if (s1 == s2)
            piece = Segment(IntersectEdge(cut, tooth, k[0], k[2]), IntersectEdge(cut, tooth, k[1], k[2]));
        else if (s2 == s3)
            piece = Segment(IntersectEdge(cut, tooth, k[1], k[0]), IntersectEdge(cut, tooth, k[2], k[0]));
        else
            piece = Segment(IntersectEdge(cut, tooth, k[2], k[1]), IntersectEdge(cut, tooth, k[0], k[1]));
        // A face reaching under the filter holds the crown's surface above it too: on a coarse scan
        // one tall face spans the crown's side from the gum up, and dropping it whole ended the cut
        // at its upper corner. Its segment runs to the filter, where the cut ends.
        const bool aboveFirst = Above(filter, m_sectionPoints[piece.first]), aboveSecond = Above(filter, m_sectionPoints[piece.second]);
        if (!aboveFirst && !aboveSecond)
            continue;
        if (aboveFirst != aboveSecond) {
            // The trimmed end gets a point of its own that is not entered in m_edgeIntersections.
            // No other face can share its index, so the chain stops there.
            const Math::Point end = AlongToPlane(filter, m_sectionPoints[piece.first], m_sectionPoints[piece.second]);
            (aboveFirst ? piece.second : piece.first) = static_cast<std::uint32_t>(m_sectionPoints.size());
            m_sectionPoints.push_back(end);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Grows one polyline both ways from the chosen segment, whose own order sets the direction of the
// whole section. Pieces not connected to it are dropped, so a second outline met by the same plane
// does not get in. The start must be a valid index, which is why callers test for empty pieces
// first.
void ToothBracket::ChainSection(std::vector<Segment> pieces, std::size_t start)
{
    std::list<Segment> rest(pieces.begin(), pieces.end());
    auto chosen = rest.begin();
    std::advance(chosen, static_cast<std::ptrdiff_t>(start));
    std::list<Segment> section { *chosen };
    rest.erase(chosen);
    ExtendFront(section, rest);
    ExtendBack(section, rest);
    m_section.assign(section.begin(), section.end());
}

// Cuts the tooth through the middle of its width and places the slot at the bracket offset along
// the cut. The inner front-back point is the start unless useOuter is set, which the method sets
// itself for its second try.
void ToothBracket::CalculateCrossSection(const ToothSurface& tooth, bool force, bool useOuter)
{
    bool keep = false;
    if (!BeginCut(tooth, force, keep))
        return;
    m_distanceToEdge = 0.0f;

    BracketSettings& s = m_settings;
    // Copied out, because the settings are written to further down while these positions are still
    // in use.
    const Math::Point r[4]
        = { s.referencePoints[0].position, s.referencePoints[1].position, s.referencePoints[2].position,
              s.referencePoints[3].position };
    // Inner and outer front-back point by their distance from the vertical axis.
    Math::Point o = r[2], t = r[3];
    if (HorizontalDistance(r[2]) > HorizontalDistance(r[3]))
        std::swap(o, t);
    // The width points in the order of the jaw, on the horizontal plane.
    Math::Point u, v;
    OrderWidth(PlaneOf(o, t, t + Math::Vector(0.0f, 0.0f, 1.0f)), r[0], r[1], m_settings.toothIndex >= 0 && m_settings.toothIndex <= 15, u, v);
    const Math::Vector width(v - u);
    const Math::Point frontBack = o + Math::Vector(t - o) * s.frontBackCenter;
    const Math::Point mesialDistal = r[0] + width * s.mesialDistalCenter;
    s.axisPoints[0].position = frontBack;
    // Twice the way from the front-back point, so the mesial-distal point lies in the middle
    // between the two axis points.
    s.axisPoints[1].position = frontBack + Math::Vector(mesialDistal - frontBack) * 2.0f;

    const Math::Vector half = width * 0.5f;
    // Stands upright through the middle of the width, with its normal pointing from v to u.
    const Math::Plane cut = PlaneAt(u + half, -half);
    // Holds the line between the front-back points and the cut's normal, so it is square to the
    // cut and limits it to the part above that line.
    const Math::Plane filter = PlaneOf(t, o, o + cut.normal);

    std::vector<Segment> pieces = CutTooth(tooth, cut, filter, m_cutReach);
    if (!pieces.empty()) {
        // The start: the segment reaching farthest from the start point, unless one lies close.
        const Math::Point start = useOuter ? t : o;
        std::size_t chosen = 0;
        // Below any distance, so the first piece is always accepted.
        float best = -1.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float far = std::max(
                start.Distance(m_sectionPoints[pieces[i].second]), start.Distance(m_sectionPoints[pieces[i].first]));
            if (far > best) {
                best = far;
                chosen = i;
            }
            if (best <= kNearStart)
                break;
        }
        ChainSection(std::move(pieces), chosen);
    }
    // A length of 1.4, or no section at all, leads to one more cut from the outer point. It has to
    // be forced, because the section is already marked valid, and useOuter stops it from repeating
    // again. The inner call finishes the slot and pose, hence the return.
    if (GetCrossSectionLength() < kShortCut && !useOuter) {
        CalculateCrossSection(tooth, true, true);
        return;
    }

    const Math::Vector offsetWidth = width * s.mesialDistalCenter;
    // Parallel to the cut but moved to the chosen share of the width. With a width of 8 and a
    // share of 0.25 it lies 2 from u while the cut lies 4 from it; at 0.5 the two coincide.
    const Math::Plane projection = PlaneAt(u + offsetWidth, -offsetWidth);
    // The clamp keeps the plane's point off both front-back points even for a share of 0 or 1; the
    // stored setting is not changed.
    const Math::Plane front
        = PlaneOf(o + Math::Vector(t - o) * std::clamp(s.frontBackCenter, 0.01f, 0.99f), r[0], r[1]);
    bool found = false;
    const auto walk = GetEdgeWalk(front, found);
    WalkToSlot(walk, found, projection, 1.0f);
    // Has to follow WalkToSlot, which writes the three surface points it reads.
    BuildPositionPoints();
    // The edge point is first brought onto the slot's plane, so a sideways shift of the bracket
    // does not add to the distance.
    m_distanceToEdge = m_slotPoint.Distance(projection.ProjectPoint(m_edgePoints[m_edgeEnd]));
}

// Takes as edge points the section points nearest to the second measurement point and to m, then
// walks from the one on the bracket's side. Like GetEdgeWalk it leaves m_edgePoints and m_edgeEnd
// behind for the callers.
std::vector<std::pair<Math::Point, Math::Point>> ToothBracket::GetMeasuredWalk(
    const Math::Point& m, bool lingual, bool& found)
{
    found = false;
    m_edgePoints[0] = m_edgePoints[1] = Math::Point();
    if (m_section.empty())
        return {};
    const Math::Point& m1 = m_settings.measurementPoints[1];
    std::int64_t i0 = -1, i1 = -1;
    float best0 = 0.0f, best1 = 0.0f;
    for (const Segment& s : m_section) {
        const Math::Point& p = m_sectionPoints[s.first];
        // The later point wins a tie.
        if (i0 < 0 || p.Distance(m1) <= best0) {
            best0 = p.Distance(m1);
            m_edgePoints[0] = p;
            i0 = s.first;
        }
        if (i1 < 0 || p.Distance(m) <= best1) {
            best1 = p.Distance(m);
            m_edgePoints[1] = p;
            i1 = s.first;
        }
    }
    m_edgeEnd = lingual ? 1 : 0;
    const float hf = HorizontalDistance(m_sectionPoints[m_section.front().first]);
    const float hl = HorizontalDistance(m_sectionPoints[m_section.back().second]);
    // A labial bracket walks towards the outer end of the cut, a lingual one towards the inner end.
    const bool backward = lingual ? hf <= hl : hf >= hl;
    return GetWalkFrom(lingual ? i1 : i0, !backward, found);
}

// The counterpart of CalculateCrossSection for a measured tooth: the plane runs through measured
// points instead of the middle of the width, and the long axis is taken over as measured.
void ToothBracket::CalculateCrossSectionWithAxis(const ToothSurface& tooth, bool force)
{
    bool keep = false;
    if (!BeginCut(tooth, force, keep))
        return;
    BracketSettings& s = m_settings;
    const Math::Point r[4]
        = { s.referencePoints[0].position, s.referencePoints[1].position, s.referencePoints[2].position,
              s.referencePoints[3].position };
    Math::Point u, v;
    OrderWidth(PlaneOf(r[2], r[3], r[3] + Math::Vector(0.0f, 0.0f, 1.0f)), r[0], r[1],
        m_settings.toothIndex >= 0 && m_settings.toothIndex <= 15, u, v);
    s.axisPoints[0].position = s.longAxisPoints[0];
    s.axisPoints[1].position = s.longAxisPoints[1];
    const bool lingual = IsLingual();
    const Math::Point& m1 = s.measurementPoints[1];
    Math::Point m = IsIncisorOrCanine() ? m1 : s.measurementPoints[2];
    // The plane needs three different points; with m equal to the front-back point a lingual cut
    // would have only two.
    if (m == r[2])
        m = m1;
    const Math::Point& through = lingual ? m : m1;
    const Math::Plane cut = PlaneOf(r[3], through, r[2]);
    const Math::Vector halfWidth = Math::Vector(u - v) * 0.5f;
    // Moved sideways by half the width, it still contains the front-back direction and the cut's
    // normal.
    const Math::Plane filter = PlaneOf(r[3] + halfWidth, r[2] + halfWidth, r[2] + cut.normal + halfWidth);
    std::vector<Segment> pieces = CutTooth(tooth, cut, filter, m_measuredCutReach);
    if (!pieces.empty()) {
        // The start: the segment nearest to the front-back point on the bracket's side.
        const Math::Point& start = lingual ? r[2] : r[3];
        std::size_t chosen = 0;
        // Here the smallest distance wins, the reverse of the other cut; if no piece comes below
        // this value, the first one is kept.
        float best = 1000.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float near = std::min(
                start.Distance(m_sectionPoints[pieces[i].second]), start.Distance(m_sectionPoints[pieces[i].first]));
            if (near < best) {
                best = near;
                chosen = i;
            }
            if (best <= kNearMeasuredStart)
                break;
        }
        ChainSection(std::move(pieces), chosen);
    }
    // The share is counted from the middle of the width: 0.5 leaves the projection on the cut
    // itself, and 0.7 with a width of 10 moves it by 2 towards v.
    const Math::Vector shift = Math::Vector(v - u) * (s.mesialDistalCenter - 0.5f);
    const Math::Plane projection = PlaneOf(r[3] + shift, through + shift, r[2] + shift);
    bool found = false;
    const auto walk = GetMeasuredWalk(m, lingual, found);
    WalkToSlot(walk, found, projection, lingual ? -1.0f : 1.0f);
    BuildPositionPoints();
    // Measured straight to the edge point, without the projection that the other cut applies.
    m_distanceToEdge = m_slotPoint.Distance(m_edgePoints[m_edgeEnd]);
}

bool ToothBracket::SetOffsetFromDistanceToEdgeWithAxis(float x)
{
    if (m_section.empty() || !HasAllReferencePoints())
        return false;
    const BracketSettings& s = m_settings;
    const Math::Point m = IsIncisorOrCanine() ? s.measurementPoints[1] : s.measurementPoints[2];
    bool found = false;
    // The walk is built before ApplyDistanceToEdge runs, which matters because it sets the edge
    // point read there. The found flag needs no test: an unfound start gives an empty walk, and
    // that returns false.
    return ApplyDistanceToEdge(GetMeasuredWalk(m, IsLingual(), found), x, true);
}

// Goes the bracket offset along the walk and sets the slot and its three surface points there. For
// steps of 2 and 3 and an offset of 4, the slot lies 2 into the second step and m_maxBracketOffset
// becomes 5. An unfound walk leaves the earlier slot and maximum as they were.
void ToothBracket::WalkToSlot(const std::vector<std::pair<Math::Point, Math::Point>>& walk, bool found,
    const Math::Plane& projection, float normalSign)
{
    m_offsetBeyondCut = false;
    if (!found)
        return;
    const float offset = m_settings.bracketOffset;
    float arc = 0.0f, total = 0.0f;
    bool placed = false;
    for (const auto& step : walk) {
        const float length = step.first.Distance(step.second);
        // The total covers the whole walk, so the loop goes on after the slot is placed; arc stops
        // growing there.
        total += length;
        if (placed)
            continue;
        if (arc <= offset && arc + length >= offset) {
            const Math::Vector along = Math::Unit(Math::Vector(step.second - step.first));
            m_slotPoint = projection.ProjectPoint(step.first + along * (offset - arc));
            m_settings.pointTripleA[0] = m_slotPoint;
            // One arm points back along the walk and the other along the projection's normal, so
            // the three points together span the surface at the slot.
            m_settings.pointTripleA[2] = m_slotPoint - along * kSurfaceArm;
            m_settings.pointTripleA[1] = m_slotPoint + projection.normal * (kSurfaceArm * normalSign);
            placed = true;
        } else {
            arc += length;
        }
    }
    m_maxBracketOffset = total;
    // Set when the offset is longer than the walk, and also when it is negative. The slot then
    // keeps its earlier place.
    m_offsetBeyondCut = !placed;
}

// Builds the bracket's centre and axes from the three surface points, which must already be set.
// The result is the centre in p[1], a point one unit along the turned axis in p[3], and one point
// three units to either side in p[0] and p[2].
void ToothBracket::BuildPositionPoints()
{
    const Math::Point* t = m_settings.pointTripleA;
    const Math::Vector a = Math::Unit(Math::Vector(t[2] - t[0]));
    const Math::Vector b = Math::Unit(Math::Vector(t[1] - t[0]));
    const Math::Plane surface = PlaneOf(t[0], t[2], t[1]);
    // The drop starts outside the crown, away from the middle of its reference points: the three
    // surface points' winding turns their normal into the crown on some crowns, and a drop from
    // inside met only the crown's closing.
    const Math::Point middle = m_settings.GetReferenceCenter();
    const Math::Vector out = surface.normal.Dot(Math::Vector(t[0] - middle)) < 0.0f ? -surface.normal : surface.normal;
    Math::Point centre = t[0] + out * (IsToothMeasured() ? kMeasuredCentreDepth : kCentreDepth);
    // In this mode the centre is the mean of the four reference points instead of a point off the
    // surface.
    if (IsToothMeasured() && IsAfterPositioningMode()) {
        centre = Math::Point();
        for (const auto& r : m_settings.referencePoints)
            centre += Math::Vector(r.position) * 0.25f;
    }
    const float g = -GetAngulation() * kPi / 180.0f;
    // Turns the axis by the angulation: 0 degrees leaves a, and 90 degrees gives the reverse of b.
    const Math::Vector d = Math::Unit(a * std::cos(g) + b * std::sin(g));
    // Uses the surface normal as it came, not the outward one, so which side p[0] lies on follows
    // the winding of the surface points.
    const Math::Vector side = Math::Unit(d.Cross(surface.normal)) * 3.0f;
    Math::GeometryObjectPoint* p = m_settings.positionPoints;
    p[3] = Math::GeometryObjectPoint();
    p[3].position = centre + d;
    p[1] = Math::GeometryObjectPoint();
    p[1].position = centre;
    p[2] = Math::GeometryObjectPoint();
    p[2].position = centre - side;
    p[0] = Math::GeometryObjectPoint();
    p[0].position = centre + side;
}

bool ToothBracket::SetOffsetFromDistanceToEdge(float x)
{
    if (m_section.empty() || !HasAllReferencePoints())
        return false;
    const BracketSettings& s = m_settings;
    Math::Point o = s.referencePoints[2].position, t = s.referencePoints[3].position;
    if (HorizontalDistance(o) > HorizontalDistance(t))
        std::swap(o, t);
    // Built with the same ordering and clamp as in CalculateCrossSection; otherwise the distance
    // would be measured from another edge point than the cut used.
    const Math::Plane front = PlaneOf(o + Math::Vector(t - o) * std::clamp(s.frontBackCenter, 0.01f, 0.99f),
        s.referencePoints[0].position, s.referencePoints[1].position);
    bool found = false;
    return ApplyDistanceToEdge(GetEdgeWalk(front, found), x, false);
}

// Finds the first step whose ends enclose the distance x from the edge point and takes the arc
// length up to there as the new bracket offset. If no step encloses x it returns false and leaves
// slot and offset alone.
bool ToothBracket::ApplyDistanceToEdge(
    const std::vector<std::pair<Math::Point, Math::Point>>& walk, float x, bool keepArc)
{
    const Math::Point edge = m_edgePoints[m_edgeEnd];
    m_reachFromEdge = 0.0f;
    // Worked out before the search, so the largest reachable distance is known even when x is
    // refused.
    for (const auto& step : walk)
        m_reachFromEdge = std::max({ m_reachFromEdge, step.first.Distance(edge), step.second.Distance(edge) });
    float arc = 0.0f;
    for (const auto& step : walk) {
        const float d0 = step.first.Distance(edge), d1 = step.second.Distance(edge);
        if (x >= std::min(d0, d1) && x <= std::max(d0, d1)) {
            // For end distances 2 and 6 and x = 5, the point lies three quarters along the step.
            // Equal distances would divide by zero, so the step's start is taken.
            const Math::Point at = d1 == d0 ? step.first
                                            : step.first + Math::Vector(step.second - step.first) * ((x - d0) / (d1 - d0));
            m_slotPoint = at;
            const float along = arc + at.Distance(step.first);
            if (keepArc)
                m_settings.bracketOffsetDistanceToEdge = along;
            m_settings.SetBracketOffset(along);
            // Measured again instead of set to x, because the distance to a fixed point does not
            // change evenly along a straight step.
            m_distanceToEdge = at.Distance(edge);
            return true;
        }
        arc += step.first.Distance(step.second);
    }
    return false;
}

// Sets the slot at once and also keeps a copy, since the cut made by RestoreCut overwrites both
// values.
void ToothBracket::SetSavedSlot(const Math::Point& slot, float distanceToEdge)
{
    m_slotPoint = slot;
    m_distanceToEdge = distanceToEdge;
    m_savedSlot.emplace(slot, distanceToEdge);
}

// Makes the cut again for loaded settings. From the new pose only the surface points are kept;
// everything else in the settings goes back to the saved values.
void ToothBracket::RestoreCut(const ToothSurface& tooth)
{
    // Taken out before the early return, so a saved slot serves for one call at most.
    const std::optional<std::pair<Math::Point, float>> savedSlot = std::exchange(m_savedSlot, std::nullopt);
    if (!HasAllReferencePoints() || !tooth.IsValid())
        return;
    // The cut rebuilds the pose it starts a seat from; the saved one is the seat.
    const BracketSettings saved = m_settings;
    if (IsToothMeasured())
        CalculateCrossSectionWithAxis(tooth, true);
    else
        CalculateCrossSection(tooth, true, false);
    // Held aside because putting the saved settings back overwrites the points just cut.
    Math::Point surface[3];
    std::copy(std::begin(m_settings.pointTripleA), std::end(m_settings.pointTripleA), surface);
    m_settings = saved;
    std::copy(std::begin(surface), std::end(surface), m_settings.pointTripleA);
    if (savedSlot) {
        m_slotPoint = savedSlot->first;
        m_distanceToEdge = savedSlot->second;
    }
    // The distance a refused seat asked is not kept; the offset past the cut stands for it.
    m_refusedDistance = m_settings.bracketOffset;
    // Needs the saved offset back in the settings and the m_offsetBeyondCut flag that the new cut
    // has set.
    RestoreConversionArc();
    CalculateMeasures();
}

void ToothBracket::RestoreConversionArc()
{
    // The offset is a true arc length only if the walk reached it, so one beyond the cut is not
    // copied.
    if (IsToothMeasured() && HasCrossSection() && !m_offsetBeyondCut)
        m_settings.bracketOffsetDistanceToEdge = m_settings.bracketOffset;
}

} // namespace Zelk::Brackets
