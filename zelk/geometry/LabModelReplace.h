#pragma once

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

struct LabModel;

// The study-model objects (type codes below 0x20000) of source replace those of target; comparison
// objects of target stay. The taken objects get the inverse of target's global matrix and the list is
// sorted by type code again.
void ReplaceModelObjects(LabModel& target, LabModel& source, const Math::Matrix& globalMatrix);

} // namespace Zelk::Geometry
