/*
 * Moves a scene to another set-up step and brings along what depends on it: phantoms, gingiva,
 * distance labels, cut preview and views. The whole-scene setters differ only in where the undo
 * record goes; they share the order of recording first, then phantoms, then the step itself, then
 * the gingiva, then the refresh. Rendering is off between the first change and FinishStepChange,
 * so a path that has switched it off must reach that function. The current pose can also be stored
 * as a new named matrix.
 */
#include "zelk/geometry/SetupSteps.h"

#include "zelk/geometry/ParameterChange.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/CutTeethPreview.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/opengl/Extensions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

#include <memory>

namespace Zelk::Geometry {

namespace {

// Without an extensions instance there is nothing to switch and the step change carries on.
void SetRendering(bool enabled)
{
    if (OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->SetRenderingEnabled(enabled);
}

// The colouring, the parameter block and the step record, then the colouring off and the cut
// objects cut again: what a step change must be able to undo.
void RecordStepChange(Geometry& scene, History::HistorySet* set)
{
    const GeometryParameters& p = scene.GetParameters();
    // This has to come before the colouring is switched off below: afterwards occlusionShown is
    // false and the display kind 0, so no colouring command would be added.
    if (p.occlusionShown) {
        const int kind = p.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion : HistoryCommandGeometry::Collisions;
        set->AddCommand(new HistoryCommandGeometry(set, kind, &scene));
    }
    set->AddCommand(new HistoryCommandGeometry(set, HistoryCommandGeometry::Parameters, &scene));
    set->AddCommand(new HistoryCommandGeometry(set, HistoryCommandGeometry::SetupStep, &scene));
    {
        // The braces end this object's life before the cut objects are cut again, so the parameter
        // change is closed by then.
        ParameterChange stored(scene, set, kStoreOnly);
        scene.SetOcclusionShown(false);
        scene.SetOcclusionDisplayKind(0);
    }
    scene.ReapplyCuttingPlanes(set);
}

std::unique_ptr<History::HistorySet> OpenStepChange(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    RecordStepChange(scene, set.get());
    return set;
}

// Parks phantoms at step 0 and brings them back, with the treatment state's map as memory; a
// missing entry and an identity matrix both mean nothing is kept. Example: with the tab hidden, a
// phantom at M going to step 0 has M saved and takes its initial matrix. Going to 500 and back to
// 0 leaves M in the map, because it is written only when nothing is kept. A change to step 500
// with the tab shown sets M again and erases the entry.
void PlacePhantoms(Geometry& scene, int step)
{
    std::map<int, Math::Matrix>& saved = scene.GetTreatmentState().phantomMatrices;
    const Math::Matrix identity;
    const bool tabShown = scene.IsToolOn(SceneTool::ContourEditing);
    for (Moveable* item : scene.GetObjects()) {
        auto* phantom = dynamic_cast<GeometryObject*>(item);
        if (!phantom || !phantom->IsPhantom())
            continue;
        const int type = phantom->GetType();
        const auto found = saved.find(type);
        const Math::Matrix kept = found == saved.end() ? identity : found->second;
        if (tabShown) {
            if (step != 0 && kept != identity) {
                phantom->SetMatrix(kept);
                saved.erase(type);
            }
        } else if (step == 0) {
            // Saved before SetMatrix below overwrites the pose, and before the callers set the new
            // step, so it is the pose shown at the old step.
            if (kept == identity)
                saved[type] = phantom->GetModelMatrix();
            phantom->SetMatrix(phantom->GetNamedMatricesManager() ? phantom->GetInitialMatrix() : identity);
        }
    }
}

// The labels were measured at the old step; a set-up operation measures them again. Then the
// cut preview, the biomechanics plane and the views follow.
void FinishStepChange(Geometry& scene)
{
    scene.ClearToothDistances();
    UpdateCutPreview(scene);
    if (ApplicationSettings::ApplicationSettings::Instance().GetBiomechanicsPlane())
        scene.OnObjectTransformChanged(1);
    // Back on before the notifications, so that views repainting in response find rendering
    // enabled.
    SetRendering(true);
    scene.NotifyGeometryChanged();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

} // namespace

void SetSetupStep(Geometry& scene, int step)
{
    if (scene.GetSetupStepState().translationStep == step)
        return;
    SetRendering(false);
    std::unique_ptr<History::HistorySet> set = OpenStepChange(scene);
    PlacePhantoms(scene, step);
    // Both steps are set before the gingiva is updated, because its movement is computed from the
    // teeth's model matrices, which follow from the step.
    scene.SetSetupTranslationStep(step);
    scene.SetSetupRotationStep(step);
    UpdateSoftTissueMovement(scene, true, true, set.get());
    // The set stays owned here until the gingiva's commands are in it too; release() then hands
    // the finished set to the history manager as one undo step.
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    FinishStepChange(scene);
}

void SetSetupStepUnrecorded(Geometry& scene, int step)
{
    if (scene.GetSetupStepState().translationStep == step)
        return;
    SetRendering(false);
    PlacePhantoms(scene, step);
    scene.SetSetupTranslationStep(step);
    scene.SetSetupRotationStep(step);
    UpdateSoftTissueMovementUnrecorded(scene, true, true);
    FinishStepChange(scene);
}

void SetSetupStep(Geometry& scene, int step, History::HistorySet* set)
{
    if (scene.GetSetupStepState().translationStep == step)
        return;
    // Tested before rendering is switched off, since the unrecorded version does its own switching
    // and refreshing.
    if (!set) {
        SetSetupStepUnrecorded(scene, step);
        return;
    }
    SetRendering(false);
    RecordStepChange(scene, set);
    PlacePhantoms(scene, step);
    scene.SetSetupTranslationStep(step);
    scene.SetSetupRotationStep(step);
    UpdateSoftTissueMovement(scene, true, true, set);
    FinishStepChange(scene);
}

// Changes the rotation step only: the translation step, the phantoms, the cut preview and the
// biomechanics plane are left as they are, and rendering stays on throughout.
void SetToothSetupStep(Geometry& scene, int step)
{
    std::unique_ptr<History::HistorySet> set = OpenStepChange(scene);
    scene.SetSetupRotationStep(step);
    UpdateSoftTissueMovement(scene, true, true, set.get());
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.ClearToothDistances();
    scene.NotifyGeometryChanged();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

void SetSetupSliderValue(Geometry& scene, int value) { scene.SetSetupSliderStep(value); }

std::uint32_t SetSetupFinalPositionFromCurrentPosition(
    Geometry& scene, int number, History::HistorySet* history, bool final, int jaw)
{
    static const char* const kPrefixes[3]
        = { QT_TRANSLATE_NOOP("Geometry", "Aligner position - "),
              QT_TRANSLATE_NOOP("Geometry", "Upper Aligner position - "),
              QT_TRANSLATE_NOOP("Geometry", "Lower Aligner position - ") };
    static const char* const kFinals[3]
        = { QT_TRANSLATE_NOOP("Geometry", "Aligner final position"),
              QT_TRANSLATE_NOOP("Geometry", "Upper Aligner final position"),
              QT_TRANSLATE_NOOP("Geometry", "Lower Aligner final position") };
    // Guards the index into both tables. Untranslated, jaw 1 with number 4 gives "Upper Aligner
    // position - 4"; a jaw outside 0 to 2 gives just "4", or an empty name for a final position,
    // where number is not used.
    const bool known = jaw >= 0 && jaw <= 2;
    QString name;
    if (final)
        name = known ? QCoreApplication::translate("Geometry", kFinals[jaw]) : QString();
    else
        name = (known ? QCoreApplication::translate("Geometry", kPrefixes[jaw]) : QString()) + QString::number(number);
    const std::uint32_t id = scene.AddNamedMatrix(name.toStdWString(), history);
    qDebug() << "Nowa macierz z ID: " << id;
    // Every geometry object gets its matrix under the new id, phantoms included; the name and the
    // matrices are recorded in the same history set.
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            scene.SetOwnerMatrix(object, id, object->GetModelMatrix(), history);
    return id;
}

} // namespace Zelk::Geometry
