/*
 * Runs geometry jobs on a scene from start to end: each launcher builds a job on the stack, hands
 * it its settings, runs it with the scene's progress object and a translated caption, and then
 * passes the outcome back to the scene. The distance update is the exception, as it calls the
 * scene directly and records its own undo step.
 */
#include "zelk/geometry/GeometryJobLaunchers.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJobCalculateSetupSteps.h"
#include "zelk/geometry/GeometryJobContour.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllBrackets.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllMotion.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::Geometry::GeometryJobLaunchers {

namespace {

// Qt returns the source text itself when no translation is found, so a caption is still shown.
std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

} // namespace

// The notifications follow the run, so listeners see the finished brackets. The return value is
// true without asking the job for a result.
bool ApplyBracketLibraryToAllTeeth(
    Geometry& scene, int library, bool upper, bool lower, bool resetPositions, History::HistorySet* set)
{
    GeometryJobOnSelectedLibraryToAllBrackets job(&scene, false);
    job.SetParameters(library, upper, lower, resetPositions, set);
    job.Run(scene.GetProgress(), Translated("Creating brackets set..."));
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    scene.NotifyModified();
    return true;
}

bool ApplyMotionSetToAllTeeth(Geometry& scene, int library, bool upper, bool lower, bool resetPositions,
    History::HistorySet* set, std::wstring* errorText)
{
    GeometryJobOnSelectedLibraryToAllMotion job(&scene);
    job.SetParameters(library, upper, lower, resetPositions, set);
    job.Run(scene.GetProgress(), Translated("Creating motion set..."));
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    scene.NotifyModified();
    // The error text is optional and may be null. When given, it is overwritten even if the job
    // reports nothing, and it is the caller's means of learning about a problem, as the return
    // value stays true.
    if (errorText)
        *errorText = job.GetErrorText();
    return true;
}

// Takes both limits from the scene's parameters. The steps are stored after a successful result,
// so a failed run leaves the earlier ones in place.
bool CalculateRequiredSteps(Geometry& scene)
{
    GeometryJobCalculateSetupSteps job(&scene);
    job.SetLimits(scene.GetParameters().requiredMaxDistance, scene.GetParameters().requiredMaxRotation);
    job.Run(scene.GetProgress(), Translated("Calculating setup steps..."));
    if (!job.GetResult())
        return false;
    scene.SetSetupSteps(job.GetSteps());
    return true;
}

bool RunModelAnalysis(Geometry& scene)
{
    bool analysed = false;
    {
        // The analysis keeps no undo step: its set only takes back a failed run, and goes with it.
        History::HistorySet notUndone;
        // Declared after the history set it points to, so it is destroyed first. Both are gone
        // before the model state is changed below.
        GeometryJobContour job(&scene);
        job.SetParameters(false, false, false, false, true, false, false, &notUndone);
        job.Run(scene.GetProgress(), Translated("Analysing model..."));
        analysed = job.GetResult();
    }
    if (analysed) {
        scene.SetModelState(1, nullptr);
        return true;
    }
    // On failure the long axis of each existing bracket is worked out again; slots without a
    // bracket are skipped.
    for (int tooth = 0; tooth < scene.GetToothBracketCount(); ++tooth)
        if (Brackets::ToothBracket* bracket = scene.GetToothBracket(tooth))
            bracket->RecalculateLongAxis();
    return false;
}

void CalculateTeethDistances(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    // The parameters must be recorded before the distances are updated, or the undo step would
    // hold the new state. Until release the unique_ptr frees the set if recording throws;
    // afterwards the history manager has it.
    scene.AddParametersToHistory(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.UpdateToothDistances();
    scene.NotifyGeometryChanged();
}

} // namespace Zelk::Geometry::GeometryJobLaunchers
