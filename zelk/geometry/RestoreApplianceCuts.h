#pragma once

namespace Zelk::Geometry {

class Geometry;

// After a study or laboratory model is read: every bracket and motion appliance with its tooth's
// points gets back the cut across its crown, which the file does not keep, so its slot point, the
// distance to the edge and its construction marks are those it had when saved. Seats stay as read.
void RestoreApplianceCuts(Geometry& scene);

} // namespace Zelk::Geometry
