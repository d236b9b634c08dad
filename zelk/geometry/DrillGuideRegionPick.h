#pragma once

namespace Zelk::Geometry {

class Geometry;

// The picking of a drill guide's region, as the drill-guide tab starts and checks it. GUI thread.

// Empties the region and switches to the region pick (tool 26), as one undo step.
void StartDrillGuideRegionPick(Geometry& scene);
// Whether the region holds enough points for a guide: three plane points and three outline points,
// the outline closing without crossing itself.
bool IsDrillGuideRegionValid(const Geometry& scene);

} // namespace Zelk::Geometry
