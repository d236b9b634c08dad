#pragma once

#include "zelk/geometry/SetupSteps.h"
#include "zelk/geometry/TeethOnWire.h"

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// Display switches of a scene that the window's show commands call. Each records what it changes
// as one undo step (into the given set, or a step of its own when none is given), does nothing
// when the value already holds, and notifies the scene's observers. GUI thread.

// Occlusion colouring on or off; switching it on drops the collision colouring.
void ShowOcclusion(Geometry& scene, bool show, History::HistorySet* set);
// Collision colouring on or off; switching it on drops the occlusion colouring.
void ShowCollisions(Geometry& scene, bool show);
// Only the contact areas of the occlusion colouring.
void SetShowOcclusionContactOnly(Geometry& scene, bool only);
// The X-ray pictures shown in every view, not only while tracing.
void SetShowRTG(Geometry& scene, bool show);
bool IsRTGShown(const Geometry& scene);
// Every group and every object visible.
void ShowAllObjects(Geometry& scene);
// The jaw and gingiva objects shown or hidden together.
void SetGingivaShown(Geometry& scene, bool shown);
// True while any jaw or gingiva object is visible.
bool IsGingivaShown(const Geometry& scene);
// The alpha of the visible upper (0x700) and lower (0x10700) gingiva objects that differ from it;
// 0.9 instead while the changed models are faded. A passing display, never recorded.
void SetJawsTransparency(Geometry& scene, float alpha);
// The scan colours of the models shown or not (no undo, no notification): the contact colouring
// gives way, its kind back to none, and every object rebuilds its render data.
void SetScanColoursShown(Geometry& scene, bool shown);
// Objects of type 15 (soft tissue read from older files) become ordinary objects (0xF00); no undo.
int RevertSoftTissueObjectTypes(Geometry& scene);

} // namespace Zelk::Geometry
