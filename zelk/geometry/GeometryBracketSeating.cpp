/*
 * Serves settings that are restored from outside: it finds the settings of a tooth's bracket or
 * motion, and afterwards reseats the bracket if asked and has the views redrawn.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

Brackets::BracketSettings* Geometry::FindApplianceSettings(int toothIndex, bool motion) const
{
    if (motion) {
        Brackets::Motion* found = GetToothMotion(toothIndex);
        // The pointer leads into the motion itself, so it must not be kept after that motion is
        // removed from the map.
        return found ? &found->GetSettings() : nullptr;
    }
    Brackets::ToothBracket* found = GetToothBracket(toothIndex);
    return found ? &found->GetSettings() : nullptr;
}

void Geometry::OnApplianceSettingsRestored(int toothIndex, bool motion, bool recalculate)
{
    // Only brackets are reseated here; for a motion the request is ignored and just the
    // notifications follow.
    if (recalculate && !motion) {
        Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
        if (bracket && tooth)
            bracket->CalculatePosition(GetToothSurface(*tooth), false);
    }
    NotifyComponentsChanged();
    NotifyRepaint();
}

} // namespace Zelk::Geometry
