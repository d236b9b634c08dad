/*
 * Lets the mouse grab and drag single points: those of measurements, planes, guide lines, macros
 * and contours, and the landmarks of the coordinate system and superimposition lists. A check call
 * on a press finds the point under the cursor and stores what was grabbed; later move calls pick a
 * new place and write it to that point. The first group shares one kind and one encoded index, the
 * landmark lists have a flag and an index each. Undo is recorded at the press, so the moves store
 * their changes without a step of their own. Between press and move a tool may go off or a list
 * may shrink, which is why the moves check again.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/PointDragSteps.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMacroPrograms.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/VolumePoint.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <cmath>

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// What a press grabbed: the point-drag kinds.
constexpr int kMeasurementPointDrag = 1;
constexpr int kCustomPlanePointDrag = 2;
constexpr int kToothMeasurementPointDrag = 3;
constexpr int kSymetryPointDrag = 4;
constexpr int kGuideLinePointDrag = 5;
constexpr int kMacroPointDrag = 6;
constexpr int kDrillGuidePlanePointDrag = 9;
// Screen distance within which a landmark point is grabbed.
constexpr float kListPickRadius = 0.01f;

using MeasurementPtr = std::shared_ptr<Measurements::Measurement>;

// The drag index holds the item (measurement, plane or guide-line index, tooth-measurement id) and
// the point within it; items have far fewer points than this.
constexpr int kItemStride = 1024;

// Item 3 with point 5 becomes 3 * 1024 + 5 = 3077, and MoveDraggedPointTo gets them back as 3077 /
// 1024 = 3 and 3077 % 1024 = 5. This holds for a non-negative item and a point from 0 to 1023; a
// larger point would spill into the next item.
int EncodeDraggedPoint(int item, int point) { return item * kItemStride + point; }

// Returns the entry by copy, or an empty value when the index is negative or past the end. Callers
// test the result before use, so -1 can stand for no selection.
template <typename List>
typename List::value_type MeasurementAt(const List& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                      : typename List::value_type();
}

bool IsOverjetOrOverbite(const Measurements::Measurement& measurement)
{
    const auto type = measurement.GetMeasurementType();
    return type == Measurements::Measurement::Type::Overjet || type == Measurements::Measurement::Type::Overbite;
}

// The grabbed point takes the new place; items that went away meanwhile take nothing. A point
// move records nothing: the press recorded the step the whole drag belongs to.
bool MoveDraggedPointTo(Geometry& scene, int kind, int dragged, const Math::GeometryObjectPoint& to)
{
    const int item = dragged / kItemStride;
    const int point = dragged % kItemStride;
    // The tool is checked on each move, not just at the press, so switching it off in mid-drag
    // stops the point from following.
    const bool measuring = scene.IsToolOn(SceneTool::MeasurementHandles);
    switch (kind) {
    case kMeasurementPointDrag:
        if (const MeasurementPtr m = MeasurementAt(scene.GetMeasurements(), item); m && measuring) {
            GeometryMeasurements::SetPoint(scene, m, point, to);
            return true;
        }
        return false;
    case kCustomPlanePointDrag:
        if (const auto plane = MeasurementAt(scene.GetCustomPlanes(), item); plane && measuring) {
            GeometryCustomPlanes::SetPoint(scene, *plane, point, to);
            return true;
        }
        return false;
    case kGuideLinePointDrag:
        if (const auto line = MeasurementAt(scene.GetGuideLines(), item);
            line && scene.IsToolOn(SceneTool::GuideLines)) {
            GeometryGuideLines::SetPoint(scene, *line, point, to);
            return true;
        }
        return false;
    case kMacroPointDrag:
        if (!scene.IsToolOn(SceneTool::MacroPoints))
            return false;
        GeometryMacroPrograms::MovePoint(scene, point, to);
        return true;
    case kToothMeasurementPointDrag: {
        const auto& table = scene.GetToothMeasurements();
        // Tooth measurements are looked up by id and not by position. find() adds no entry for an
        // id that has gone, and the entry itself may still hold null.
        const auto found = table.find(item);
        if (!scene.IsToolOn(SceneTool::AnalysisPicking) || found == table.end() || !found->second)
            return false;
        GeometryMeasurements::SetPoint(scene, found->second, point, to);
        return true;
    }
    case kSymetryPointDrag:
        if (!scene.IsToolOn(SceneTool::AnalysisPicking))
            return false;
        SymetryEdits::MovePoint(scene, point, to);
        return true;
    case kDrillGuidePlanePointDrag:
        // A picked position is relative to its object, so the object's matrix brings it into the
        // scene before it becomes a plane point. The index is not passed on, as the called method
        // reads it from the drag state.
        return scene.MoveDrillGuidePlanePoint(to.position * scene.GetGeometryObjectMatrix(to.objectType));
    default:
        return false;
    }
}

} // namespace

// With `grab` false this only reports whether a point lies under the cursor and leaves the stored
// drag alone. The order of the tests is the priority where points overlap: drill guide plane,
// measurement, custom plane, tooth measurement, symetry, guide lines, macro points and last the
// contour.
bool Geometry::CheckMoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, bool grab)
{
    // Cleared before any test, so a press that hits nothing does not leave the previous drag
    // active for MoveGeometryObjectPoint.
    if (grab)
        m_pointDrag.kind = 0;
    // Returns true in both modes, so a hit can be stored and reported in one return statement.
    const auto take = [&](int kind, int item, int point) {
        if (grab) {
            m_pointDrag.kind = kind;
            m_pointDrag.point = EncodeDraggedPoint(item, point);
        }
        return true;
    };
    if (IsToolOn(SceneTool::DrillGuidePicking)) {
        const int point = m_parameters.additionalPoints.PickPlanePoint(x, y, view);
        if (point >= 0) {
            if (grab) {
                take(kDrillGuidePlanePointDrag, 0, point);
                // The step for the whole drag is recorded here, before the first move;
                // MoveDrillGuidePlanePoint adds none.
                AddParametersToHistory(nullptr);
                NotifyRepaint();
                NotifyComponentsChanged();
            }
            return true;
        }
    }
    // The current measurement, and on the measurements page the current custom plane. The
    // analysis tab edits only the overjet and overbite it shows.
    const int measurementIndex = m_parameters.selectedMeasurement;
    if (IsToolOn(SceneTool::MeasurementHandles)) {
        const MeasurementPtr measurement = MeasurementAt(m_measurements, measurementIndex);
        if (measurement && (IsToolOn(SceneTool::MeasurementEditing) || IsOverjetOrOverbite(*measurement))) {
            const int point = grab ? GeometryMeasurements::GrabPoint(*this, measurement, x, y, view)
                                   : GeometryMeasurements::PickPoint(*this, measurement, x, y, view);
            if (point >= 0)
                return take(kMeasurementPointDrag, measurementIndex, point);
        }
    }
    if (IsToolOn(SceneTool::MeasurementEditing)) {
        const int planeIndex = m_parameters.selectedPlane;
        // The sign is tested before the cast, because -1 as std::size_t would be a huge number. An
        // index left over from a longer list is refused too.
        if (planeIndex >= 0 && static_cast<std::size_t>(planeIndex) < m_customPlanes.size()) {
            const auto& plane = m_customPlanes[static_cast<std::size_t>(planeIndex)];
            const int point = grab ? GeometryCustomPlanes::GrabPoint(*this, plane, x, y, view)
                                   : GeometryCustomPlanes::PickPoint(*this, plane, x, y, view);
            if (point >= 0)
                return take(kCustomPlanePointDrag, planeIndex, point);
        }
    }
    if (IsToolOn(SceneTool::AnalysisPicking) && m_parameters.currentAnalysis) {
        // A width the current analysis does not read is neither drawn nor dragged.
        const int id = m_parameters.toothMeasurementId;
        const auto found = m_toothMeasurements.find(id);
        // The order of these tests matters: a negative id must be refused before it is cast to
        // unsigned, and a missing entry before `found->second` is read in the block.
        if (id >= 0 && found != m_toothMeasurements.end()
            && m_parameters.currentAnalysis->UsesToothMeasurement(static_cast<unsigned>(id))) {
            const int point = grab ? GeometryMeasurements::GrabPoint(*this, found->second, x, y, view)
                                   : GeometryMeasurements::PickPoint(*this, found->second, x, y, view);
            if (point >= 0)
                return take(kToothMeasurementPointDrag, id, point);
        }
        if (dynamic_cast<const Measurements::SymetryAnalyse*>(m_parameters.currentAnalysis)) {
            const int point
                = grab ? SymetryEdits::GrabPoint(*this, x, y, view) : SymetryEdits::PickPoint(*this, x, y, view);
            if (point >= 0)
                return take(kSymetryPointDrag, 0, point);
        }
    }
    if (IsToolOn(SceneTool::GuideLines)) {
        // The first line in list order with a point under the cursor wins, even if a later one is
        // closer.
        for (std::size_t i = 0; i < m_guideLines.size(); ++i) {
            const int point = grab ? GeometryGuideLines::GrabPoint(*this, m_guideLines[i], x, y, view)
                                   : GeometryGuideLines::PickPoint(*this, m_guideLines[i], x, y, view);
            if (point >= 0)
                return take(kGuideLinePointDrag, static_cast<int>(i), point);
        }
        // Nested in the guide line test, so macro points can be grabbed only while both tools are
        // on.
        if (IsToolOn(SceneTool::MacroPoints)) {
            const int point = grab ? GeometryMacroPrograms::GrabPoint(*this, x, y, view)
                                   : GeometryMacroPrograms::PickPoint(*this, x, y, view);
            if (point >= 0)
                return take(kMacroPointDrag, 0, point);
        }
    }
    // Reached only when none of the tests above hit, so the contour gives way to all other points.
    return CheckMoveContourPoint(x, y, view, grab);
}

bool Geometry::MoveDrillGuidePlanePoint(const Math::Point& p)
{
    if (!IsToolOn(SceneTool::DrillGuidePicking) || m_pointDrag.kind != kDrillGuidePlanePointDrag)
        return false;
    // The stored index needs no decoding: this kind is grabbed with item 0, and 0 * 1024 + point
    // is the point itself.
    m_parameters.additionalPoints.SetPlanePoint(m_pointDrag.point, p);
    NotifyGeometryChanged();
    return true;
}

bool Geometry::MoveGeometryObjectPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
{
    const int kind = m_pointDrag.kind;
    if (kind == 0)
        return false;
    // Contour points leave before the surface pick below, because MoveContourPoint takes the
    // screen position itself.
    if (kind == kContourPointDrag)
        return IsToolOn(SceneTool::ContourEditing) && MoveContourPoint(x, y, view, firstType, lastType);
    Math::GeometryObjectPoint hit;
    // With no surface under the cursor the point stays at its last place and the drag goes on.
    if (!PickGeometryObjectPoint(x, y, view, hit, firstType, lastType))
        return false;
    return MoveDraggedPointTo(*this, m_pointDrag.kind, m_pointDrag.point, hit);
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

bool Geometry::AddAdditionalPoint(const Math::Point& p) { return GetPickToolHandler().Points().AddPointBesideObjects(*this, p); }

bool Geometry::AddDrillGuideOutlinePoint(const Math::Point& p)
{
    // Copied before the attempt, because the command is made only after AddPoint succeeded, and by
    // then the parameters have changed. A refused point thus leaves no undo step.
    const GeometryParameters before = m_parameters;
    const bool added = m_parameters.additionalPoints.AddPoint(p);
    if (added)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::Parameters, this, &before));
    NotifyComponentsChanged();
    NotifyGeometryChanged();
    return added;
}

// Returns the index of the first point within the pick radius, not the nearest one, or -1. Points
// on objects outside the given type range are passed over.
int Geometry::FindListPoint(const std::vector<Math::GeometryObjectPoint>& list, float x, float y,
    const Math::Matrix& view, unsigned firstType, unsigned lastType) const
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // As unsigned, a negative type turns into a very large number and so falls outside any
        // ordinary range.
        const auto type = static_cast<unsigned>(list[i].objectType);
        if (type < firstType || type > lastType)
            continue;
        // Stored positions are relative to their object, so the object's matrix is applied before
        // the view. A point that lands 0.003 and 0.004 away from the cursor is at distance 0.005
        // and is taken; at 0.006 and 0.010 the distance is about 0.012 and it is not.
        const Math::Point screen = list[i].position * GetGeometryObjectMatrix(list[i].objectType) * view;
        if (std::hypot(screen.x - x, screen.y - y) < kListPickRadius)
            return static_cast<int>(i);
    }
    return -1;
}

void Geometry::GrabListPoint(int list, int index)
{
    // Has to happen at the grab, while the list still holds the old point; the moves that follow
    // store without recording.
    AddParametersToHistory(nullptr);
    m_listDrag[static_cast<std::size_t>(list)] = true;
    // The model and reference lists share one index.
    if (list == kCoordinateList) {
        m_listDragIndex[kCoordinateList] = index;
    } else {
        // Grabbing reference point 2 therefore also sets the model index to 2, but only the flag
        // of the grabbed list goes on, and the move methods test that flag.
        m_listDragIndex[kModelList] = index;
        m_listDragIndex[kReferenceList] = index;
    }
    NotifyComponentsChanged();
}

bool Geometry::CheckMoveCoordinateSystemPoint(
    float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab)
{
    // Cleared on each call, with `grab` false too, so a plain hover test also ends a running drag
    // of this list.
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
    // Works on a copy and puts it back through the setter, so the change does not bypass
    // SetCoordinateSystemPoints.
    auto list = m_parameters.coordinateSystemPoints;
    const int index = m_listDragIndex[kCoordinateList];
    // The index dates from the grab, so it is checked against the list as it is now.
    if (!m_listDrag[kCoordinateList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    list[static_cast<std::size_t>(index)] = hit;
    {
        // The grab recorded the drag's undo step.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetCoordinateSystemPoints(std::move(list));
    }
    // Comes after the inner block, when the store-only change has ended.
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
        // These points carry no object type, so the view alone takes them to the screen and there
        // is no type range to check.
        const Math::Point screen = list[i].point * view;
        // Written as a negated "less than" so that a NaN distance counts as a miss; with ">=" it
        // would pass as a hit.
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
    auto list = m_parameters.superimpositionPoints;
    const int index = m_listDragIndex[kModelList];
    if (!m_listDrag[kModelList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    Math::GeometryObjectPoint& stored = list[static_cast<std::size_t>(index)];
    // In single mode a landmark may slide only over surfaces of its own kind. A hit elsewhere is
    // ignored and the point waits at its last valid place.
    if (m_parameters.superimpositionSingleMode && !IsSameLandmarkKind(stored.objectType, hit.objectType))
        return false;
    // Writes into the local copy through the reference, so it has to come before the list is moved
    // into the setter. The ParameterChange in the block below has the same name and hides this
    // reference.
    stored = hit;
    {
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetSuperimpositionPoints(std::move(list));
    }
    NotifyGeometryChanged();
    return false;
}

bool Geometry::MoveSuperimpositionVolumePoint(const Math::VolumePoint& p)
{
    auto list = m_parameters.superimpositionTargets;
    const int index = m_listDragIndex[kReferenceList];
    if (!m_listDrag[kReferenceList] || index < 0 || index >= static_cast<int>(list.size()))
        return false;
    // Only position and value are replaced; whatever else the entry holds is kept.
    list[static_cast<std::size_t>(index)].point = p.position;
    list[static_cast<std::size_t>(index)].value = p.value;
    {
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetSuperimpositionTargets(std::move(list));
    }
    NotifyRepaint();
    return false;
}

// Decides by the first rule that fits the stored type. A grouped object accepts only hits in the
// same outermost group, whatever the jaw; otherwise a lower-jaw type accepts any lower-jaw type
// and an upper-jaw type any upper-jaw one. All remaining types must match exactly.
bool Geometry::IsSameLandmarkKind(int storedType, int hitType) const
{
    const Moveable* stored = GetGeometryObjectOfType(storedType);
    const Moveable* hit = GetGeometryObjectOfType(hitType);
    // If the hit type has no object in the scene, a grouped landmark refuses it.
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
    // True for a scene without implants, since all_of holds on an empty range.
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
    // Entries that are not nerves count as visible, so the result is also true when there is no
    // nerve; use HasNerves to tell the two cases apart.
    return std::all_of(m_objects.begin(), m_objects.end(), [](const Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        return !object || !object->IsNerve() || object->GetMoveableParameters().visible;
    });
}

// Moves the grabbed measurement point to a place that belongs to no object. It works only during a
// measurement point drag with MeasurementEditing on, and MoveDraggedPointTo then also asks for
// MeasurementHandles.
bool MoveMeasurementPointInVolume(Geometry& scene, const Math::Point& p)
{
    if (!scene.IsToolOn(SceneTool::MeasurementEditing) || scene.GetPointDragKind() != kMeasurementPointDrag)
        return false;
    Math::GeometryObjectPoint point;
    point.position = p;
    // The none type marks the position as not attached to an object.
    point.objectType = GeometryObjectTypes::GetNoneType();
    point.elementIndex = 0;
    return MoveDraggedPointTo(scene, kMeasurementPointDrag, scene.GetPointDragIndex(), point);
}

} // namespace Zelk::Geometry
