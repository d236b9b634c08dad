/*
 * Edits a scene's measurements, usually by checking the input, storing the old state in a history
 * command, changing the measurement and then notifying the scene. Record has to run before the
 * change, because undo returns to the state it stored; the command goes into the caller's set or
 * straight to the HistoryManager. Picked points pass through AddPointRecording, where the
 * measurement's type decides which slot takes the point. Points are stored relative to their
 * object, so hit tests and the section cut transform them first. Adding and removing whole
 * measurements takes its set from a ParameterChange instead.
 */
#include "zelk/geometry/GeometryMeasurementEdits.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandAngleMeasurement.h"
#include "zelk/history/commands/HistoryCommandOverbiteMeasurement.h"
#include "zelk/history/commands/HistoryCommandOverjetMeasurement.h"
#include "zelk/history/commands/HistoryCommandPlaneToPlaneMeasurement.h"
#include "zelk/history/commands/HistoryCommandPointToPTPMeasurement.h"
#include "zelk/history/commands/HistoryCommandPointToPlaneMeasurement.h"
#include "zelk/history/commands/HistoryCommandPointToPointMeasurement.h"
#include "zelk/history/commands/HistoryCommandReferencePointMeasurement.h"
#include "zelk/history/commands/HistoryCommandSegmentAreaMeasurement.h"
#include "zelk/history/commands/HistoryCommandSegmentMeasurement.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;
using History::Measurements::HistoryCommandMeasurement;

// Picks the command class by the measurement's type, and types without a class of their own get
// the plain HistoryCommandMeasurement. RecordsUndo is not asked here, so AddMeasurement and
// RemoveMeasurement make a command for a point-to-line measurement too. The result is a raw
// pointer that still has to be added to a set or to the HistoryManager.
History::HistoryCommand* MakeCommand(History::HistorySet* set, History::Kind kind, Geometry& scene, const MeasurementPtr& m)
{
    switch (m->GetMeasurementType()) {
    case Type::PointToPoint:
        return new History::Measurements::HistoryCommandPointToPointMeasurement(set, kind, &scene, m, nullptr);
    case Type::PointToPTP:
        return new History::Measurements::HistoryCommandPointToPTPMeasurement(set, kind, &scene, m, nullptr);
    case Type::ReferencePoint:
        return new History::Measurements::HistoryCommandReferencePointMeasurement(set, kind, &scene, m, nullptr);
    case Type::Angle:
        return new History::Measurements::HistoryCommandAngleMeasurement(set, kind, &scene, m, nullptr);
    case Type::Overbite:
        return new History::Measurements::HistoryCommandOverbiteMeasurement(set, kind, &scene, m, nullptr);
    case Type::Overjet:
        return new History::Measurements::HistoryCommandOverjetMeasurement(set, kind, &scene, m, nullptr);
    case Type::PlaneToPlane:
        return new History::Measurements::HistoryCommandPlaneToPlaneMeasurement(set, kind, &scene, m, nullptr);
    case Type::PointToPlane:
        return new History::Measurements::HistoryCommandPointToPlaneMeasurement(set, kind, &scene, m, nullptr);
    case Type::Segment:
        return new History::Measurements::HistoryCommandSegmentMeasurement(set, kind, &scene, m, nullptr);
    case Type::SegmentArea:
        return new History::Measurements::HistoryCommandSegmentAreaMeasurement(set, kind, &scene, m, nullptr);
    default:
        return new HistoryCommandMeasurement(set, kind, &scene, m, nullptr);
    }
}

// Point-to-line measurements keep no history of their own.
bool RecordsUndo(const Measurements::Measurement& m)
{
    return m.GetMeasurementType() != Type::PointToLine;
}

// The measurement must not be null, and it must still be unchanged when this is called. Without a
// set the command becomes an undo step of its own, so callers return on input that changes nothing
// before they get here.
void Record(Geometry& scene, const MeasurementPtr& m, History::HistorySet* set)
{
    if (!RecordsUndo(*m))
        return;
    History::HistoryCommand* command = MakeCommand(set, History::kState, scene, m);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// The view refresh a kind asks for: kinds whose drawing depends on other measurements or on the
// model ask for the geometry, the others for a repaint.
void NotifyView(Geometry& scene, const Measurements::Measurement& m)
{
    const Type type = m.GetMeasurementType();
    if (type == Type::PointToPTP || type == Type::Overbite || type == Type::Overjet || type == Type::PointToPlane
        || type == Type::PlaneToPlane)
        scene.NotifyGeometryChanged();
    else
        scene.NotifyRepaint();
}

void NotifyAll(Geometry& scene, const Measurements::Measurement& m)
{
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
    NotifyView(scene, m);
}

// A polyline's count follows its picked points, so an empty one has no valid index at all.
bool IsPointIndex(const Measurements::Measurement& m, int index)
{
    return index >= 0 && index < m.GetNumberOfPoints();
}

// Stores the position and the picked flag together; the flag is what the rest of the code tests,
// since a cleared point still carries its old position.
void Take(Measurements::MeasurementPoint& target, const Math::GeometryObjectPoint& point)
{
    target.point = point;
    target.defined = true;
}

// Starts a measurement over: all flags drop before the new point is taken, so no point of the
// previous round counts as picked. The index must already be valid.
void ClearAndStore(Measurements::Measurement& m, int index, const Math::GeometryObjectPoint& point)
{
    for (Measurements::MeasurementPoint& p : m.GetPoints())
        p.defined = false;
    Take(m.GetPoints()[static_cast<std::size_t>(index)], point);
}

// The point taken by AddPoint: -1 when the kind takes none.
int GetAddedPointIndex(const Measurements::Measurement& m, bool& startOver)
{
    // The fixed slots p[0] to p[2] are read without a size check, so this relies on each type
    // having its points from the start. Polylines, whose list can be empty, must not come here.
    const auto& p = m.GetPoints();
    startOver = false;
    switch (m.GetMeasurementType()) {
    case Type::PointToPoint:
        // Starts over when the first point is missing or the pair is complete. With only p[0]
        // picked the point goes to slot 1; with both picked it goes to slot 0 and the old second
        // point is dropped.
        startOver = !p[0].defined || p[1].defined;
        return startOver ? 0 : 1;
    case Type::PointToLine:
        // The first point missing, or all three picked, begins a new round at slot 0. Otherwise
        // slots 1 and 2 fill in order: with p[0] and p[1] picked, the point goes to slot 2.
        if (!p[0].defined || (p[1].defined && p[2].defined)) {
            startOver = true;
            return 0;
        }
        if (!p[1].defined)
            return p[2].defined ? -1 : 1;
        return 2;
    case Type::PointToPTP:
    case Type::ReferencePoint:
        return 0;
    case Type::Angle:
        // Slots fill in order 0, 1, 2. A gap also starts over: with p[0] missing and p[1] picked,
        // neither test holds and the point goes to slot 0 with the others cleared.
        if (p[0].defined && !p[1].defined)
            return 1;
        if (p[0].defined && p[1].defined && !p[2].defined)
            return 2;
        startOver = true;
        return 0;
    case Type::Overbite:
    case Type::Overjet:
        // A further point replaces the second of the pair; the section point stays.
        return !p[0].defined ? 0 : (!p[1].defined ? 1 : 2);
    case Type::PointToPlane:
        return p[0].defined ? -1 : 0;
    default:
        return -1;
    }
}

bool IsPolyline(const Measurements::Measurement& m)
{
    return m.GetMeasurementType() == Type::Segment || m.GetMeasurementType() == Type::SegmentArea;
}

// An arm of no length has no direction, so an angle through it would be a guess.
bool IsOnVertex(const Geometry& scene, const Measurements::Measurement& m, int index, const Math::GeometryObjectPoint& point)
{
    // Slot 0 has no earlier arm end to compare with. For slots 1 and 2 GetAddedPointIndex has
    // already made sure that the point before is picked, so its position is valid.
    if (m.GetMeasurementType() != Type::Angle || (index != 1 && index != 2))
        return false;
    const Math::Point previous = GetWorldPosition(scene, m.GetPoints()[static_cast<std::size_t>(index - 1)].point);
    // Compared in world space because the two points may lie on different objects. Only exact
    // coincidence is refused; a point 0.001 away is accepted.
    return GetWorldPosition(scene, point).Distance(previous) <= 0.0f;
}

// The first point of an overjet or overbite: the scene is cut across the jaw (the plane x = const)
// through the picked point where it lies now, and the view turns to look at that section.
void ShowIncisorSection(Geometry& scene, const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    const Math::Point w = GetWorldPosition(scene, point);
    // Three points span the plane: for w = (3, 10, 5) they are (3, 10, 5), (3, 11, 5) and (3, 10,
    // 6), all with x = 3. The cut and the camera turn go into the same set, so one undo takes back
    // both.
    scene.CutObjectsByPlane(w, w + Math::Vector(0.0f, 1.0f, 0.0f), w + Math::Vector(0.0f, 0.0f, 1.0f), set);
    scene.SetCamera(Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(90.0f, 180.0f, -90.0f), 0.6f, set);
}

} // namespace

// On false, out keeps the value it had, so callers must test the result before using it.
bool GetPointPosition(const Geometry& scene, const Measurements::Measurement& measurement, int index, Math::Point& out)
{
    if (measurement.GetMeasurementType() == Type::PointToPTP || !IsPointIndex(measurement, index))
        return false;
    const Measurements::MeasurementPoint& p = measurement.GetPoints()[static_cast<std::size_t>(index)];
    if (!p.defined)
        return false;
    out = GetWorldPosition(scene, p.point);
    return true;
}

bool GetObjectPoint(const Measurements::Measurement& measurement, int index, Math::Point& out)
{
    if (measurement.GetMeasurementType() != Type::PointToPoint || !IsPointIndex(measurement, index))
        return false;
    const Measurements::MeasurementPoint& p = measurement.GetPoints()[static_cast<std::size_t>(index)];
    if (!p.defined)
        return false;
    // No object matrix is applied, so unlike GetPointPosition the result does not follow a moved
    // object.
    out = p.point.position;
    return true;
}

void SetVisible(Geometry& scene, const MeasurementPtr& measurement, bool visible, History::HistorySet* set)
{
    // Asking for the present state returns before Record, so it leaves no undo step that changes
    // nothing.
    if (!measurement || measurement->IsVisible() == visible)
        return;
    Record(scene, measurement, set);
    measurement->SetVisible(visible);
    NotifyAll(scene, *measurement);
}

void SetName(Geometry& scene, const MeasurementPtr& measurement, const std::wstring& name)
{
    if (!measurement || measurement->GetName() == name)
        return;
    Record(scene, measurement, nullptr);
    measurement->SetName(name);
    // The name alters the lists but no geometry, so no view refresh is sent.
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
}

void Skip(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set)
{
    if (!measurement || measurement->IsSkipped())
        return;
    // Skipping a plane-to-plane measurement is for good: there is nothing to undo it to.
    if (measurement->GetMeasurementType() != Type::PlaneToPlane)
        Record(scene, measurement, set);
    // A polyline has no points to mark: skipping empties it and leaves its flag to AddPoint.
    if (IsPolyline(*measurement)) {
        measurement->GetPoints().clear();
        NotifyAll(scene, *measurement);
        return;
    }
    // Each point is replaced by a default one, so its object and position are lost as well as its
    // flag. ResetPoints, in contrast, drops only the flag.
    measurement->SetSkipped(true);
    for (Measurements::MeasurementPoint& p : measurement->GetPoints())
        p = Measurements::MeasurementPoint();
    // The file changes whoever asks, so the study always hears it.
    scene.NotifyModified();
    if (measurement->GetMeasurementType() == Type::PointToPoint && !set)
        return;
    scene.NotifyComponentsChanged();
    NotifyView(scene, *measurement);
}

void ResetPoints(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set)
{
    if (!measurement)
        return;
    Record(scene, measurement, set);
    // A polyline has no fixed slots to keep, so its points are removed; the loop below then finds
    // nothing to do. Other types keep their point count, which the slot logic of
    // GetAddedPointIndex depends on.
    if (IsPolyline(*measurement))
        measurement->GetPoints().clear();
    for (Measurements::MeasurementPoint& p : measurement->GetPoints())
        p.defined = false;
    NotifyAll(scene, *measurement);
}

void SetPoint(Geometry& scene, const MeasurementPtr& measurement, int index, const Math::GeometryObjectPoint& point)
{
    if (!measurement || !IsPointIndex(*measurement, index))
        return;
    Take(measurement->GetPoints()[static_cast<std::size_t>(index)], point);
    measurement->SetVisible(true);
    // Runs after the point is stored, because the search is given only the index and reads the
    // point from the measurement.
    if (measurement->GetMeasurementType() == Type::PointToPoint)
        UpdateOcclusionMeasurement(scene, *measurement, index);
    NotifyAll(scene, *measurement);
}

void MovePoint(Geometry& scene, const MeasurementPtr& measurement, int index, const Math::GeometryObjectPoint& point)
{
    // SetPoint makes the same check, but it is needed here too: without it a bad index would be
    // recorded as an undo step although nothing moves.
    if (!measurement || !IsPointIndex(*measurement, index))
        return;
    Record(scene, measurement, nullptr);
    SetPoint(scene, measurement, index, point);
}

int FindPointNear(const Geometry& scene, const Measurements::MeasurementPoint* points, std::size_t count, float x,
    float y, const Math::Matrix& view)
{
    // List order decides, not distance: if point 0 is 0.009 from the cursor and point 2 is 0.001
    // away, 0 is returned.
    for (std::size_t i = 0; i < count; ++i) {
        if (!points[i].defined)
            continue;
        bool visible = false;
        const Math::Matrix matrix = scene.GetGeometryObjectMatrixAndVisibility(points[i].point.objectType, visible);
        if (!visible)
            continue;
        // Goes from object to world to view coordinates. Zeroing z keeps depth out of the
        // distance, so a point far behind the cursor's plane can still be hit.
        Math::Point s = (points[i].point.position * matrix) * view;
        s.z = 0.0f;
        if (s.Distance(Math::Point(x, y, 0.0f)) < 0.01f)
            return static_cast<int>(i);
    }
    return -1;
}

int PickPoint(Geometry& scene, const MeasurementPtr& measurement, float x, float y, const Math::Matrix& view)
{
    if (!measurement || !measurement->IsVisible())
        return -1;
    const auto& points = measurement->GetPoints();
    return FindPointNear(scene, points.data(), points.size(), x, y, view);
}

// The state is recorded at the press, before any drag has moved the point; a miss records nothing.
int GrabPoint(Geometry& scene, const MeasurementPtr& measurement, float x, float y, const Math::Matrix& view)
{
    const int picked = PickPoint(scene, measurement, x, y, view);
    if (picked >= 0)
        Record(scene, measurement, nullptr);
    return picked;
}

namespace {

// The shared body of AddPoint and AddPointNoHistory. All refusals come before anything is recorded
// or changed, so a false result leaves the measurement and the history as they were.
bool AddPointRecording(Geometry& scene, const MeasurementPtr& measurement, const Math::GeometryObjectPoint& point,
    History::HistorySet* set, bool record)
{
    if (!measurement)
        return false;
    bool startOver = false;
    const bool polyline = IsPolyline(*measurement);
    // For a polyline the index is one past the last point: with two points picked it is 2, and the
    // new point is appended there.
    const int index = polyline ? measurement->GetNumberOfPoints() : GetAddedPointIndex(*measurement, startOver);
    if (index < 0)
        return false;
    if (IsOnVertex(scene, *measurement, index, point)) {
        Utils::Log("AngleMeasurement::AddPoint point on the vertex(%d)", index);
        return false;
    }
    // A caller without a set gets one step of its own.
    std::unique_ptr<History::HistorySet> own;
    // No set is made for a type that records nothing, as it would reach the HistoryManager empty
    // and count as an undo step.
    if (!set && record && RecordsUndo(*measurement))
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* target = set ? set : own.get();
    if (record)
        Record(scene, measurement, target);
    const Type type = measurement->GetMeasurementType();
    // Only the first point, and only with a set to record into: AddPointNoHistory has none, so it
    // never cuts the scene or turns the camera.
    if ((type == Type::Overjet || type == Type::Overbite) && index == 0 && target)
        ShowIncisorSection(scene, point, target);
    if (polyline) {
        measurement->GetPoints().push_back(Measurements::MeasurementPoint { point, true });
    } else if (startOver) {
        ClearAndStore(*measurement, index, point);
    } else {
        Take(measurement->GetPoints()[static_cast<std::size_t>(index)], point);
    }
    measurement->SetVisible(true);
    // The polyline's unavailable flag is what completes it.
    measurement->SetSkipped(polyline);
    // The HistoryManager takes over the set, hence release(); a plain get() would let the
    // unique_ptr delete it at the end of the function.
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyModified();
    // With a caller's set only the modified notice is sent, so refreshing the lists and views is
    // left to the caller.
    if (!set) {
        scene.NotifyComponentsChanged();
        NotifyView(scene, *measurement);
    }
    return true;
}

} // namespace

bool AddPoint(Geometry& scene, const MeasurementPtr& measurement, const Math::GeometryObjectPoint& point,
    History::HistorySet* set)
{
    return AddPointRecording(scene, measurement, point, set, true);
}

bool AddPointNoHistory(Geometry& scene, const MeasurementPtr& measurement, const Math::GeometryObjectPoint& point)
{
    return AddPointRecording(scene, measurement, point, nullptr, false);
}

void ReassignJawObjects(Geometry& scene, const MeasurementPtr& measurement, int lowerJawType, int upperJawType,
    History::HistorySet* set)
{
    if (!measurement)
        return;
    // The test is needed because Record with a null set would make an undo step of its own,
    // whereas here no set means no undo.
    if (set)
        Record(scene, measurement, set);
    for (Measurements::MeasurementPoint& p : measurement->GetPoints()) {
        if (GeometryObjectTypes::IsUpperJawType(p.point.objectType))
            p.point.objectType = upperJawType;
        else if (GeometryObjectTypes::IsLowerJawType(p.point.objectType))
            p.point.objectType = lowerJawType;
        // Cleared for every point, including those whose object is neither jaw and keeps its type.
        // Positions are not converted to the new objects.
        p.point.elementIndex = 0;
    }
}

void SetObjectTypes(Geometry& scene, const MeasurementPtr& measurement, int type0, int type1, History::HistorySet* set)
{
    // Only the number of points is checked, not the type; a third point, if there is one, is left
    // alone.
    if (!measurement || measurement->GetNumberOfPoints() < 2)
        return;
    if (set)
        Record(scene, measurement, set);
    auto& points = measurement->GetPoints();
    points[0].point.objectType = type0;
    points[1].point.objectType = type1;
    points[0].point.elementIndex = 0;
    points[1].point.elementIndex = 0;
}

void AddMeasurement(Geometry& scene, const MeasurementPtr& measurement, History::HistorySet* set)
{
    if (!measurement)
        return;
    ParameterChange change(scene, set, kNotifyModified | kNotifyComponents | kNotifyRepaint);
    History::HistorySet* target = change.Set();
    // Appended before the command is made, so the new measurement is already in the list when the
    // command is built. With 3 entries before, it becomes index 3, which is also the one selected.
    scene.GetMeasurements().push_back(measurement);
    target->AddCommand(MakeCommand(target, History::kAdded, scene, measurement));
    scene.SetSelectedMeasurement(static_cast<int>(scene.GetMeasurements().size()) - 1);
}

History::HistoryCommand* MakeRemovalCommand(Geometry& scene, History::HistorySet* set, const MeasurementPtr& measurement)
{
    return MakeCommand(set, History::kRemoved, scene, measurement);
}

bool RemoveMeasurement(Geometry& scene, int index, History::HistorySet* set)
{
    auto& list = scene.GetMeasurements();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)])
        return false;
    ParameterChange change(scene, set, kNotifyModified | kNotifyComponents | kNotifyRepaint);
    History::HistorySet* target = change.Set();
    // A copy of the shared pointer, not a reference into the list, so the measurement outlives the
    // erase. The command is made before the erase because it needs the measurement still in its
    // place.
    const MeasurementPtr removed = list[static_cast<std::size_t>(index)];
    target->AddCommand(MakeCommand(target, History::kRemoved, scene, removed));
    list.erase(list.begin() + index);
    scene.SetSelectedMeasurement(0);
    return true;
}

bool AddPointToPointMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    for (const MeasurementPtr& m : scene.GetMeasurements()) {
        if (!m || m->GetMeasurementType() != Type::PointToPoint)
            continue;
        // One missing point is enough to take the pick. AddPoint never refuses this type, so its
        // result is not needed.
        const auto& p = m->GetPoints();
        if (p[0].defined && p[1].defined)
            continue;
        AddPoint(scene, m, point, nullptr);
        return true;
    }
    auto created = std::make_shared<Measurements::PointToPointMeasurement>();
    created->SetName(QCoreApplication::translate("Geometry", "Point to point").toStdWString());
    // The point is set before the measurement is added, so creating it and its first point are one
    // undo step.
    Take(created->GetPoints()[0], point);
    AddMeasurement(scene, created, nullptr);
    return true;
}

bool AddSegmentMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point, bool area)
{
    const Type wanted = area ? Type::SegmentArea : Type::Segment;
    for (const MeasurementPtr& m : scene.GetMeasurements()) {
        if (!m || m->GetMeasurementType() != wanted)
            continue;
        // The cast holds for both wanted types, since SegmentAreaMeasurement derives from
        // SegmentMeasurement.
        if (static_cast<const Measurements::SegmentMeasurement&>(*m).IsAllFinished())
            continue;
        AddPoint(scene, m, point, nullptr);
        return true;
    }
    std::shared_ptr<Measurements::SegmentMeasurement> created;
    if (area)
        created = std::make_shared<Measurements::SegmentAreaMeasurement>();
    else
        created = std::make_shared<Measurements::SegmentMeasurement>();
    // The text passed to translate is chosen at run time, so QT_TRANSLATE_NOOP marks both literals
    // for Qt's string extraction.
    created->SetName(QCoreApplication::translate(
        "Geometry", area ? QT_TRANSLATE_NOOP("Geometry", "Segment Area") : QT_TRANSLATE_NOOP("Geometry", "Segment"))
                          .toStdWString());
    created->SetKind(1);
    created->GetPoints().push_back(Measurements::MeasurementPoint { point, true });
    AddMeasurement(scene, created, nullptr);
    return true;
}

} // namespace Zelk::Geometry::GeometryMeasurements
