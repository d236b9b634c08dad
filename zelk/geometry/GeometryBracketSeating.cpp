#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"

namespace Zelk::Geometry {

Brackets::BracketSettings* Geometry::FindApplianceSettings(int toothIndex, bool motion) const
{
    if (motion) {
        Brackets::Motion* found = GetToothMotion(toothIndex);
        return found ? &found->GetSettings() : nullptr;
    }
    Brackets::ToothBracket* found = GetToothBracket(toothIndex);
    return found ? &found->GetSettings() : nullptr;
}

} // namespace Zelk::Geometry
