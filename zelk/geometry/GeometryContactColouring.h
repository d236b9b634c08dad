#pragma once

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// The contact colouring of a scene: the occlusion between the jaws in distance bands, and the faces
// that cross faces of another object (GeometryContactColouring.cpp). The colours go into the
// objects' vertex colours, which the views show while the scene's colouring flag is set.
namespace Zelk::Geometry::GeometryContactColouring {

// The work of the scene's occlusion and collision jobs (Geometry::JobOcclusion, JobCollisions), on
// the job thread: the colours, without notification.
void RunJob(Geometry& scene, int kind);

// Vertices of the upper jaw's objects against those of the lower jaw's, by their distance.
void CalculateOcclusion(Geometry& scene);
// Every pair of teeth, and the two jaws when the teeth are not separate.
void CalculateCollisions(Geometry& scene);
// The colours of the shown kind again, after objects moved; nothing when none is shown.
void RecalculateShown(Geometry& scene);

// Shows or hides the occlusion colouring. With the caller's set the change is recorded there and
// the caller notifies; otherwise it is one undo step of its own.
void ShowOcclusion(Geometry& scene, bool show, History::HistorySet* set);
void ShowCollisions(Geometry& scene, bool show);
// The contour tab's automatic update: switching it on also shows the occlusion, off hides it.
void SetAutomaticallyUpdateOcclusion(Geometry& scene, bool on);
// Around printing the occlusion view: the occlusion colours are shown for the print and the
// scene's display is as before afterwards. Prepare answers the flag that Finish puts back.
bool PrepareOcclusionPrint(Geometry& scene);
void FinishOcclusionPrint(Geometry& scene, bool savedShown);

} // namespace Zelk::Geometry::GeometryContactColouring
