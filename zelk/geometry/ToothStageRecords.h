#pragma once

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Whether a tooth's two per-step movement records (displacement and turn per stored step) mark
// different steps, as a file written by an older edition can leave them.
bool AreToothStagesOutOfStep(const GeometryObject& tooth);
// Rebuilds the per-step movement records of a tooth (not an attachment) whose two records are out
// of step; any other object is left alone. No undo: it runs while a case is prepared.
void UpdateToothStages(Geometry& scene, GeometryObject* tooth);

} // namespace Zelk::Geometry
