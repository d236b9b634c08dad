#include "zelk/contours/ContourCreationRun.h"

#include "zelk/contours/ClickCorridor.h"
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
// cos 20 degrees: the side the whole model is seen from is taken for a tooth's view when it lies
// within this of the mean normal round the tooth.
constexpr double kSameSide = 0.9397;
// Over this share of a jaw's faces turned to that side lie flat that way; of a rounded body, far less.
constexpr double kFlatShare = 0.35;

bool Failed(int tooth, const char* where)
{
    Utils::Log("ContourCreationRun: the contour of tooth %d failed at %s", Math::FdiOfToothIndex(tooth), where);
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
    if (referenceMode && m_scene->GetToothReferencePoints(tooth, references)) {
        if (contour && contour->IsFinished())
            return true;
        anchors.assign(references, references + 4);
        work.AddPoint(references[2], false, nullptr);
        work.AddPoint(references[3], false, nullptr);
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
    }
    const bool anchored = anchors.size() == 4;

    std::vector<unsigned> region;
    if (referenceMode)
        work.FindRegionFacesAroundPoints(region, anchors, false);
    else
        work.FindRegionFaces(region, false);
    std::vector<GeometryObjectPoint>& picked = work.GetPoints();
    work.ProjectPointsOntoRegion(region, picked);

    // Seen from the side the jaw is seen from (found from the region's mean normal), the path
    // between two clicks keeps to the corridor along their chord: it follows the crown's foot where a
    // crease runs near the clicks, and cannot run off round a neighbour's foot or across the crown.
    Math::VectorD view;
    if (!anchored) {
        work.GetRegionAverageNormal(region, view);
        // A jaw is seen from the side its flat faces face, where that is near the region's mean and a
        // good part of the model is flat that way (a rounded body is seen as the region's mean says).
        ContourMesh mesh;
        if (view.SquaredLength() > 0.0 && GetSearchData(picked.front().objectType)->GetMesh(mesh, false)) {
            std::vector<unsigned> all(mesh.faceCount);
            for (unsigned f = 0; f < mesh.faceCount; ++f)
                all[f] = f;
            Math::VectorD seen = view;
            if (work.GetFlatNormal(all, seen) > kFlatShare && seen.Dot(view) > kSameSide)
                view = seen;
        }
    }
    const bool corridors = view.SquaredLength() > 0.0;
    // Each click's corner where the paths to and from it start: on a crown's side that bulges over
    // its foot, the crease hidden under the click; and the corners hidden under it, which the paths
    // may drop onto, so that they run along the foot under the bulge.
    std::vector<int> corners;
    std::vector<std::vector<std::uint32_t>> hidden(picked.size());
    const Math::PointD middle = ToothContour::GetCentroid(picked);
    std::vector<GeometryObjectHelperData*> searchData;
    // Each click seen along the view it was clicked through; the jaw's where that is not known.
    std::vector<Math::VectorD> seen(picked.size(), view);
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const GeometryObjectPoint& p = picked[i];
        searchData.push_back(GetSearchData(p.objectType));
        if (!anchored)
            seen[i] = work.ViewOfClick(p.position, view);
        corners.push_back(anchored ? -2 : work.PathCornerAt(region, searchData.back(), p, seen[i], &middle));
        if (!anchored)
            hidden[i] = work.CornersHiddenUnder(region, searchData.back(), p, seen[i]);
    }
    // Clicked round the foot, a click up its crown's wall starts at the foot up to 2 mm across,
    // which can lie out of the corridor round the click: the corridors run from that foot.
    std::vector<GeometryObjectPoint> ends = picked;
    if (!anchored)
        for (std::size_t i : work.StartWallClicksAtTheFoot(region, searchData, picked, view, middle, corners)) {
            ContourMesh mesh;
            if (searchData[i]->GetMesh(mesh, false) && static_cast<unsigned>(corners[i]) < mesh.vertexCount)
                ends[i].position = mesh.vertices[corners[i]].position;
        }
    // A corner hidden under the click already lies at the foot: the paths start there.
    for (std::size_t i = 0; i < picked.size(); ++i)
        if (std::binary_search(hidden[i].begin(), hidden[i].end(), static_cast<std::uint32_t>(corners[i])))
            hidden[i].clear();
    // A click seen through a view of its own means the corner its paths start from, which along a
    // turned view may lie far across the jaw's: its corridors run from there, and the click as kept
    // for the crown's checks is that corner.
    std::vector<GeometryObjectPoint> meant = picked;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        ContourMesh mesh;
        if (seen[i] != view && searchData[i]->GetMesh(mesh, false)
            && static_cast<unsigned>(corners[i]) < mesh.vertexCount)
            meant[i].position = ends[i].position = mesh.vertices[corners[i]].position;
    }
    std::vector<GeometryObjectPoint> path;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const GeometryObjectPoint& from = ends[i];
        const GeometryObjectPoint& to = ends[(i + 1) % picked.size()];
        GeometryObjectHelperData* data = GetSearchData(from.objectType);
        if (!data->ClearShortestPathVertexData(region))
            return Failed(tooth, "the reset of the search data");
        if (anchored) {
            data->ExcludeBelowSegmentPlane(axisA, axisB, from.position, to.position);
            data->ExcludeMeasurementZone(axisA, axisB, references[0].position, references[1].position,
                references[2].position, references[3].position);
        } else if (corridors) {
            data->KeepToCorridor(ClickCorridor(Math::PointD(from.position), Math::PointD(to.position), view, kCorridorFloor));
        }
        if (anchored)
            work.FindPathBetweenPoints(region, path, data, from, to);
        else
            work.FindPathBetweenCorners(region, path, data, corners[i], corners[(i + 1) % picked.size()], hidden[i],
                hidden[(i + 1) % picked.size()]);
    }
    if (path.empty())
        return Failed(tooth, "the path search");
    ToothContour::ResamplePath(path);
    if (path.empty())
        return Failed(tooth, "the resampling");
    anchored ? ToothContour::SmoothPathWithAnchors(path, anchors) : ToothContour::SmoothPath(path);
    if (path.empty())
        return Failed(tooth, "the smoothing");
    work.ProjectPointsOntoRegion(region, path);
    if (path.empty())
        return Failed(tooth, "the projection");
    ToothContour::RemoveUnprojectedPoints(path);
    if (path.empty())
        return Failed(tooth, "the pruning");
    anchored ? work.RelaxPathOnSurfaceWithAnchors(path, anchors) : work.RelaxPathOnSurface(path);
    if (path.empty())
        return Failed(tooth, "the relaxing");
    // The smoothing and relaxing round the path in 3D, which on a steep wall can swing it out of
    // the corridors seen along the view: such points go.
    if (corridors && RemovePointsPastClickCorridors(path, ends, view, kCorridorFloor) > 0 && path.size() < 3)
        return Failed(tooth, "the corridors between the clicks");
    ToothContour::RemoveCoincidentPoints(path);
    if (path.empty())
        return Failed(tooth, "the removal of coincident points");
    ToothContour::RemoveShortSegments(path);
    if (path.empty())
        return Failed(tooth, "the removal of short segments");
    if (picked.empty())
        return Failed(tooth, "the projection of the picked points");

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

    m_scene->ResetPickTool();
    contour->UpdateBracketAxisFromContour(tooth, set);
    return true;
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
