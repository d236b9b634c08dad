// The contour job's settling of a jaw's contours before the cut: each freed of stray loops and
// slits, and neighbours that overlap parted along one line.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/contours/ContourFoldBacks.h"
#include "zelk/contours/JawCrownCut.h"
#include "zelk/contours/OutlineNormal.h"
#include "zelk/contours/RemoveNarrowSpikes.h"
#include "zelk/contours/RemoveSelfCrossings.h"
#include "zelk/contours/SettleOverlap.h"
#include "zelk/contours/SurfaceAlongAxis.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/ToothCutSide.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Zelk::Geometry {

namespace {

// A part of a contour narrower than this, seen along its tooth's axis, is a slit, not crown.
constexpr double kNarrowestPart = 0.4;

// The distance seen along the axis from the point to the nearest contour point, which goes to at.
double NearestTo(const std::vector<Math::GeometryObjectPoint>& points, const Math::PointD& p, const Math::VectorD& axis,
    Math::Point& at)
{
    double best = 1e300;
    for (const Math::GeometryObjectPoint& q : points) {
        const Math::VectorD d(q.position.x - p.x, q.position.y - p.y, q.position.z - p.z);
        const double along = d.Dot(axis);
        const double off = d.SquaredLength() - along * along;
        if (off < best) {
            best = off;
            at = q.position;
        }
    }
    return std::sqrt(std::max(best, 0.0));
}

// The contour with the loops removed where it crosses itself, seen along its tooth's axis, along
// which it was traced (along the jaw's a tipped molar's contour can seem to cross itself down its
// steep side); left whole where it does not cross itself seen across the plane it lies in: an axis
// leaned by the face normals under the clicks can look down the steep foot at a crown's corner,
// and the corner seems to fold over itself. -1, or the index of the point nearest the stray loop
// where the contour crosses itself.
int RemoveSelfCrossingsOfContour(const std::vector<Math::GeometryObjectPoint>& contour, const Math::VectorD& toothAxis,
    std::vector<Math::GeometryObjectPoint>& points)
{
    points = contour;
    int crossing = -1;
    const bool settled = Contours::RemoveSelfCrossings(points, toothAxis, crossing);
    if (settled && points.size() == contour.size())
        return -1;
    Math::VectorD across = Contours::GetOutlineNormal(contour);
    if (across.Dot(toothAxis) < 0.0)
        across = -across;
    std::vector<Math::GeometryObjectPoint> whole = contour;
    int acrossCrossing = -1;
    if (across.SquaredLength() > 0.0 && Contours::RemoveSelfCrossings(whole, across, acrossCrossing)
        && whole.size() == contour.size()) {
        points = contour;
        return -1;
    }
    return settled ? -1 : crossing;
}

// Whether the contours come near enough to meet: some pair of their points closer than 3.
bool ContoursMayMeet(const Contours::ToothContour& a, const Contours::ToothContour& b)
{
    for (const Math::GeometryObjectPoint& p : a.GetPoints())
        for (const Math::GeometryObjectPoint& q : b.GetPoints()) {
            const Math::Point d = p.position - q.position;
            if (d.x * d.x + d.y * d.y + d.z * d.z < 9.0f)
                return true;
        }
    return false;
}

// Two contours whose reach onto each other differs by less than this lie round nearly one place.
constexpr double kSameReach = 1.0;
// A tooth stands off from its neighbour along the arch when their contours' gap is this much wider
// than the other tooth's to its own.
constexpr double kStandingOff = 2.0;

// The least distance between tooth t's contour and that of its neighbour along the arch other than
// u; -1 without one.
double GapToOtherNeighbour(const Geometry& scene, int t, int u)
{
    const Contours::ToothContour* own = scene.GetToothContourOfIndex(t);
    double gap = -1.0;
    for (int n : GetArchNeighbours(t)) {
        const Contours::ToothContour* other = n != u ? scene.GetToothContourOfIndex(n) : nullptr;
        if (!own || !other || other->GetPoints().empty())
            continue;
        double least = 1e300;
        for (const Math::GeometryObjectPoint& p : own->GetPoints())
            for (const Math::GeometryObjectPoint& q : other->GetPoints())
                least = std::min(least, Math::PointD(p.position).Distance(Math::PointD(q.position)));
        gap = std::max(gap, least);
    }
    return gap;
}

// The axis turned to point from the crowns' tops toward their feet, the way two neighbours' valley
// lies deepest, whichever way the teeth's axes were given: each crown's surface over its contour's
// middle lies farther out of the jaw than its contour.
Math::VectorD TowardTheFeet(const Geometry& scene, const std::vector<int>& teeth, const std::map<int, std::vector<unsigned>>& near,
    const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis)
{
    double rise = 0.0;
    for (int t : teeth) {
        const Contours::ToothContour* contour = scene.GetToothContourOfIndex(t);
        const auto listed = near.find(t);
        if (!contour || contour->GetPoints().size() < 3 || listed == near.end())
            continue;
        const Math::PointD centre = Contours::ToothContour::GetCentroid(contour->GetPoints());
        Math::GeometryObjectPoint top = contour->GetPoints().front();
        top.position = Math::Point(static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z));
        if (Contours::PutOntoNearestFace(faces, vertices, listed->second, axis, top))
            rise += Math::VectorD(top.position.x - centre.x, top.position.y - centre.y, top.position.z - centre.z).Dot(axis);
    }
    return rise > 0.0 ? -axis : axis;
}

// No contour turns back on itself where it goes to be cut: where a line down a crown's steep side
// runs down, up and down again, it keeps to the lowest, and the points that go leave the neighbour
// it was settled against too, so that the two still meet along one line.
void RemoveFoldBacksOfContours(
    Geometry& scene, const std::vector<int>& teeth, const Math::VectorD& intoJaw, History::HistorySet* set)
{
    std::vector<std::vector<Math::GeometryObjectPoint>> points;
    for (int t : teeth)
        points.push_back(scene.GetToothContourOfIndex(t)->GetPoints());
    Contours::RemoveFoldBacksTogether(
        points, intoJaw, [&scene, &teeth](std::size_t c, const Math::Point& at) {
            return scene.GetToothContourOfIndex(teeth[c])->IsPlacedByHand(at);
        });
    for (std::size_t c = 0; c < teeth.size(); ++c) {
        Contours::ToothContour* contour = scene.GetToothContourOfIndex(teeth[c]);
        if (points[c].size() != contour->GetPoints().size())
            contour->ReplacePoints(points[c], set);
    }
}

} // namespace

std::vector<ToothCutFailure> GeometryJobContour::SettleJawContours(bool upper, const std::vector<int>& teeth,
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, Math::VectorD& axis, History::HistorySet& set)
{
    Geometry* scene = GetScene();
    std::vector<ToothCutFailure> failures;
    std::map<int, Math::VectorD> axes;
    std::map<int, std::vector<unsigned>> near;
    std::vector<std::pair<int, Contours::ToothContour*>> turning;
    for (int t : teeth) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        // A contour edited by hand is held against its points as the user left them, taken before
        // the settling moves any.
        contour->ClicksFollowEditedPoints();
        turning.emplace_back(t, contour);
    }
    // All contours of the jaw are settled seen along one axis, the teeth's mean, so that two
    // neighbours see the line they meet along alike.
    axis = Contours::OrientJawContours(turning, axes, &set);
    if (!(axis.SquaredLength() > 0.0))
        return failures;
    for (int t : teeth) {
        if (!axes.count(t))
            continue;
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        std::vector<Math::GeometryObjectPoint> points;
        const int crossing = RemoveSelfCrossingsOfContour(contour->GetPoints(), axes[t], points);
        if (crossing >= 0) {
            const Math::Point at = contour->GetPoints()[static_cast<std::size_t>(crossing)].position;
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CrossesItself,
                GetSideOnCrown(*scene, t, at, axis), -1, at });
            continue;
        }
        // A spike the user drew by hand is meant.
        std::vector<bool> byHand(points.size(), false);
        for (std::size_t k = 0; k < points.size(); ++k)
            byHand[k] = contour->IsPlacedByHand(points[k].position);
        Contours::RemoveNarrowSpikes(points, axes[t], kNarrowestPart, byHand);
        if (points.size() != contour->GetPoints().size())
            contour->ReplacePoints(points, &set);
        contour->SelectFacesNearTooth(faces, vertices, near[t], t, false);
    }
    const auto failed = [&failures](int t) {
        return std::any_of(failures.begin(), failures.end(), [t](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(t); });
    };
    const Math::VectorD intoJaw = TowardTheFeet(*scene, teeth, near, faces, vertices, axis);
    // Two contours that run onto each other part on the crease where the crowns' feet meet, by the
    // path weights a traced line follows a foot by; taken once, when a pair first meets.
    std::vector<double> weights;
    const auto pathWeight = [&](const Math::GeometryObjectPoint& p) {
        if (weights.empty())
            weights = GeometrySegmentationSteps::CollectJawPathWeights(*scene, upper ? 1 : 0);
        return Contours::ValueOnFace(faces, vertices, weights, p);
    };
    for (std::size_t i = 0; i < teeth.size(); ++i)
        for (std::size_t k = i + 1; k < teeth.size(); ++k) {
            const int t = teeth[i], u = teeth[k];
            if (!axes.count(t) || !axes.count(u) || failed(t) || failed(u))
                continue;
            Contours::ToothContour* a = scene->GetToothContourOfIndex(t);
            Contours::ToothContour* b = scene->GetToothContourOfIndex(u);
            if (!ContoursMayMeet(*a, *b))
                continue;
            std::vector<unsigned> faceList = near[t];
            faceList.insert(faceList.end(), near[u].begin(), near[u].end());
            std::vector<Math::GeometryObjectPoint> pa = a->GetPoints(), pb = b->GetPoints();
            const Contours::SurfaceAlongAxis surface(faces, vertices, faceList, axis);
            const Contours::OverlapResult result
                = Contours::SettleOverlap(pa, pb, intoJaw, [&surface](Math::GeometryObjectPoint& p) { return surface.Put(p); }, pathWeight);
            if (result == Contours::OverlapResult::Settled) {
                a->ReplacePoints(pa, &set);
                b->ReplacePoints(pb, &set);
            } else if (result == Contours::OverlapResult::TooDeep) {
                // The one that reaches nearer the other's axis ran onto it: an axis stays where
                // the contour was traced, however its points were dragged since.
                Math::PointD ca = Contours::ToothContour::GetCentroid(a->GetPoints());
                Math::PointD cb = Contours::ToothContour::GetCentroid(b->GetPoints());
                Math::Point ends[2];
                if (scene->GetToothAxis(t, ends))
                    ca = Math::PointD(ends[0]);
                if (scene->GetToothAxis(u, ends))
                    cb = Math::PointD(ends[0]);
                Math::Point nearA, nearB;
                const double da = NearestTo(a->GetPoints(), cb, axis, nearA);
                const double db = NearestTo(b->GetPoints(), ca, axis, nearB);
                bool aRan = da <= db;
                // Two contours round nearly the same place: one tooth was given its neighbour's
                // clicks. That one stands off from its other neighbour along the arch by a crown's
                // width, where the tooth clicked rightly meets its own.
                if (std::abs(da - db) < kSameReach) {
                    const double offA = GapToOtherNeighbour(*scene, t, u), offB = GapToOtherNeighbour(*scene, u, t);
                    if (offA >= 0.0 && offB >= 0.0 && std::abs(offA - offB) > kStandingOff)
                        aRan = offA > offB;
                }
                const int ran = aRan ? t : u;
                const Math::Point at = aRan ? nearA : nearB;
                failures.push_back({ static_cast<unsigned>(ran), ToothCutFailure::Reason::RunsOntoTooth,
                    GetSideOnCrown(*scene, ran, at, axis), aRan ? u : t, at });
            }
        }
    std::vector<int> settled;
    for (int t : teeth)
        if (axes.count(t) && !failed(t))
            settled.push_back(t);
    RemoveFoldBacksOfContours(*scene, settled, intoJaw, &set);
    return failures;
}

} // namespace Zelk::Geometry
