#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/VolumePoint.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <cmath>

#include <algorithm>

namespace Zelk::Geometry {

namespace {

constexpr int kDrillGuidePlanePointDrag = 9;
constexpr int kSymetryPointDrag = 16;
constexpr int kDrillGuideTool = 26;
// Screen distance within which a landmark point is grabbed.
constexpr float kListPickRadius = 0.01f;

} // namespace

bool Geometry::CheckMoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, bool grab)
{
    if (grab)
        m_pointDrag.kind = 0;
    if (m_drillGuideTabShown) {
        const int point = m_parameters.additionalPoints.PickPlanePoint(x, y, view);
        if (point >= 0) {
            if (grab) {
                m_pointDrag.kind = kDrillGuidePlanePointDrag;
                m_pointDrag.point = point;
                AddParametersToHistory(nullptr);
                NotifyRepaint();
                NotifyComponentsChanged();
            }
            return true;
        }
    }
    if (m_analysisTabShown && dynamic_cast<const Measurements::SymetryAnalyse*>(m_parameters.currentAnalysis)) {
        const int point = SymetryEdits::PickPoint(*this, x, y, view, grab);
        if (point >= 0) {
            if (grab) {
                m_pointDrag.kind = kSymetryPointDrag;
                m_pointDrag.point = point;
            }
            return true;
        }
    }
    return false;
}

bool Geometry::MoveDrillGuidePlanePoint(const Math::Point& p)
{
    if (!m_drillGuideTabShown || m_pointDrag.kind != kDrillGuidePlanePointDrag)
        return false;
    m_parameters.additionalPoints.SetPlanePoint(m_pointDrag.point, p);
    NotifyGeometryChanged();
    return true;
}

bool Geometry::MoveGeometryObjectPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    if (m_pointDrag.kind != kDrillGuidePlanePointDrag && m_pointDrag.kind != kSymetryPointDrag)
        return false;
    Math::GeometryObjectPoint hit;
    if (!PickGeometryObjectPoint(x, y, view, hit, firstType, lastType))
        return false;
    if (m_pointDrag.kind == kSymetryPointDrag) {
        SymetryEdits::MovePoint(*this, m_pointDrag.point, hit);
        return true;
    }
    return MoveDrillGuidePlanePoint(hit.position * GetGeometryObjectMatrix(hit.objectType));
}

bool Geometry::MoveCoordinateSystemPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    Math::GeometryObjectPoint hit;
    if (m_listDrag[kCoordinateList] && PickGeometryObjectPoint(x, y, view, hit, firstType, lastType))
        MoveCoordinateSystemPointTo(hit);
    return false;
}

bool Geometry::MoveSuperimpositionPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    Math::GeometryObjectPoint hit;
    if (m_listDrag[kModelList] && PickGeometryObjectPoint(x, y, view, hit, firstType, lastType))
        MoveSuperimpositionPointTo(hit);
    return false;
}

bool Geometry::AddAdditionalPoint(const Math::Point& p)
{
    if (!AcceptsPicksWithoutObjects() || !m_drillGuideTabShown || m_parameters.pickTool != kDrillGuideTool)
        return false;
    const GeometryParameters before = m_parameters;
    if (m_parameters.additionalPoints.AddPoint(p))
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::Parameters, this, &before));
    NotifyComponentsChanged();
    NotifyGeometryChanged();
    return false;
}

int Geometry::FindListPoint(const std::vector<Math::GeometryObjectPoint>& list, float x, float y,
    const Math::Matrix& view, unsigned firstType, unsigned lastType) const
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto type = static_cast<unsigned>(list[i].objectType);
        if (type < firstType || type > lastType)
            continue;
        const Math::Point screen = list[i].position * GetGeometryObjectMatrix(list[i].objectType) * view;
        if (std::hypot(screen.x - x, screen.y - y) < kListPickRadius)
            return static_cast<int>(i);
    }
    return -1;
}

void Geometry::GrabListPoint(int list, int index)
{
    AddParametersToHistory(nullptr);
    m_listDrag[static_cast<std::size_t>(list)] = true;
    // The model and reference lists share one index.
    if (list == kCoordinateList) {
        m_listDragIndex[kCoordinateList] = index;
    } else {
        m_listDragIndex[kModelList] = index;
        m_listDragIndex[kReferenceList] = index;
    }
    NotifyComponentsChanged();
}

bool Geometry::CheckMoveCoordinateSystemPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab)
{
    m_listDrag[kCoordinateList] = false;
    const int index = FindListPoint(m_parameters.coordinateSystemPoints, x, y, view, firstType, lastType);
    if (index < 0)
        return false;
    if (grab)
        GrabListPoint(kCoordinateList, index);
    return true;
}

bool Geometry::MoveCoordinateSystemPointTo(const Math::GeometryObjectPoint& hit)
{
    auto& list = m_parameters.coordinateSystemPoints;
    const int index = m_listDragIndex[kCoordinateList];
    if (!m_listDrag[kCoordinateList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    list[static_cast<std::size_t>(index)] = hit;
    NotifyGeometryChanged();
    return false;
}

bool Geometry::CheckMoveSuperimpositionPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab)
{
    m_listDrag[kModelList] = false;
    const int index = FindListPoint(m_parameters.superimpositionPoints, x, y, view, firstType, lastType);
    if (index < 0)
        return false;
    if (grab)
        GrabListPoint(kModelList, index);
    return true;
}

bool Geometry::CheckMoveSuperimpositionVolumePoint(float x, float y, const Math::Matrix& view, bool grab)
{
    m_listDrag[kReferenceList] = false;
    const auto& list = m_parameters.superimpositionTargets;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Math::Point screen = list[i].point * view;
        if (!(std::hypot(screen.x - x, screen.y - y) < kListPickRadius))
            continue;
        if (grab)
            GrabListPoint(kReferenceList, static_cast<int>(i));
        return true;
    }
    return false;
}

bool Geometry::MoveSuperimpositionPointTo(const Math::GeometryObjectPoint& hit)
{
    auto& list = m_parameters.superimpositionPoints;
    const int index = m_listDragIndex[kModelList];
    if (!m_listDrag[kModelList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    Math::GeometryObjectPoint& stored = list[static_cast<std::size_t>(index)];
    if (m_parameters.superimpositionSingleMode && !IsSameLandmarkKind(stored.objectType, hit.objectType))
        return false;
    stored = hit;
    NotifyGeometryChanged();
    return false;
}

bool Geometry::MoveSuperimpositionVolumePoint(const Math::VolumePoint& p)
{
    auto& list = m_parameters.superimpositionTargets;
    const int index = m_listDragIndex[kReferenceList];
    if (!m_listDrag[kReferenceList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    list[static_cast<std::size_t>(index)].point = p.position;
    list[static_cast<std::size_t>(index)].value = p.value;
    NotifyRepaint();
    return false;
}

bool Geometry::IsSameLandmarkKind(int storedType, int hitType) const
{
    const Moveable* stored = GetGeometryObjectOfType(storedType);
    const Moveable* hit = GetGeometryObjectOfType(hitType);
    if (stored && stored->IsInGroup())
        return hit && GetOutermostGroupID(hit) == GetOutermostGroupID(stored);
    if (GeometryObjectTypes::IsLowerJawType(storedType))
        return GeometryObjectTypes::IsLowerJawType(hitType);
    if (GeometryObjectTypes::IsUpperJawType(storedType))
        return GeometryObjectTypes::IsUpperJawType(hitType);
    return storedType == hitType;
}

bool Geometry::AreImplantsVisible() const
{
    return std::all_of(m_implants.items.begin(), m_implants.items.end(),
        [](const Moveable* implant) { return implant->GetMoveableParameters().visible; });
}

bool Geometry::HasNerves() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](const Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        return object && object->IsNerve();
    });
}

bool Geometry::AreNervesVisible() const
{
    return std::all_of(m_objects.begin(), m_objects.end(), [](const Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        return !object || !object->IsNerve() || object->GetMoveableParameters().visible;
    });
}

} // namespace Zelk::Geometry
