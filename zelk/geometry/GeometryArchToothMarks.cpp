/*
 * Computes where a tooth's bracket is marked for an arch, by looking up the bracket, choosing the
 * tooth it is shown on and taking a point between two reference points into the world.
 */
#include "zelk/geometry/GeometryArchToothMarks.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/Matrix.h"

namespace Zelk::Geometry {

// The outputs are written only on success; after false they hold whatever the caller put there.
bool GeometryArchToothMarks::GetToothMark(int toothId, bool forPicking, Math::Point& mark, int& typeCode) const
{
    if (toothId < 0 || toothId > 31)
        return false;
    const Brackets::ToothBracket* bracket = AppliancesOf(m_scene).GetToothBracket(toothId);
    if (!bracket)
        return false;
    // Drawing shows the tooth of the id's own type; picking takes the tooth the bracket is numbered for.
    const GeometryObject* tooth = nullptr;
    if (forPicking) {
        // A negative number means no tooth, and has to be caught before the cast turns it into a
        // huge index.
        const int number = bracket->GetBracketNr();
        tooth = number >= 0 ? ItemsOf(m_scene).GetToothObjectOrJaw(static_cast<unsigned>(number)) : nullptr;
    } else {
        tooth = ItemsOf(m_scene).GetGeometryObjectOfType(GetTypeOfToothIndex(static_cast<unsigned>(toothId)));
    }
    if (!tooth || !tooth->IsVisible() || !GeometryObjectTypes::IsToothType(tooth->GetType()))
        return false;
    // Midpoint of the two: (2, 0, 0) and (4, 2, 0) give (3, 1, 0).
    const Math::Point local = (bracket->GetSortedReferencePoint(2) + bracket->GetSortedReferencePoint(3)) * 0.5f;
    mark = local * ItemsOf(m_scene).GetGeometryObjectMatrix(tooth->GetType());
    typeCode = tooth->GetType();
    return true;
}

} // namespace Zelk::Geometry
