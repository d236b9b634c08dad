#pragma once

#include "zelk/geometry/ToothCutFailure.h"
#include "zelk/math/Vector.h"

#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

// Steps of the teeth-segmentation workflow and the small helpers beside them
// (GeometrySegmentationSteps.cpp).
namespace Zelk::Geometry::GeometrySegmentationSteps {

// The contours are taken as they are before clipping: a copy goes to the saved contours, contours
// that are not closed lose their points, the pick tool and contour teeth are cleared and the model
// counts as contoured. Recorded into the set (or one of its own, handed to the history).
void AcceptToothContours(Geometry& scene, History::HistorySet* set);

// Binds the ends of the segment and arch measurements (ids 32 to 75 and 121 to 125) to the teeth
// they run between, keeping where they lie: recorded into the set, or as one undo step of its own.
// For a model with separate teeth; a measurement of another kind, or a missing tooth, is left alone.
void BindSegmentMeasurementsToTeeth(Geometry& scene, History::HistorySet* set = nullptr);

// ---- The wizard's runs of the contour job (each through the scene's progress runner)

// The contour search; the model counts as contoured.
void SearchContours(Geometry& scene, History::HistorySet* set);
// Traces every tooth's contour without picked contours; the wizard goes to the upper contours.
// traceFailures, when given, gets the names of the teeth whose contour could not be traced.
bool CreateAllToothContours(Geometry& scene, History::HistorySet* set, bool commit,
    std::vector<std::wstring>* traceFailures = nullptr);
// Traces every tooth's contour from its points; the contours as they were are kept to go back to.
bool ContourAllTeeth(Geometry& scene, History::HistorySet* set);
// What CreateToothContour found before any job ran.
enum class ToothContourCheck { Started, NoContour, AlreadyCreated, TooFewPoints };
// Traces the contour being picked when it is open and has at least four points. The job's result;
// true without a job for the other cases, which check tells apart (the tab warns about two).
bool CreateToothContour(Geometry& scene, ToothContourCheck* check = nullptr);
// Clips the jaws into teeth. On failure the names of the failed teeth, each followed by a blank,
// and their indices.
// cutFailures, when given, gets why and where each failed tooth did not cut; crownDefects, on
// success, why and where each crown cut out is not whole (kept all the same, for a look).
// The crowns clicked round (a contour made, or points that made none) and the crowns cut.
struct CrownCounts {
    int clicked = 0;
    int cut = 0;
};
bool SegmentTeeth(Geometry& scene, History::HistorySet* set, std::wstring& failedNames, std::vector<unsigned>& failedTeeth,
    std::vector<ToothCutFailure>* cutFailures = nullptr, std::vector<ToothCutFailure>* crownDefects = nullptr,
    CrownCounts* counts = nullptr);
// Closes the clipped teeth with cones; failures as SegmentTeeth. crownStepFailures, when given, gets
// the names of the teeth closed although one of their crown steps failed, each followed by a blank.
bool AddCones(Geometry& scene, History::HistorySet* set, std::wstring& failedNames, std::vector<unsigned>& failedTeeth,
    std::wstring* crownStepFailures = nullptr);
// Clipping and cones as one undo step of the job's own.
bool SegmentTeethWithCones(Geometry& scene);
// The wizard's step after the contours: clipping, then cones, then contour step 7, handed to the
// history as one step (a caller's set too, which the history then owns). On failure the run is
// taken back (a caller's set then holds only what redoes it: drop it), and the first failed tooth
// is opened again for picking in its jaw's contour step, as an undo step of its own.
// crownStepFailures as for AddCones, crownDefects and counts as for SegmentTeeth.
bool SegmentTeethAndAddCones(Geometry& scene, std::wstring& failedNames, History::HistorySet* set,
    std::wstring* crownStepFailures = nullptr, std::vector<ToothCutFailure>* cutFailures = nullptr,
    std::vector<ToothCutFailure>* crownDefects = nullptr, CrownCounts* counts = nullptr);

// ---- Picking contours, going back

// Contour picking for the tooth (pick tool 23, or 0 when its contour is finished) with only its jaw
// shown. With a null set one undo step of its own.
void StartToothContour(Geometry& scene, unsigned tooth, History::HistorySet* set);
// Ends an armed insert or delete tool of contour points (pick tool 0) as an undo step of its own;
// nothing while neither is armed. False when nothing was armed.
bool CancelLastContourAction(Geometry& scene);
// Back to the jaws as they were before clipping, without contours, contour step 0. With a null set
// one undo step of its own. Without kept jaws the objects stay and only the contours go.
void ResetSegmentation(Geometry& scene, History::HistorySet* set);
// Back to the jaws as they were before clipping with the accepted contours; model state 3. Neither
// commits nor notifies.
void RestoreClippedState(Geometry& scene, History::HistorySet& set);
// The current contours give way to copies of the ones kept before contouring, or of the accepted
// ones; each contour recorded.
void RestoreContoursBeforeContouring(Geometry& scene, History::HistorySet& set);
void RestoreAcceptedContours(Geometry& scene, History::HistorySet& set);
// Hides every object, keeping its flag to take back, so only the contours show; one undo step.
void ShowOnlyToothContours(Geometry& scene, bool show);
// Editing is on, the current contour tooth has a contour and the model state is 3.
bool IsEditingToothContour(const Geometry& scene);

// ---- The teeth the wizard walks through

// The teeth for the model state and contour step, in arch order (18 to 11, 21 to 28; 38 to 31,
// 41 to 48); the scene keeps them as its walk order, which is also returned.
std::vector<unsigned> PrepareSegmentationTeethList(Geometry& scene);
// The next tooth of the current work mode: brackets (1) select the next tooth with a bracket,
// contours (3) the next contour tooth of the walk order, cyclically.
void SelectNextTooth(Geometry& scene);
// The colouring off and the set-up step back to the last required step below the current one.
void GoToPreviousRequiredStep(Geometry& scene);

// Every object of the jaw's model (upper when jaw is 1) into one face and vertex list.
void CollectJawMesh(const Geometry& scene, int jaw, std::vector<WorkingFace>& faces,
    std::vector<WorkingVertexD>& vertices);
// The concavity of every object of the jaw's model made where it is not yet (it writes the objects'
// vertices); false where it cannot be had.
bool MakeJawConcavity(Geometry& scene, int jaw);
// The path weight (low on a crease) of every vertex CollectJawMesh lists, in its order, from the
// concavity made; NaN for an object without it.
std::vector<double> CollectJawPathWeights(const Geometry& scene, int jaw);

// Raises the cells of a row-major width x height grid inside the ellipse around (x, y) with the
// two half axes towards 1: 1 at the centre, nothing at the rim, never lowering a cell.
void AddEllipticSpot(int x, int y, const Math::Vector& axisA, const Math::Vector& axisB, float* grid, int width,
    int height);

} // namespace Zelk::Geometry::GeometrySegmentationSteps
