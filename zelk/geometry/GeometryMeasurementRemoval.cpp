/*
 * Removes measurements, custom planes and guide lines from the scene so that they can be undone,
 * and cuts the model at an overbite or overjet to show it in section. The removals written out
 * here record a command for the object while it is still in its list and only then erase it.
 * Planes and visible measurements go through a ParameterChange, which supplies the history set and
 * is given the notifications; guides build their own set, hand it to the history manager and
 * notify directly. Before planes go, the measurements that refer to them refresh their copies. The
 * section functions all end in RunSection, which takes an index into the measurement list.
 */
#include "zelk/geometry/GeometryMeasurementRemoval.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/HistoryCommandCustomPlane.h"
#include "zelk/geometry/HistoryCommandGuideLine.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandMeasurement.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;
using History::Measurements::HistoryCommandMeasurement;

// What a removal sends: the study modified, the tabs refreshed, and the objects drawn again where
// they showed what went (else a repaint).
unsigned RemovedRule(bool geometry)
{
    // Exactly one of the geometry and repaint flags is set, the other two always.
    return kNotifyModified | kNotifyComponents | (geometry ? kNotifyGeometry : kNotifyRepaint);
}

// Sends directly what RemovedRule describes as flags, for the guide removals, which use no
// ParameterChange. A change to one has to be made in the other.
void NotifyRemoved(Geometry& scene, bool geometry)
{
    if (geometry)
        scene.NotifyGeometryChanged();
    else
        scene.NotifyRepaint();
    scene.NotifyModified();
    scene.NotifyComponentsChanged();
}

// Measurements that refer to planes about to leave the scene take their present form first, so
// they keep measuring against the plane as it was last seen.
void KeepPlaneCopies(Geometry& scene)
{
    // Has to run while the planes are still in the list, since afterwards there is no present form
    // to take. All measurements are refreshed, not only those on the planes that go, which does no
    // harm because a copy just follows its plane.
    for (const auto& m : scene.GetMeasurements()) {
        if (!m)
            continue;
        if (m->GetMeasurementType() == Type::PointToPlane)
            RefreshPlaneCopy(scene, static_cast<const Measurements::PointToPlaneMeasurement&>(*m).GetPlane());
        else if (m->GetMeasurementType() == Type::PlaneToPlane) {
            const auto& p = static_cast<const Measurements::PlaneToPlaneMeasurement&>(*m);
            RefreshPlaneCopy(scene, p.GetPlaneA());
            RefreshPlaneCopy(scene, p.GetPlaneB());
        }
    }
}

// The index and the first point are checked before the ParameterChange exists, so a call that
// cannot be carried out changes nothing. After that the selection, camera, jaw visibility and cut
// belong to one change.
void RunSection(Geometry& scene, int n)
{
    auto& list = scene.GetMeasurements();
    if (n < 0 || static_cast<std::size_t>(n) >= list.size() || !list[static_cast<std::size_t>(n)])
        return;
    Math::Point p;
    if (!GetPointPosition(scene, *list[static_cast<std::size_t>(n)], 0, p))
        return;
    ParameterChange change(scene, nullptr, kNotifyGeometry | kNotifyComponents);
    History::HistorySet* set = change.Set();
    // The cut below changes the block's cutting state as well.
    scene.AddParametersToHistory(set);
    scene.SetSelectedMeasurement(n);
    // Objects cut earlier are restored before the new cut; otherwise the section would be taken
    // from what the last cut left over.
    scene.RestoreUncutObjects(set);
    scene.SetCamera(Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(90.0f, 180.0f, -90.0f), 0.6f, set);
    scene.SetJawsVisibility(true, true, set);
    // The three points share the x of p, so the cut is the plane of constant x through the
    // measurement's first point. For p = (12, 4, -3) the others are (12, 5, -3) and (12, 4, -2),
    // and the model is cut at x = 12.
    scene.CutObjectsByPlane(p, p + Math::Vector(0.0f, 1.0f, 0.0f), p + Math::Vector(0.0f, 0.0f, 1.0f), set);
}

// Here n counts from zero among the measurements of one type and is turned into an index of the
// whole list. In a list of angle, overjet, overbite, overjet, the overjet with n = 1 is at index
// 3. A negative n, or one past the last match, does nothing.
void ShowNthSection(Geometry& scene, Type type, int n)
{
    const auto& list = scene.GetMeasurements();
    int count = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->GetMeasurementType() != type)
            continue;
        if (count == n) {
            RunSection(scene, static_cast<int>(i));
            return;
        }
        ++count;
    }
}

} // namespace

void RemoveSelectedMeasurement(Geometry& scene)
{
    const int index = scene.GetParameters().selectedMeasurement;
    if (index < 0 || static_cast<std::size_t>(index) >= scene.GetMeasurements().size())
        return;
    RemoveMeasurement(scene, index, nullptr);
}

void RemoveVisibleMeasurements(Geometry& scene)
{
    // Opened before the list and the selection are touched, so that the selection change at the
    // end belongs to the same step as the removals.
    ParameterChange change(scene, nullptr, RemovedRule(false));
    History::HistorySet* set = change.Set();
    auto& list = scene.GetMeasurements();
    std::size_t i = 0;
    while (i < list.size()) {
        // A copy of the pointer, not a reference into the list, so it stays valid when the entry
        // is erased.
        const MeasurementPtr m = list[i];
        if (!m || !m->IsVisible()) {
            ++i;
            continue;
        }
        // Made while the measurement is still at i, so undo, running backwards, puts each back there.
        set->AddCommand(MakeRemovalCommand(scene, set, m));
        // The index is not advanced, because the next measurement moves into this place. Going on
        // to i + 1 would skip it: with A and B both visible, erasing A puts B at 0.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Nothing visible and the first one selected: no undo step.
    scene.SetSelectedMeasurement(0);
}

void RemoveSelectedPlane(Geometry& scene)
{
    auto& planes = scene.GetCustomPlanes();
    const int index = scene.GetParameters().selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= planes.size())
        return;
    // Comes before the erase, while the measurements can still read the plane.
    KeepPlaneCopies(scene);
    ParameterChange change(scene, nullptr, RemovedRule(true));
    History::HistorySet* set = change.Set();
    const auto plane = planes[static_cast<std::size_t>(index)];
    // A null entry is erased like any other but has nothing to restore, so no command is made for
    // it.
    if (plane)
        set->AddCommand(new HistoryCommandCustomPlane(set, History::kRemoved, &scene, plane));
    planes.erase(planes.begin() + index);
    scene.SetSelectedPlane(0);
}

void RemoveVisiblePlanes(Geometry& scene)
{
    KeepPlaneCopies(scene);
    ParameterChange change(scene, nullptr, RemovedRule(false));
    History::HistorySet* set = change.Set();
    auto& planes = scene.GetCustomPlanes();
    std::size_t i = 0;
    while (i < planes.size()) {
        const auto plane = planes[i];
        if (!plane || !plane->visible) {
            ++i;
            continue;
        }
        // Recorded before the erase for the same reason as with measurements: the command is made
        // while the plane still has its place in the list.
        set->AddCommand(new HistoryCommandCustomPlane(set, History::kRemoved, &scene, plane));
        planes.erase(planes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Nothing visible and the first one selected: no undo step.
    scene.SetSelectedPlane(0);
}

// The result tells only whether the index was in the list; a null entry there is removed too and
// gives true.
bool RemoveGuide(Geometry& scene, int index)
{
    auto& lines = scene.GetGuideLines();
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        return false;
    auto set = std::make_unique<History::HistorySet>();
    const auto line = lines[static_cast<std::size_t>(index)];
    if (line)
        set->AddCommand(new HistoryCommandGuideLine(set.get(), History::kRemoved, &scene, line));
    lines.erase(lines.begin() + index);
    // Ownership passes to the history manager here, so set must not be used afterwards.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyRemoved(scene, true);
    return true;
}

void RemoveVisibleGuides(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    auto& lines = scene.GetGuideLines();
    std::size_t i = 0;
    while (i < lines.size()) {
        // The local copy keeps the line at hand after its entry is gone, and as above the index
        // advances only past entries that stay.
        const auto line = lines[i];
        if (!line || !line->visible) {
            ++i;
            continue;
        }
        set->AddCommand(new HistoryCommandGuideLine(set.get(), History::kRemoved, &scene, line));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Nothing visible: no undo step (the history drops an empty set).
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Sent in every case, also when no guide was visible.
    NotifyRemoved(scene, true);
}

void ShowMeasurementSection(Geometry& scene)
{
    const int n = scene.GetParameters().selectedMeasurement;
    const auto& list = scene.GetMeasurements();
    if (n < 0 || static_cast<std::size_t>(n) >= list.size() || !list[static_cast<std::size_t>(n)])
        return;
    const Type type = list[static_cast<std::size_t>(n)]->GetMeasurementType();
    // Only these two types have a section to show; for a selected measurement of another type the
    // view stays as it is.
    if (type == Type::Overjet || type == Type::Overbite)
        RunSection(scene, n);
}

void ShowOverbiteSection(Geometry& scene, int n)
{
    ShowNthSection(scene, Type::Overbite, n);
}

void ShowOverjetSection(Geometry& scene, int n)
{
    ShowNthSection(scene, Type::Overjet, n);
}

} // namespace Zelk::Geometry::GeometryMeasurements
