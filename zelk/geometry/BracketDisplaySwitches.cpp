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

} // namespace

void ShowOnlySelectedTooth(Geometry& scene, bool only, bool record, History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (record && !set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    const int kept = selected ? selected->GetType() : -1;
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        if (record)
            set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, object));
        GeometryObjectParameters& p = object->GetObjectParameters();
        if (only) {
            p.savedVisible = p.visible;
            if (object->GetType() != kept)
                p.visible = false;
        } else {
            p.visible = p.savedVisible;
        }
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

void SetShowBrackets(Geometry& scene, bool show, bool record, History::HistorySet* set)
{
    const int step = scene.GetContourStep();
    if (!scene.HasSeparateTeeth() || (step >= 1 && step <= 7))
        return;
    // The objects shown again and the switch are one step; the cleared selection is undone with it.
    // Unrecorded, the switch is no undo step: what it records is thrown away.
    History::HistorySet notUndone;
    ParameterChange change(scene, record ? set : &notUndone);
    if (record)
        ShowOnlySelectedTooth(scene, false, true, change.Set());
    scene.SetBracketsShown(show);
    scene.SetSelectedObjectType(kNothingSelected);
}

} // namespace Zelk::Geometry::BracketDisplaySwitches
