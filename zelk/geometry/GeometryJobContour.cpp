/*
 * Runs the contour job's steps in a fixed order: search, trace every tooth, cut the jaws, close
 * with cones, trace the current tooth, analyse. SetParameters chooses the steps and the history
 * set and has to come first, since Execute refuses to run without a set. Execute records the
 * starting state into that set before any step, and Finish either executes the set to go back or
 * hands it on. Teeth that fail are collected in lists that stay readable after the run.
 */
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ContourCreationRun.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/JawFacesOutward.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

namespace Zelk::Geometry {

namespace {

// These step counts weigh the parts of the progress bar against each other; Execute adds up those
// of the chosen parts.
constexpr int kTeeth = 32;
constexpr int kSearchSteps = 100;
constexpr int kCutSteps = 140;
constexpr int kConeSteps = 103;
constexpr int kManualSteps = 10;
constexpr int kAnalyseSteps = 32;
constexpr int kStepsPerTooth = 14;
constexpr int kContoursSearched = 3;

} // namespace

GeometryJobContour::GeometryJobContour(Geometry* scene) : GeometryJob(scene) { }

GeometryJobContour::~GeometryJobContour() = default;

void GeometryJobContour::SetParameters(bool searchContours, bool cutTeeth, bool addCones, bool manualContour,
    bool analyse, bool fromMeasurementPoints, bool contourAllTeeth, History::HistorySet* set)
{
    m_searchContours = searchContours;
    m_cutTeeth = cutTeeth;
    m_addCones = addCones;
    m_manualContour = manualContour;
    m_analyse = analyse;
    m_fromMeasurementPoints = fromMeasurementPoints;
    m_contourAllTeeth = contourAllTeeth;
    // A non-null m_ownSet is what tells Finish that the job owns the set, so it is emptied when
    // the caller brings one; m_set points at the set in use either way.
    if (set) {
        m_ownSet.reset();
        m_set = set;
    } else {
        m_ownSet = std::make_unique<History::HistorySet>();
        m_set = m_ownSet.get();
    }
}

bool GeometryJobContour::Execute()
{
    // Cleared ahead of the early returns, so a refused run does not show the results of the one
    // before.
    m_failedToothNames.clear();
    m_failedTeeth.clear();
    m_cutFailures.clear();
    m_crownDefects.clear();
    m_crownStepFailedNames.clear();
    m_crownsClicked = 0;
    m_crownsCut = 0;
    m_crownStepFailedTeeth.clear();
    m_traceFailedNames.clear();
    Geometry* scene = GetScene();
    if (!scene)
        return false;
    const Geometry::ToothContourMap& contours = scene->GetToothContourMap();
    if (contours.empty() && !m_fromMeasurementPoints && !m_analyse)
        return false;
    if (!m_set)
        return false;
    // Has to precede the range sum: cutting with cones then counts 140 + 103 = 243 steps, without
    // the 100 of the search.
    if (m_cutTeeth && m_addCones)
        m_searchContours = false;
    int manualPoints = 0;
    // A missing current contour ends the run here, before anything is recorded or changed, so
    // there is nothing to roll back.
    if (m_manualContour) {
        const Contours::ToothContour* contour =
            scene->GetToothContourOfIndex(scene->GetParameters().currentContourTooth);
        if (!contour)
            return false;
        manualPoints = static_cast<int>(contour->GetPoints().size());
    }

    const int range = (m_searchContours ? kSearchSteps : 0) + (m_cutTeeth ? kCutSteps : 0)
        + (m_addCones ? kConeSteps : 0) + (m_manualContour ? manualPoints + kManualSteps : 0)
        + (m_analyse ? kAnalyseSteps : 0) + (m_contourAllTeeth ? kTeeth * kStepsPerTooth : 0);
    const auto guard = StartProgress(range);

    // What the run starts from: the parameter block and every picked contour point.
    m_set->AddCommand(new HistoryCommandGeometry(m_set, 0, scene));
    for (const auto& [tooth, contour] : contours) {
        (void)tooth;
        if (!contour)
            continue;
        const auto& points = contour->GetPoints();
        for (unsigned i = 0; i < points.size(); ++i)
            m_set->AddCommand(new History::Contours::HistoryCommandToothContourPoint(m_set, History::kState, contour.get(), i));
    }

    // Every step below takes the jaws' faces to face out of them, as imported scans do not.
    JawFacesOutward outward(*scene);
    // CreateToothContour uses this tracer without a null check, so it must exist before either
    // tracing step.
    m_tracer = std::make_unique<Contours::ContourCreationRun>(scene);
    bool result = true;
    if (m_searchContours) {
        SearchContours();
        result = true;
    }
    if (m_contourAllTeeth) {
        // A tooth that cannot be traced keeps its points; the others go on.
        for (int tooth = 0; tooth < kTeeth; ++tooth) {
            const Contours::ToothContour* contour = scene->GetToothContourOfIndex(tooth);
            Math::GeometryObjectPoint references[4];
            // A tooth the user left without points has nothing to trace: not a failure.
            if (!contour && !(m_fromMeasurementPoints && scene->GetToothReferencePoints(tooth, references))) {
                // A skipped tooth still takes its 14 steps, because the range counted 32 * 14 =
                // 448 for all teeth.
                for (int step = 0; step < kStepsPerTooth; ++step)
                    StepProgress();
                continue;
            }
            const bool traced = CreateToothContour(tooth);
            // Looked up again because a tooth traced from measurement points may have had no
            // contour before. One that still has none is not listed as failed.
            contour = scene->GetToothContourOfIndex(tooth);
            if (!traced && contour)
                m_traceFailedNames.push_back(Contours::ToothContour::GetToothName(static_cast<unsigned>(tooth)));
        }
        result = true;
    }
    if (m_cutTeeth) {
        if (!SegmentJaws()) {
            Utils::Log("GeometryJobContour::SegmentJaws() failed");
            result = false;
        }
    }
    // Cones are built on the cut teeth, so a failed cut skips them.
    if (m_addCones && result && !AddCones()) {
        Utils::Log("GeometryJobContour::AddCones() failed");
        result = false;
    }
    if (m_manualContour && !CreateToothContour(-1)) {
        Utils::Log("GeometryJobContour::CreateToothContourManualMode() failed");
        result = false;
    }
    if (m_analyse)
        result = AnalyseModel();
    m_tracer.reset();
    outward.Restore();
    Finish(result);
    return result;
}

// Traces one tooth, or the selected contour's tooth when the index is negative. Progress advances
// on failure too, by 10 steps for a negative index and 14 otherwise.
bool GeometryJobContour::CreateToothContour(int toothIndex)
{
    const bool traced = m_tracer->Run(toothIndex, m_fromMeasurementPoints, m_set);
    if (!traced)
        NameHoleUnderTrace(toothIndex);
    for (int step = 0; step < (toothIndex < 0 ? kManualSteps : kStepsPerTooth); ++step)
        StepProgress();
    return traced;
}

// Succeeds at the first tooth whose bracket has all reference points and is measured; if tooth 5
// is the first, only five steps are taken. With none, the run counts as failed and is rolled back.
bool GeometryJobContour::AnalyseModel()
{
    const Geometry* scene = GetScene();
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const Brackets::ToothBracket* bracket = scene->GetToothBracket(tooth);
        if (bracket && bracket->HasAllReferencePoints() && bracket->IsToothMeasured())
            return true;
        StepProgress();
    }
    return false;
}

void GeometryJobContour::SearchContours()
{
    for (int step = 0; step < kSearchSteps; ++step)
        StepProgress();
    GetScene()->SetModelState(kContoursSearched, m_set);
}

void GeometryJobContour::Finish(bool result)
{
    if (!result) {
        // Back to where the run started, without refreshes; a caller's set stays executed.
        m_set->SetNoNotify(true);
        // Must run before the reset below, which destroys the set when the job owns it.
        m_set->Execute();
        m_ownSet.reset();
        m_set = nullptr;
        return;
    }
    // Comes before the set is handed over, as it is given the set too.
    GetScene()->ValidateSelection(m_set);
    if (!m_ownSet)
        return;
    // After release the history manager holds the set and the reset below does nothing; an empty
    // set is destroyed there instead.
    if (!m_ownSet->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(m_ownSet.release());
    m_ownSet.reset();
    // Leaves no pointer to a set the job no longer holds; another run needs SetParameters first.
    m_set = nullptr;
}

} // namespace Zelk::Geometry
