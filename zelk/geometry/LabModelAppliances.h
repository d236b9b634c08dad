#pragma once

namespace Zelk::Geometry {

class Geometry;
struct LabModel;

// The brackets the laboratory placed (with their axis-reversal flags, measurement and long-axis
// points) and the motion appliances of the first molars become the scene's own; the scene's
// brackets and motion appliances are replaced. No undo.
void AddLabAppliancesToScene(const LabModel& model, Geometry& scene);

// The scene's brackets as the laboratory records the chunk writers take.
void CollectLabBrackets(const Geometry& scene, LabModel& model);

} // namespace Zelk::Geometry
