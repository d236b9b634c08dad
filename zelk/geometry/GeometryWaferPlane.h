#pragma once

namespace Zelk::Geometry {

class Geometry;

// The wafer between the dentitions: its plane (the first three points of the scene's wafer point
// list, in scene coordinates) and its outline (the four points after them). Neither records undo
// or notifies; the wafer tab's operations around them do.

// Three points midway between the upper and the lower teeth (or jaws) replace the list; the list
// stays empty unless both jaws are there.
void CreateDefaultWaferPlane(Geometry& scene);
// Keeps the plane points and lays the rectangle around the teeth near the plane (within the
// maxilla height above it for upper objects, the mandible height for the others), with a margin of
// 1 on every side. Nothing with fewer than three points.
void UpdateWaferOutline(Geometry& scene);

} // namespace Zelk::Geometry
