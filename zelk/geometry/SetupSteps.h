#pragma once

#include <cstdint>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The set-up step of a scene: how far (0 the initial position, 1000 the final set-up) its teeth are
// shown along their way. Every tooth's displayed matrix follows from the step when it is asked for.
// GUI thread.

// Shows all teeth at step. Nothing for the current step. One undo step records the parameter
// block, the step record and the colouring, turns the colouring off and re-cuts cut objects.
// Phantoms go to their initial position at step 0 while the segmentation tab is hidden and come
// back when it is shown. The distance labels are emptied, the cut preview and the gingiva follow.
void SetSetupStep(Geometry& scene, int step);
// The same without a record: a tab shown or left, a file written, a calculation at another step.
void SetSetupStepUnrecorded(Geometry& scene, int step);
// The same with the undo record going into the caller's set, which finishes the step; without a
// set, as SetSetupStepUnrecorded.
void SetSetupStep(Geometry& scene, int step, History::HistorySet* set);
// The step of the selected tooth alone, one undo step.
void SetToothSetupStep(Geometry& scene, int step);
// The last position of a set-up slider; nothing else.
void SetSetupSliderValue(Geometry& scene, int value);
// Stores the current position of every object as a new named aligner stage; jaw 0 both, 1 upper, 2
// lower chooses the name. The current stage does not change. The new stage's id.
std::uint32_t SetSetupFinalPositionFromCurrentPosition(
    Geometry& scene, int number, History::HistorySet* history, bool final, int jaw);

} // namespace Zelk::Geometry
