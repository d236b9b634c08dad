#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The bracket display of a scene and the view of the selected tooth alone
// (BracketDisplaySwitches.cpp). The recorded switches go into the set, or into an undo step of their
// own when none is given; the Unrecorded ones are the program's own, no undo step.
namespace BracketDisplaySwitches {

// Brackets drawn and pickable, or not; the selection is cleared. Only on a scene with separate
// teeth and outside the segmentation steps 1 to 7. Every object is shown again as it was before
// only one tooth was shown.
void SetShowBrackets(Geometry& scene, bool show, History::HistorySet* set);
// The same switch without a record, the objects' visibility left as it is.
void SetShowBracketsUnrecorded(Geometry& scene, bool show);
// Only the selected object shown (nothing, without a selection), the others' visibility kept for
// the way back; false shows every object as it was kept. With a step of its own the views repaint.
void ShowOnlySelectedTooth(Geometry& scene, bool only, History::HistorySet* set);
// The same without a record or a notification.
void ShowOnlySelectedToothUnrecorded(Geometry& scene, bool only);

} // namespace BracketDisplaySwitches

} // namespace Zelk::Geometry
