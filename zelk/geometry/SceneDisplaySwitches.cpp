/*
 * Changes what a scene displays: contact colouring, X-ray pictures, scan colours, and the
 * visibility and alpha of jaws and gingivae. Parameter switches go through the scene's setters,
 * mostly inside a ParameterChange scope. Visibility switches instead collect the objects' changes
 * in a Step, and an empty Step means there is nothing to undo or announce. Gingiva fading and scan
 * colours are kept out of the undo history by their own scopes.
 */
#include "zelk/geometry/SceneDisplaySwitches.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

// The caller's set, or a step of our own that Commit hands to the history.
class Step {
public:
    // A null set makes the step create and own one; a given set stays the caller's, and Commit
    // then does nothing with it.
    explicit Step(History::HistorySet* set)
        : m_set(set)
    {
        if (!m_set) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        }
    }
    History::HistorySet* Get() const { return m_set; }
    // Ownership of the set passes to the history manager here, so nothing more should be recorded
    // through Get afterwards. An own set that is empty or never committed is deleted with the
    // step.
    void Commit()
    {
        if (m_own && !m_own->IsEmpty())
            History::HistoryManager::Instance().AddHistorySet(m_own.release());
    }

private:
    History::HistorySet* m_set;
    std::unique_ptr<History::HistorySet> m_own;
};

void NotifyDisplayChanged(Geometry& scene)
{
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

// SetGingivaShown and IsGingivaShown share this test, so the switch and its state cover the same
// objects.
bool IsJawOrGingiva(int type)
{
    using Types = GeometryObjectTypes;
    return type == Types::GetMaxillaType() || type == Types::GetMandibleType() || Types::IsMaxillaGingivaType(type)
        || Types::IsMandibleGingivaType(type);
}

// Entries of the object list that are not GeometryObject fail the cast and are skipped.
template <typename Visit>
void ForEachObject(const Geometry& scene, Visit visit)
{
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            visit(*object);
}

// Both colourings share one flag and one kind (1 occlusion, 2 collisions), so they exclude each
// other. With kind 1 shown, asking for kind 2 replaces it, while switching kind 2 off returns
// early and leaves the occlusion colouring alone.
void SetOcclusionDisplay(Geometry& scene, bool show, int kind, History::HistorySet* set)
{
    const GeometryParameters& parameters = scene.GetParameters();
    const bool shown = parameters.occlusionShown && parameters.occlusionDisplayKind == kind;
    if (shown == show)
        return;
    // The display's notifications follow the colouring computed anew.
    ParameterChange change(scene, set);
    scene.SetOcclusionShown(show);
    scene.SetOcclusionDisplayKind(show ? kind : 0);
    if (show && kind == 1)
        scene.UpdateOcclusion();
}

} // namespace

void ShowOcclusion(Geometry& scene, bool show, History::HistorySet* set) { SetOcclusionDisplay(scene, show, 1, set); }

void ShowCollisions(Geometry& scene, bool show) { SetOcclusionDisplay(scene, show, 2, nullptr); }

void SetShowOcclusionContactOnly(Geometry& scene, bool only)
{
    // The display's notifications follow the colouring computed anew.
    ParameterChange change(scene);
    if (scene.SetOcclusionOnlyContact(only))
        scene.UpdateOcclusion();
}

void SetShowRTG(Geometry& scene, bool show)
{
    scene.SetXrayShownEverywhere(show);
}

bool IsRTGShown(const Geometry& scene) { return scene.GetParameters().xrayShownEverywhere; }

void ShowAllObjects(Geometry& scene)
{
    Step step(nullptr);
    for (Moveable* group : scene.GetGroups())
        group->SetVisible(true, step.Get());
    for (Moveable* item : scene.GetObjects())
        item->SetVisible(true, step.Get());
    // An empty set after both loops counts as no change: no undo step and no notification.
    if (step.Get()->IsEmpty())
        return;
    step.Commit();
    NotifyDisplayChanged(scene);
}

void SetGingivaShown(Geometry& scene, bool shown)
{
    Step step(nullptr);
    ForEachObject(scene, [&](GeometryObject& object) {
        if (IsJawOrGingiva(object.GetType()))
            object.SetVisible(shown, step.Get());
    });
    if (step.Get()->IsEmpty())
        return;
    // The step enters the history before the observers hear of the change, so they already find it
    // there.
    step.Commit();
    NotifyDisplayChanged(scene);
}

bool IsGingivaShown(const Geometry& scene)
{
    bool shown = false;
    ForEachObject(scene, [&](GeometryObject& object) { shown = shown || (IsJawOrGingiva(object.GetType()) && object.IsVisible()); });
    return shown;
}

// Missing and hidden objects are skipped, but the repaint is requested in any case.
void SetJawsTransparency(Geometry& scene, float alpha)
{
    // While changed models are faded, the gingiva stays nearly opaque so the faded faces show.
    const bool fading = ApplicationSettings::ApplicationSettings::Instance().GetHideNotOriginal();
    // A passing display (a drag's fade, the look after an undo): no step of its own.
    const History::GestureScope unrecorded(History::kUnrecorded);
    for (const int type : { 0x700, 0x10700 }) {
        GeometryObject* object = scene.GetGeometryObjectOfType(type);
        if (object && object->IsVisible() && object->GetObjectParameters().color.a != alpha)
            object->ChangeTransparency(fading ? 0.9f : alpha);
    }
    scene.NotifyRepaint();
}

int RevertSoftTissueObjectTypes(Geometry& scene)
{
    int changed = 0;
    ForEachObject(scene, [&](GeometryObject& object) {
        if (object.GetType() == 15) {
            object.SetType(0xF00u);
            ++changed;
        }
    });
    if (changed)
        NotifyDisplayChanged(scene);
    return changed;
}

// The contact values are stored in an inner block so that their ParameterChange has ended before
// the objects are invalidated.
void SetScanColoursShown(Geometry& scene, bool shown)
{
    scene.SetScanColorsShown(shown);
    // The window unchecks the occlusion and collision actions without running them: the kind
    // would otherwise keep painting contact colours the actions no longer show.
    {
        ParameterChange stored(scene, nullptr, kStoreOnly);
        scene.SetOcclusionShown(false);
        scene.SetOcclusionDisplayKind(0);
    }
    scene.InvalidateObjects(true);
}

} // namespace Zelk::Geometry
