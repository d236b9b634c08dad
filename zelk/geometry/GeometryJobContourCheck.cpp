// The contour job's check of each crown cut out of its jaw, before it becomes a tooth.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/contours/JawCrownCut.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/ClickedOutlineCheck.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/ToothCrownCheck.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// A contour point less deep than this inside another's contour lies on the line the two were
// settled along (both hold its points) or beside it, not on the other's crown.
constexpr double kOntoDepth = 0.25;
// A hole in the scan this near a contour's point or click (mm) lies under its line or beside it,
// where the cut runs.
constexpr double kHoleReach = 1.0;
constexpr int kFirstLowerTooth = 16;

// The contour's point nearest the place, where the view marks it.
Math::Point OnContour(const Contours::ToothContour& contour, const Math::PointD& place)
{
    Math::Point best;
    double nearest = 1e300;
    for (const Math::GeometryObjectPoint& p : contour.GetPoints()) {
        const double d = Math::PointD(p.position).Distance(place);
        if (d < nearest) {
            nearest = d;
            best = p.position;
        }
    }
    return best;
}

// How far p lies from the segment a-b.
double FromSegment(const Math::PointD& p, const Math::PointD& a, const Math::PointD& b)
{
    const Math::VectorD ab(b.x - a.x, b.y - a.y, b.z - a.z), ap(p.x - a.x, p.y - a.y, p.z - a.z);
    const double length = ab.Dot(ab);
    const double t = length > 0.0 ? std::clamp(ap.Dot(ab) / length, 0.0, 1.0) : 0.0;
    return (ap - ab * t).Length();
}

// How far the place lies from the tooth's axis, seen along it; far away without an axis.
double FromAxis(const Geometry& scene, int tooth, const Math::PointD& place)
{
    Math::Point ends[2];
    if (!scene.GetToothAxis(tooth, ends))
        return 1e300;
    Math::VectorD along(ends[1].x - ends[0].x, ends[1].y - ends[0].y, ends[1].z - ends[0].z);
    if (along.Normalize() == 0.0)
        return 1e300;
    const Math::VectorD d(place.x - ends[0].x, place.y - ends[0].y, place.z - ends[0].z);
    return (d - along * d.Dot(along)).Length();
}

// How far the place lies from the tooth's axis against its contour's mean distance from it.
double Reach(const Geometry& scene, int tooth, const Math::PointD& place)
{
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(tooth);
    if (!contour || contour->GetPoints().empty())
        return 1e300;
    double mean = 0.0;
    for (const Math::GeometryObjectPoint& p : contour->GetPoints())
        mean += FromAxis(scene, tooth, Math::PointD(p.position));
    mean /= static_cast<double>(contour->GetPoints().size());
    return mean > 0.0 ? FromAxis(scene, tooth, place) / mean : 1e300;
}

std::vector<Math::PointD> LineOf(const Contours::ToothContour& contour)
{
    std::vector<Math::PointD> line;
    line.reserve(contour.GetPoints().size());
    for (const Math::GeometryObjectPoint& p : contour.GetPoints())
        line.emplace_back(p.position);
    return line;
}

// Whether the contour's line lies deeper inside the other's line than the line two settled
// contours share, seen along the axis. Not inside the other's clicks: an ellipse clicked by eye
// reaches past the contact, over the line both contours were settled along.
bool LineReachesInto(const Contours::ToothContour& contour, const Contours::ToothContour& other, const Math::VectorD& axis)
{
    const std::vector<Math::PointD> outline = LineOf(other);
    for (const Math::GeometryObjectPoint& p : contour.GetPoints())
        if (ToothCrownCheck::DepthInsideOutline(Math::PointD(p.position), outline, axis) > kOntoDepth)
            return true;
    return false;
}

std::vector<ToothCrownCheck::Neighbour> Neighbours(
    const std::vector<std::pair<int, std::vector<WorkingFace>>>& crowns, const std::vector<WorkingVertexD>& vertices)
{
    std::vector<ToothCrownCheck::Neighbour> neighbours;
    for (const auto& [other, faces] : crowns)
        neighbours.push_back({ other, &faces, &vertices });
    return neighbours;
}

} // namespace

void GeometryJobContour::NameCrownUnderFailure(
    ToothCutFailure& failure, const std::vector<WorkingVertexD>& vertices, const CutCrowns& before)
{
    const bool noCrown = failure.reason == ToothCutFailure::Reason::NoCrown;
    if (failure.reason != ToothCutFailure::Reason::CutFailed && !noCrown)
        return;
    Geometry* scene = GetScene();
    const int t = static_cast<int>(failure.tooth);
    const Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
    if (!contour)
        return;
    Math::VectorD axis(0.0, 0.0, 1.0);
    contour->GetToothAxisVector(t, axis);
    // A contour that cannot be cut where it lies on a crown cut out before it, well inside that
    // tooth's contour and nearer its axis than its own (for their sizes), has run onto that tooth; one that
    // parts no crown, anywhere along it. Elsewhere the other crown or contour reached over this
    // one's, and the contour here is not to blame.
    const std::vector<Math::PointD> places = noCrown ? LineOf(*contour) : std::vector<Math::PointD> { Math::PointD(failure.at) };
    const std::vector<int> under = ToothCrownCheck::CrownsUnder(places, axis, Neighbours(before, vertices));
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Contours::ToothContour* other = under[k] >= 0 ? scene->GetToothContourOfIndex(under[k]) : nullptr;
        Math::VectorD otherAxis(0.0, 0.0, 1.0);
        if (!other || !other->GetToothAxisVector(under[k], otherAxis))
            continue;
        const std::vector<Math::PointD> outline = LineOf(*other);
        if (ToothCrownCheck::DepthInsideOutline(places[k], outline, otherAxis) <= kOntoDepth
            || Reach(*scene, t, places[k]) <= Reach(*scene, under[k], places[k]))
            continue;
        failure.reason = ToothCutFailure::Reason::RunsOntoTooth;
        failure.otherTooth = under[k];
        failure.at = Math::Point(static_cast<float>(places[k].x), static_cast<float>(places[k].y), static_cast<float>(places[k].z));
        return;
    }
}

void GeometryJobContour::NameHoleUnderFailure(ToothCutFailure& failure, const std::vector<ScanHoles::Hole>& holes)
{
    if ((failure.reason != ToothCutFailure::Reason::CutFailed && failure.reason != ToothCutFailure::Reason::NoCrown)
        || holes.empty())
        return;
    const Contours::ToothContour* contour = GetScene()->GetToothContourOfIndex(static_cast<int>(failure.tooth));
    if (!contour)
        return;
    std::vector<Math::PointD> points = LineOf(*contour);
    const std::vector<Math::PointD>& clicks = contour->GetClicks();
    points.insert(points.end(), clicks.begin(), clicks.end());
    const ScanHoles::Hole* hole = ScanHoles::Near(holes, points, kHoleReach);
    if (!hole)
        return;
    Utils::Log("GeometryJobContour: tooth %d not cut beside a hole in the scan %.2f mm across at (%.2f, %.2f, %.2f)",
        Math::FdiOfToothIndex(static_cast<int>(failure.tooth)), hole->across, hole->middle.x, hole->middle.y, hole->middle.z);
    failure.reason = ToothCutFailure::Reason::HoleInScan;
    failure.amount = hole->across;
    failure.at = OnContour(*contour, hole->middle);
}

void GeometryJobContour::NameHoleUnderTrace(int toothIndex)
{
    Geometry* scene = GetScene();
    const int t = toothIndex < 0 ? scene->GetSelectedContourTooth() : toothIndex;
    Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
    if (!contour || !contour->GetTraceFailure().Failed() || contour->GetPoints().empty())
        return;
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    GeometrySegmentationSteps::CollectJawMesh(*scene, t < kFirstLowerTooth ? 1 : 0, faces, vertices);
    const std::vector<ScanHoles::Hole> holes = ScanHoles::Find(faces, vertices);
    // Near the line the picked points stand for, between each two of them, or the line of sight a
    // point was picked along, which may have gone through the hole.
    const std::vector<Math::PointD> picked = LineOf(*contour);
    const auto apart = [&](const Math::PointD& corner) {
        double nearest = 1e300;
        for (std::size_t i = 0; i < picked.size(); ++i) {
            nearest = std::min(nearest, FromSegment(corner, picked[i], picked[(i + 1) % picked.size()]));
            const Math::VectorD eyeward = contour->ViewOfClick(Math::Point(picked[i]), {});
            if (eyeward.SquaredLength() > 0.0) {
                const Math::VectorD d(corner.x - picked[i].x, corner.y - picked[i].y, corner.z - picked[i].z);
                nearest = std::min(nearest, (d - eyeward * d.Dot(eyeward)).Length());
            }
        }
        return nearest;
    };
    const ScanHoles::Hole* hole = nullptr;
    double best = kHoleReach;
    for (const ScanHoles::Hole& h : holes)
        for (const Math::PointD& corner : h.corners)
            if (const double d = apart(corner); d <= best) {
                best = d;
                hole = &h;
            }
    if (!hole)
        return;
    Contours::ContourTraceFailure failure = contour->GetTraceFailure();
    failure.holeAcross = hole->across;
    failure.holeAt = Math::Point(hole->middle);
    contour->SetTraceFailure(failure);
    contour->MarkFailedPlace(OnContour(*contour, hole->middle));
    Utils::Log("GeometryJobContour: the contour of tooth %d not made beside a hole in the scan %.2f mm across at (%.2f, %.2f, %.2f)",
        Math::FdiOfToothIndex(t), hole->across, hole->middle.x, hole->middle.y, hole->middle.z);
}

void GeometryJobContour::CheckCutCrown(
    int t, const std::vector<WorkingFace>& crown, const std::vector<WorkingVertexD>& vertices, const CutCrowns& before,
    JawSegment& jaw)
{
    Geometry* scene = GetScene();
    const Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
    Math::VectorD axis(0.0, 0.0, 1.0);
    contour->GetToothAxisVector(t, axis);
    const ToothCrownCheck::Result result = ToothCrownCheck::CheckCut(crown, vertices, axis, Neighbours(before, vertices));
    if (result.defect == ToothCrownCheck::Defect::None)
        return;
    Utils::Log("GeometryJobContour: tooth %d cut into %d piece(s) with %d border loop(s), %d edge(s) of three faces, over "
               "%.1f%% of tooth %d",
        Math::FdiOfToothIndex(t), result.pieces, result.borderLoops, result.overusedEdges, result.neighbourShare * 100.0,
        Math::FdiOfToothIndex(result.neighbour));
    ToothCutFailure failure { static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::None,
        -1, OnContour(*contour, result.at) };
    switch (result.defect) {
    case ToothCrownCheck::Defect::HoldsNeighbour:
        failure.reason = ToothCutFailure::Reason::RunsOntoTooth;
        failure.otherTooth = result.neighbour;
        break;
    case ToothCrownCheck::Defect::InPieces:
        failure.reason = ToothCutFailure::Reason::CrownInPieces;
        break;
    default:
        failure.reason = ToothCutFailure::Reason::CrownHoled;
        break;
    }
    jaw.crownDefects.push_back(failure);
}

void GeometryJobContour::CheckCrownAgainstClicks(int t, const std::vector<WorkingFace>& faces,
    const std::vector<WorkingVertexD>& vertices, const std::vector<int>& contoured, const Math::VectorD& axis,
    const FacesInPlan& plan, JawSegment& jaw)
{
    Geometry* scene = GetScene();
    const auto named = [&jaw](int tooth) {
        const auto same = [tooth](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(tooth); };
        return std::any_of(jaw.crownDefects.begin(), jaw.crownDefects.end(), same)
            || std::any_of(jaw.cutFailures.begin(), jaw.cutFailures.end(), same);
    };
    const Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
    if (!contour || contour->GetClicks().size() < 3 || named(t))
        return;
    std::vector<ClickedOutlineCheck::Clicked> clicked { { t, contour->GetClicks() } };
    for (int other : contoured)
        if (const Contours::ToothContour* c = scene->GetToothContourOfIndex(other); other != t && c && c->GetClicks().size() >= 3)
            clicked.push_back({ other, c->GetClicks() });
    const ClickedOutlineCheck::Result result
        = ClickedOutlineCheck::Check(t + Contours::kCrownLabelOffset, faces, vertices, axis, clicked, plan);
    if (result.defect == ClickedOutlineCheck::Defect::None)
        return;
    ToothCutFailure failure { static_cast<unsigned>(t), ToothCutFailure::Reason::StraysFromClicks,
        ToothCutFailure::Side::None, -1, {}, result.share };
    if (result.defect == ClickedOutlineCheck::Defect::LeavesOwnClicked)
        failure.reason = ToothCutFailure::Reason::LeavesSurface;
    if (result.defect == ClickedOutlineCheck::Defect::BeyondNeighbourClicks) {
        // The place lies past the neighbour's clicks and outside this tooth's: where this crown
        // keeps to its own clicks, the neighbour's clicks reach over it and took it.
        const int other = result.neighbour;
        const bool theirs = result.cause == other;
        failure.reason = ToothCutFailure::Reason::RunsOntoTooth;
        failure.tooth = static_cast<unsigned>(theirs ? other : t);
        failure.otherTooth = theirs ? t : other;
        if (named(static_cast<int>(failure.tooth)))
            return;
        // A contour runs onto a tooth only where its line runs inside that tooth's line: clicks
        // alone reaching over a crown cut at its own (a click at a contact seen from a turned view
        // lands on the neighbour's crown), both lines kept apart, are no fault of either crown.
        const Contours::ToothContour& runs = theirs ? *scene->GetToothContourOfIndex(other) : *contour;
        const Contours::ToothContour& onto = theirs ? *contour : *scene->GetToothContourOfIndex(other);
        if (!LineReachesInto(runs, onto, axis)) {
            Utils::Log("GeometryJobContour: the clicks of tooth %d reach over %.1f%% of tooth %d's crown, no line does",
                Math::FdiOfToothIndex(other), result.share * 100.0, Math::FdiOfToothIndex(t));
            return;
        }
    }
    Utils::Log("GeometryJobContour: the crown of tooth %d strays from the clicks (defect %d, %.1f%% of tooth %d's clicked "
               "outline, border %.2f mm past its corridors)",
        Math::FdiOfToothIndex(t), static_cast<int>(result.defect), result.share * 100.0, Math::FdiOfToothIndex(result.neighbour),
        result.borderOff);
    // Where the neighbour's clicks took this crown the place is on it, by that neighbour's line.
    if (failure.tooth == static_cast<unsigned>(t))
        failure.at = OnContour(*contour, result.at);
    else
        failure.at = Math::Point(result.at);
    jaw.crownDefects.push_back(failure);
}

} // namespace Zelk::Geometry
