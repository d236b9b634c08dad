#include "zelk/geometry/Geometry.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

// How far behind the surface under the cursor a contour point may lie and still be grabbed, in mm.
constexpr float kContourPointReach = 0.5f;
// Every object type a pick may meet.
constexpr unsigned kAllPickTypes = 0xFFFFFFFEu;

} // namespace

void Geometry::HoldContourPoint(int tooth, int index)
{
    m_activeContourTooth = tooth;
    m_heldContourPoint = index;
}

void Geometry::RemoveCurrentContour()
{
    const int tooth = m_parameters.currentContourTooth;
    const ToothContourMap& contours = GetToothContourMap(CurrentToothContours);
    const auto found = contours.find(tooth);
    if (found != contours.end() && found->second) {
        auto set = std::make_unique<History::HistorySet>();
        // Whole objects come back with the contour's points, in the same step.
        found->second->ClearContour(set.get());
        // The tooth is contoured again from its first point.
        SetPickMode(PickTool::ToothContour, set.get());
        {
            // Recorded with the tool's switch; notified below.
            ParameterChange stored(*this, nullptr, kStoreOnly);
            Store<&GeometryParameters::contourTooth>(tooth);
        }
        SetCurrentContourTooth(static_cast<unsigned>(tooth), set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    NotifyModified();
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void Geometry::ApplyContourPointEdit(bool add, const Math::VectorD& view)
{
    if (m_heldContourPoint >= 0)
        if (Contours::ToothContour* contour = GetToothContourOfIndex(m_activeContourTooth))
            add ? contour->InsertPointNextTo(m_heldContourPoint, view) : contour->RemovePoint(m_heldContourPoint);
    {
        // A contour point's edit records and notifies nothing.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SwitchPickTool(PickTool::None);
    }
    m_heldContourPoint = -1;
}

bool Geometry::CheckMoveContourPoint(float x, float y, const Math::Matrix& view, bool grab)
{
    // Points are moved while the contours are picked and checked, not once the cones are.
    if (!IsToolOn(SceneTool::ContourEditing) || m_parameters.modelState > 2)
        return false;
    // The surface under the cursor as the view draws it: a jaw the step hides, which lies in front
    // of the other one seen from its occlusal side, hides no point.
    Math::GeometryObjectPoint surface;
    if (!PickShownGeometryObjectPoint(x, y, view, surface, 0u, kAllPickTypes, m_upperJawShown, m_lowerJawShown))
        return false;
    // A point lies on the surface, no nearer than the hit under its own pixel, and a press a pixel
    // or two off lands on the slope beside it: points within this reach behind the hit count as in
    // front of it, while those behind a crown or the jaw stay out of reach.
    const auto depthAt = [this, &view](const Math::GeometryObjectPoint& hit) {
        const Math::Point at = hit.position * GetGeometryObjectMatrix(hit.objectType);
        const float z = (at * view).z;
        float gradient = 0.0f;
        for (const Math::Point& axis : { Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 1.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f) }) {
            const float dz = ((at + axis) * view).z - z;
            gradient += dz * dz;
        }
        return z + kContourPointReach * std::sqrt(gradient);
    };
    float depth = depthAt(surface);
    // Down a steep side (where a crown meets its neighbour or bulges over its foot) the surface a
    // pixel off lies far behind the hit: a point is in reach in front of the deepest surface
    // within the pick's radius. Looked for only where a point lies that near, as the pointer
    // passes over the view.
    constexpr float r = Contours::ToothContour::kPickRadius;
    bool nearAPoint = false;
    for (int tooth = 0; tooth < 32 && !nearAPoint; ++tooth)
        if (const Contours::ToothContour* contour = GetToothContourOfIndex(tooth))
            for (const Math::GeometryObjectPoint& p : contour->GetPoints()) {
                const Math::Point s = (p.position * GetGeometryObjectMatrix(p.objectType)) * view;
                if (std::hypot(s.x - x, s.y - y) < r) {
                    nearAPoint = true;
                    break;
                }
            }
    if (nearAPoint)
        for (const auto& [dx, dy] : { std::pair { r, 0.0f }, { -r, 0.0f }, { 0.0f, r }, { 0.0f, -r } }) {
            Math::GeometryObjectPoint around;
            if (PickShownGeometryObjectPoint(x + dx, y + dy, view, around, 0u, kAllPickTypes, m_upperJawShown, m_lowerJawShown))
                depth = std::max(depth, depthAt(around));
        }
    const PickTool tool = GetPickTool();
    const bool editTool = tool == PickTool::AddContourPoint || tool == PickTool::RemoveContourPoint;
    const int neighbours = GetTreatmentState().contourNeighbourCount;
    for (int tooth = 0; tooth < 32; ++tooth) {
        Contours::ToothContour* contour = GetToothContourOfIndex(tooth);
        if (!contour || (IsLowerToothIndex(tooth) ? !m_lowerJawShown : !m_upperJawShown))
            continue;
        int index = contour->PickContourPoint(x, y, depth, view, neighbours, false);
        if (index < 0)
            continue;
        if (grab && !editTool) {
            {
                // The grab makes the remembered tooth the edited one in its undo step: it must be
                // this one, not the tooth picked last, whose jaw would take the view's place.
                ParameterChange stored(*this, nullptr, kStoreOnly);
                Store<&GeometryParameters::contourTooth>(tooth);
            }
            index = contour->PickContourPoint(x, y, depth, view, neighbours, true);
            if (index < 0)
                continue;
            m_pointDrag.kind = kContourPointDrag;
        }
        HoldContourPoint(tooth, index);
        m_contourSelecting = true;
        if (grab && tool == PickTool::AddContourPoint)
            ApplyContourPointEdit(true, EyewardOfPick(x, y, view, contour->GetPoints().front().objectType));
        else if (grab && tool == PickTool::RemoveContourPoint)
            ApplyRemoveContourPoint();
        return true;
    }
    return false;
}

bool Geometry::MoveContourPoint(float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    const PickTool tool = GetPickTool();
    if (tool == PickTool::AddContourPoint || tool == PickTool::RemoveContourPoint)
        return true;
    if (m_contourSelecting) {
        {
            ParameterChange stored(*this, nullptr, kStoreOnly);
            Store<&GeometryParameters::contourTooth>(m_activeContourTooth);
            Store<&GeometryParameters::currentContourTooth>(m_activeContourTooth);
        }
        m_currentSegmentationTooth = m_activeContourTooth;
        m_contourSelecting = false;
        NotifyComponentsChanged();
        return true;
    }
    Contours::ToothContour* contour = GetToothContourOfIndex(m_activeContourTooth);
    if (!contour || m_heldContourPoint < 0 || m_heldContourPoint >= static_cast<int>(contour->GetPoints().size()))
        return true;
    // Every point of a contour lies on the object of its first point: the other jaw, which lies in
    // front of it seen from its occlusal side while the step hides it, takes none.
    const auto type = static_cast<unsigned>(contour->GetPoints().front().objectType);
    Math::GeometryObjectPoint hit;
    if (type < firstType || type > lastType || !PickGeometryObjectPoint(x, y, view, hit, type, type))
        return true;
    contour->MoveGeometryObjectPoint(
        m_heldContourPoint, static_cast<unsigned>(std::max(GetTreatmentState().contourNeighbourCount, 0)), hit);
    // The dragged point was placed through this view; the neighbours that followed, through none.
    contour->SetViewOfClick(hit.position, EyewardOfPick(x, y, view, hit.objectType));
    return true;
}

} // namespace Zelk::Geometry
