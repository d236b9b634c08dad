#pragma once

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The gingiva of a jaw following the teeth: each gum vertex near a tooth moves with the tooth's
// displacement from its initial position, weighted by its nearness. GUI thread.

// While the scene's simulation switch is on, moves the gingiva (or, without one, the jaw) of the
// chosen jaws with the teeth; the previous state goes into set (or its own undo step).
void UpdateSoftTissueMovement(Geometry& scene, bool upper, bool lower, History::HistorySet* set);
// The same without a record: a study read, a preview, a drag's later steps.
void UpdateSoftTissueMovementUnrecorded(Geometry& scene, bool upper, bool lower);
// The switch of the simulation, one undo step; off puts the gum vertices back.
void SetSimulateSoftTissue(Geometry& scene, bool on);
// Drops the gingiva's cached influence tables so that the next simulation builds them again. No
// undo, no notification.
void ClearSoftTissueMovementData(Geometry& scene);

} // namespace Zelk::Geometry
