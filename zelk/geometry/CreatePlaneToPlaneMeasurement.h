#pragma once

namespace Zelk::Geometry {

class Geometry;

// Adds a plane-to-plane measurement between two of the scene's custom planes as one undo step and
// selects it. False, with nothing added, when the scene has fewer than two planes or an index is out
// of range; the same plane twice is measured as asked (an angle of 0).
bool CreatePlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second);

} // namespace Zelk::Geometry
