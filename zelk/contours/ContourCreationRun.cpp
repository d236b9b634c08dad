#include "zelk/contours/ContourCreationRun.h"

#include "zelk/contours/ClickThroughHole.h"
#include "zelk/contours/ClickTube.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <vector>

namespace Zelk::Contours {

namespace {

using Math::GeometryObjectPoint;
using History::Contours::HistoryCommandToothContour;
using History::Contours::HistoryCommandToothContourPoint;

// The corridor a path between two clicks keeps to is at least this wide either side of their chord,
// so that clicks close together still leave the path a few faces to walk on.
constexpr double kCorridorFloor = 0.5;

using Reason = ContourTraceFailure::Reason;

// Logs where the contour failed and keeps why with it, for the messages that name the tooth.
bool Failed(int tooth, const char* where, ToothContour* contour = nullptr, Reason reason = Reason::Lost, int from = 0, int to = 0)
{
    Utils::Log("ContourCreationRun: the contour of tooth %d failed at %s", Math::FdiOfToothIndex(tooth), where);
    if (contour) {
        ContourTraceFailure failure;
        failure.reason = reason;
        failure.fromPoint = from;
        failure.toPoint = to;
        contour->SetTraceFailure(failure);
    }
    return false;
}

} // namespace

ContourCreationRun::ContourCreationRun(ContourScene* scene)
    : m_scene(scene)
{
}

ContourCreationRun::~ContourCreationRun() = default;

GeometryObjectHelperData* ContourCreationRun::GetSearchData(int typeCode)
{
    std::unique_ptr<GeometryObjectHelperData>& data = m_searchData[typeCode];
    if (!data)
        data = std::make_unique<GeometryObjectHelperData>(m_scene, typeCode);
    return data.get();
}

bool ContourCreationRun::Run(int toothIndex, bool referenceMode, History::HistorySet* set)
{
    if (!m_scene)
        return false;
    const int tooth = toothIndex < 0 ? m_scene->GetSelectedContourTooth() : toothIndex;
    ToothContourMap& contours = m_scene->GetCurrentToothContours();
    const auto found = contours.find(tooth);
    std::shared_ptr<ToothContour> contour = found == contours.end() ? nullptr : found->second;

    // The picked points, or reference points 2 and 3; the contour itself is only touched at the end.
    std::vector<GeometryObjectPoint> anchors;
    GeometryObjectPoint references[4];
    Math::Point axisA, axisB;
    ToothContour work(m_scene);
    // The contour traced from the user's clicks, which keeps why a trace failed.
    ToothContour* clicked = nullptr;
    if (referenceMode && m_scene->GetToothReferencePoints(tooth, references)) {
        if (contour && contour->IsFinished())
            return true;
        anchors.assign(references, references + 4);
        work.AddPointUnrecorded(references[2]);
        work.AddPointUnrecorded(references[3]);
        if (!m_scene->GetToothAxisGuide(tooth, axisA, axisB))
            anchors.clear();
    } else {
        if (!contour)
            return Failed(tooth, "no contour");
        if (contour->IsFinished())
            return true;
        work.GetPoints() = contour->GetPoints();
        for (const GeometryObjectPoint& p : contour->GetPoints())
            work.SetViewOfClick(p.position, contour->ViewOfClick(p.position, {}));
        TakeClicksThroughHolesToTheirRims(tooth, work);
        // Until the trace makes the contour, what stops it is lost after the search unless said sooner.
        clicked = contour.get();
        ContourTraceFailure lost;
        lost.reason = Reason::Lost;
        clicked->SetTraceFailure(lost);
    }
    const bool anchored = anchors.size() == 4;

    std::vector<unsigned> region;
    if (referenceMode)
        work.FindRegionFacesAroundPoints(region, anchors, false);
    else
        work.FindRegionFaces(region, false);
    std::vector<GeometryObjectPoint>& picked = work.GetPoints();
    work.ProjectPointsOntoRegion(region, picked);
    if (picked.size() < 2)
        return Failed(tooth, "the projection of the picked points", clicked, Reason::TooFewPoints);

    // Seen from the side the jaw is seen from (found from the region's mean normal), the path
    // between two clicks keeps to the tube along their chord: it follows the crown's foot where a
    // crease runs near the clicks, and cannot run off round a neighbour's foot or across the crown.
    Math::VectorD view;
    if (!anchored)
        work.GetSideSeenFrom(region, view);
    const bool corridors = view.SquaredLength() > 0.0;
    std::vector<ClickTube> tubes;
    // A click seen through a view of its own means what lies down its line of sight; the jaw's view
    // stands for the others.
    std::vector<Math::VectorD> seen(picked.size(), view);
    if (!anchored)
        for (std::size_t i = 0; i < picked.size(); ++i)
            seen[i] = work.ViewOfClick(picked[i].position, view);
    // The click as kept for the crown's checks: where it has a view of its own, the corner the line
    // passes it at, which along a turned view may lie far across the jaw's.
    std::vector<GeometryObjectPoint> meant = picked;
    std::vector<GeometryObjectPoint> path;
    if (anchored) {
        for (std::size_t i = 0; i < picked.size(); ++i) {
            const std::size_t next = (i + 1) % picked.size();
            GeometryObjectHelperData* data = GetSearchData(picked[i].objectType);
            if (!data->ClearShortestPathVertexData(region))
                return Failed(tooth, "the reset of the search data");
            data->ExcludeBelowSegmentPlane(axisA, axisB, picked[i].position, picked[next].position);
            data->ExcludeMeasurementZone(axisA, axisB, references[0].position, references[1].position,
                references[2].position, references[3].position);
            if (!work.FindPathBetweenPoints(region, path, data, picked[i], picked[next]))
                return Failed(tooth, "the path between two reference points");
        }
    } else {
        // The line is the cheapest closed way past every click, each way between two clicks inside
        // their tube: one search, so that where one way ends does not bind the next.
        if (!corridors)
            return Failed(tooth, "the side the clicks are seen from", clicked, Reason::TooFewPoints);
        std::size_t stuck = 0;
        std::vector<GeometryObjectPoint> passes;
        if (!work.FindLineRoundClicks(path, GetSearchData(picked.front().objectType), region, picked, view, kCorridorFloor, tubes,
                &stuck, &passes)) {
            if (tubes.empty())
                return Failed(tooth, "a click on no face of the jaw", clicked, Reason::TooFewPoints);
            const int from = static_cast<int>(stuck + 1), to = static_cast<int>((stuck + 1) % picked.size() + 1);
            Utils::Log("ContourCreationRun: tooth %d has no path from click %d to click %d inside the tube between them",
                Math::FdiOfToothIndex(tooth), from, to);
            return Failed(tooth, "the path search inside the clicks' tubes", clicked, Reason::NoPath, from, to);
        }
        for (std::size_t i = 0; i < picked.size() && i < passes.size(); ++i)
            if (seen[i] != view)
                meant[i].position = passes[i].position;
    }
    if (path.empty())
        return Failed(tooth, "the path search");
    ToothContour::ResamplePath(path);
    if (path.empty())
        return Failed(tooth, "the resampling");
    anchored ? ToothContour::SmoothPathWithAnchors(path, anchors) : ToothContour::SmoothPath(path);
    if (path.empty())
        return Failed(tooth, "the smoothing");
    // The smoothing rounds the line off the surface; each point goes back to the nearest place on it.
    work.SettlePointsOntoRegion(region, path);
    if (path.empty())
        return Failed(tooth, "the projection");
    ToothContour::RemoveUnprojectedPoints(path);
    if (path.empty())
        return Failed(tooth, "the pruning");
    anchored ? work.RelaxPathOnSurfaceWithAnchors(path, anchors) : work.RelaxPathOnSurface(path);
    if (path.empty())
        return Failed(tooth, "the relaxing");
    // The smoothing and relaxing round the path in 3D, which on a steep wall can swing it out of
    // the tubes: such points go.
    if (RemovePointsPastTubes(path, tubes) > 0 && path.size() < 3)
        return Failed(tooth, "the tubes between the clicks");
    ToothContour::RemoveCoincidentPoints(path);
    if (path.empty())
        return Failed(tooth, "the removal of coincident points");
    ToothContour::RemoveShortSegments(path);
    if (path.empty())
        return Failed(tooth, "the removal of short segments");
    if (picked.empty())
        return Failed(tooth, "the projection of the picked points", clicked, Reason::TooFewPoints);

    // Commit: a new contour enters the map, the old points go last first, the new ones come in
    // order, then the flag; the step undoes all of it.
    if (!contour) {
        contour = std::make_shared<ToothContour>(m_scene);
        contour->SetToothName(static_cast<unsigned>(tooth));
        contours[tooth] = contour;
        if (set)
            set->AddCommand(new HistoryCommandToothContour(set, History::kAdded, m_scene, contour, tooth));
    }
    std::vector<GeometryObjectPoint>& points = contour->GetPoints();
    if (set)
        for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i)
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kRemoved, contour.get(), static_cast<unsigned>(i)));
    points = std::move(path);
    std::vector<Math::PointD> clicks;
    if (!anchored)
        for (std::size_t i = 0; i < meant.size(); ++i) {
            clicks.emplace_back(meant[i].position);
            if (seen[i] != view)
                contour->SetViewOfClick(meant[i].position, seen[i]);
        }
    contour->SetClicks(std::move(clicks));
    if (set) {
        for (unsigned i = 0; i < points.size(); ++i)
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kAdded, contour.get(), i));
        set->AddCommand(new HistoryCommandToothContourPoint(set, contour.get(), History::kFinishedFlag, contour->IsFinished()));
    }
    contour->SetFinished(true);
    contour->SetTraceFailure({});

    m_scene->ResetPickTool();
    contour->UpdateBracketAxisFromContour(tooth, set);
    return true;
}

void ContourCreationRun::TakeClicksThroughHolesToTheirRims(int tooth, ToothContour& work)
{
    std::vector<GeometryObjectPoint>& points = work.GetPoints();
    ContourMesh mesh;
    if (points.empty() || !GetSearchData(points.front().objectType)->GetMesh(mesh, false))
        return;
    ClickThroughHole holes(mesh);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Math::VectorD view = work.ViewOfClick(points[i].position, {});
        GeometryObjectPoint moved = points[i];
        if (!holes.ToRim(moved, view))
            continue;
        Utils::Log("ContourCreationRun: click %d of tooth %d went through a hole in the scan; taken to its rim",
            static_cast<int>(i + 1), Math::FdiOfToothIndex(tooth));
        points[i] = moved;
        work.SetViewOfClick(moved.position, view);
    }
}

bool ContourCreationRun::RunAll(bool referenceMode, History::HistorySet* set)
{
    if (!m_scene)
        return false;
    bool allDone = true;
    for (int tooth = 0; tooth < 32; ++tooth) {
        GeometryObjectPoint references[4];
        const bool hasContour = m_scene->GetCurrentToothContours().count(tooth) != 0;
        if (!hasContour && !(referenceMode && m_scene->GetToothReferencePoints(tooth, references)))
            continue;
        allDone = Run(tooth, referenceMode, set) && allDone;
    }
    return allDone;
}

bool ToothContour::UpdateBracketAxisFromContour(int toothIndex, History::HistorySet* set) const
{
    ContourMesh mesh;
    if (m_points.empty() || !m_owner || !m_owner->GetContourMesh(m_points.front().objectType, mesh, false)
        || !mesh.IsUsable())
        return false;
    Math::VectorD inward;
    for (const GeometryObjectPoint& p : m_points)
        if (p.elementIndex >= 0 && static_cast<unsigned>(p.elementIndex) < mesh.faceCount)
            inward -= Math::VectorD(mesh.faces[p.elementIndex].normal);
    // A contour along a crown's foot lies mostly on the steep faces of the crease, whose normals
    // point across the axis and cancel only roughly: the axis is the normal of the loop itself
    // (the sum of its edges' cross products about the centroid), turned to the inward side.
    const Math::PointD centre = GetCentroid(m_points);
    Math::VectorD loop;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Math::PointD a(m_points[i].position), b(m_points[(i + 1) % m_points.size()].position);
        loop += Math::VectorD(a.x - centre.x, a.y - centre.y, a.z - centre.z).Cross(
            Math::VectorD(b.x - centre.x, b.y - centre.y, b.z - centre.z));
    }
    if (loop.Length() > 1e-9 && inward.Length() > 1e-9) {
        if (loop.Dot(inward) < 0.0)
            loop = loop * -1.0;
        inward = loop;
    }
    inward.Normalize();
    return m_owner->SetToothAxisFromContour(
        toothIndex, Math::Point(centre), Math::Vector(inward), m_points.front().objectType, set);
}

} // namespace Zelk::Contours
