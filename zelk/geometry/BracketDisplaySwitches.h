#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The bracket display of a scene and the view of the selected tooth alone
// (BracketDisplaySwitches.cpp). With record, the change goes into the set, or into an undo step of
// its own when none is given.
namespace BracketDisplaySwitches {

// Brackets drawn and pickable, or not; the selection is cleared. Only on a scene with separate
// teeth and outside the segmentation steps 1 to 7. With record, every object is shown again as it
// was before only one tooth was shown.
void SetShowBrackets(Geometry& scene, bool show, bool record, History::HistorySet* set);
// Only the selected object shown (nothing, without a selection), the others' visibility kept for
// the way back; false shows every object as it was kept.
void ShowOnlySelectedTooth(Geometry& scene, bool only, bool record, History::HistorySet* set);

} // namespace BracketDisplaySwitches

} // namespace Zelk::Geometry
