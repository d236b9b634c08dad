/*
 * Switches the bracket display and the view of a single tooth, with or without an undo step. The
 * public functions share two helpers that change the scene and differ in where the change is
 * recorded and who notifies. Showing or hiding brackets with a record first brings back the
 * objects' kept visibility, inside the same step.
 */
#include "zelk/geometry/BracketDisplaySwitches.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry::BracketDisplaySwitches {

namespace {

constexpr int kNothingSelected = 9999;

// Records each object into set when there is one.
void SwitchOnlySelectedTooth(Geometry& scene, bool only, History::HistorySet* set)
{
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    // Without a selection, -1 stands for a type that no object is expected to have, so all are
    // hidden.
    const int kept = selected ? selected->GetType() : -1;
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        if (set)
            set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, object));
        GeometryObjectParameters& p = object->GetObjectParameters();
        if (only) {
            // Saved for the kept object too, so the way back treats all objects alike. The kept
            // object is not switched on: if it was hidden, it stays hidden.
            p.savedVisible = p.visible;
            if (object->GetType() != kept)
                p.visible = false;
        } else {
            p.visible = p.savedVisible;
        }
    }
}

// Stored inside the caller's ParameterChange, which records and notifies.
void SwitchBrackets(Geometry& scene, bool show)
{
    scene.SetBracketsShown(show);
    scene.SetSelectedObjectType(kNothingSelected);
}

bool MayShowBrackets(const Geometry& scene)
{
    const int step = scene.GetContourStep();
    return scene.HasSeparateTeeth() && !(step >= 1 && step <= 7);
}

} // namespace

void ShowOnlySelectedTooth(Geometry& scene, bool only, History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    SwitchOnlySelectedTooth(scene, only, set);
    // With a set from the caller, adding it to the history and notifying are left to the caller.
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

void ShowOnlySelectedToothUnrecorded(Geometry& scene, bool only)
{
    SwitchOnlySelectedTooth(scene, only, nullptr);
}

void SetShowBrackets(Geometry& scene, bool show, History::HistorySet* set)
{
    if (!MayShowBrackets(scene))
        return;
    // The objects shown again and the switch are one step; the cleared selection is undone with it.
    ParameterChange change(scene, set);
    // Passes change.Set() and not set, which may be null and would then make the call open a
    // second undo step.
    ShowOnlySelectedTooth(scene, false, change.Set());
    SwitchBrackets(scene, show);
}

void SetShowBracketsUnrecorded(Geometry& scene, bool show)
{
    if (!MayShowBrackets(scene))
        return;
    // What the switch records is thrown away.
    History::HistorySet notUndone;
    // Declared after notUndone, so it is destroyed first and its set still exists at that point.
    ParameterChange change(scene, &notUndone);
    SwitchBrackets(scene, show);
}

} // namespace Zelk::Geometry::BracketDisplaySwitches
