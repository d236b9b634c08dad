/*
 * Walks the scene's bracket indices and then its motion indices, pairs each appliance with the
 * tooth object or jaw of the same index, and has it restore its cut from that object's surface.
 */
#include "zelk/geometry/RestoreApplianceCuts.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/MotionFitContext.h"

namespace Zelk::Geometry {

void RestoreApplianceCuts(Geometry& scene)
{
    const auto toothOf = [&scene](int index) { return scene.GetToothObjectOrJaw(static_cast<unsigned>(index)); };
    for (const int index : scene.GetToothBracketIndices()) {
        Brackets::ToothBracket* bracket = scene.GetToothBracket(index);
        const GeometryObject* tooth = toothOf(index);
        // Both pointers are tested before use, and an appliance short of a reference point is
        // passed over.
        if (bracket && tooth && bracket->HasAllReferencePoints())
            bracket->RestoreCut(GetObjectSurface(*tooth));
    }
    for (const int index : scene.GetToothMotionIndices()) {
        Brackets::Motion* motion = scene.GetToothMotion(index);
        const GeometryObject* tooth = toothOf(index);
        if (motion && tooth && motion->HasAllReferencePoints())
            motion->RestoreCut(GetObjectSurface(*tooth));
    }
}

} // namespace Zelk::Geometry
