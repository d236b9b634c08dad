/*
 * Colours a scene's occlusion or collisions through scene jobs and keeps the shown flag and the
 * display kind in step. Calculating prepares the job and starts it; its work is done by RunJob,
 * which picks the contact map. The show functions do this inside a ParameterChange, whose set
 * takes the undo commands. Both kinds share the objects' vertex colours, so the display kind tells
 * later calls which one to calculate again.
 */
#include "zelk/geometry/GeometryContactColouring.h"

#include "zelk/geometry/ContactMaps.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace Zelk::Geometry::GeometryContactColouring {

namespace {

// Values of occlusionDisplayKind; Hide writes 0, which stands for neither.
constexpr int kOcclusionMode = 1;
constexpr int kCollisionMode = 2;

// The scene's own job runner: through its progress runner when it has one, inline otherwise.
void RunSceneJob(Geometry& scene, int kind, const char* message)
{
    // Kind and message go into the scene first, because the runner is handed nothing but the
    // scene.
    scene.SetJobKind(kind);
    // QT_TRANSLATE_NOOP in the callers only marks the text under the context QLabel; the lookup
    // needs the same context to find it.
    scene.SetMessage(QCoreApplication::translate("QLabel", message).toStdWString());
    if (Utils::Progress* runner = scene.GetProgress())
        runner->RunJob(&scene);
    else
        scene.DoThreadJob();
}

void RecordColouring(Geometry& scene, History::HistorySet& set)
{
    const GeometryParameters& p = scene.GetParameters();
    if (!p.occlusionShown)
        return;
    const int kind = p.occlusionDisplayKind == kOcclusionMode ? HistoryCommandGeometry::Occlusion
                                                              : HistoryCommandGeometry::Collisions;
    set.AddCommand(new HistoryCommandGeometry(&set, kind, &scene));
}

// Within the caller's change: the colouring is recorded before the block the change records.
void Hide(Geometry& scene, History::HistorySet& set)
{
    // Has to come before the flag is cleared: RecordColouring returns at once when nothing is
    // shown, and the old colouring would be missing from the undo step.
    RecordColouring(scene, set);
    if (scene.GetParameters().occlusionShown) {
        scene.SetOcclusionShown(false);
        scene.SetOcclusionDisplayKind(0);
    }
    scene.InvalidateObjects(true);
}

} // namespace

void RunJob(Geometry& scene, int kind)
{
    if (kind == Geometry::JobOcclusion)
        ContactMaps::ThreadCalculateOcclusion(scene);
    else if (kind == Geometry::JobCollisions)
        ContactMaps::ThreadCalculateCollisions(scene);
}

void CalculateOcclusion(Geometry& scene)
{
    // The full map: every object's distances are renewed. The scene lends the set read-only; the
    // full map is the one place besides the scene that empties it.
    const_cast<std::set<int>&>(scene.GetCollidingObjects()).clear();
    RunSceneJob(scene, Geometry::JobOcclusion, QT_TRANSLATE_NOOP("QLabel", "Calculating occlusion..."));
}

void CalculateCollisions(Geometry& scene)
{
    RunSceneJob(scene, Geometry::JobCollisions, QT_TRANSLATE_NOOP("QLabel", "Calculating collisions..."));
}

void RecalculateShown(Geometry& scene)
{
    const GeometryParameters& p = scene.GetParameters();
    if (!p.occlusionShown)
        return;
    // Calls the maps directly, so the scene's job kind and message stay as they were and no
    // progress runner is involved.
    if (p.occlusionDisplayKind == kOcclusionMode)
        ContactMaps::ThreadCalculateOcclusion(scene);
    else if (p.occlusionDisplayKind == kCollisionMode)
        ContactMaps::ThreadCalculateCollisions(scene);
}

void ShowOcclusion(Geometry& scene, bool show, History::HistorySet* set)
{
    ParameterChange change(scene, set);
    if (show) {
        CalculateOcclusion(scene);
        scene.SetOcclusionShown(true);
        scene.SetOcclusionDisplayKind(kOcclusionMode);
    } else {
        Hide(scene, *change.Set());
    }
}

void ShowCollisions(Geometry& scene, bool show)
{
    ParameterChange change(scene);
    History::HistorySet* set = change.Set();
    if (show) {
        CalculateCollisions(scene);
        set->AddCommand(new HistoryCommandGeometry(set, HistoryCommandGeometry::Collisions, &scene));
        scene.SetOcclusionShown(true);
        scene.SetOcclusionDisplayKind(kCollisionMode);
    } else {
        Hide(scene, *set);
    }
}

void SetAutomaticallyUpdateOcclusion(Geometry& scene, bool on)
{
    if (scene.GetParameters().automaticOcclusionUpdate == on)
        return;
    ParameterChange change(scene);
    // The nested call records into this change's set, so the display and the setting are undone
    // together.
    ShowOcclusion(scene, on, change.Set());
    scene.SetAutomaticOcclusionUpdate(on);
}

bool PrepareOcclusionPrint(Geometry& scene)
{
    // The display kind is left alone here, and FinishOcclusionPrint relies on that. With kind 2
    // the occlusion colours replace the collision colours for the print, and the kind, still 2,
    // then makes Finish calculate the collisions again.
    if (scene.GetParameters().occlusionDisplayKind != kOcclusionMode)
        CalculateOcclusion(scene);
    const bool saved = scene.GetParameters().occlusionShown;
    ParameterChange stored(scene, nullptr, kStoreOnly);
    scene.SetOcclusionShown(true);
    return saved;
}

void FinishOcclusionPrint(Geometry& scene, bool savedShown)
{
    if (scene.GetParameters().occlusionDisplayKind == kCollisionMode)
        CalculateCollisions(scene);
    ParameterChange stored(scene, nullptr, kStoreOnly);
    scene.SetOcclusionShown(savedShown);
}

} // namespace Zelk::Geometry::GeometryContactColouring
