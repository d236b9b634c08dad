// The roots adjustment: the root follows the tooth's long axis while its points are dragged.
#include "zelk/geometry/ToothRootRegrowth.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/roots/RootGenerator.h"

namespace Zelk::Geometry {

namespace {

glm::dvec3 Widen(const Math::Point& p) { return glm::dvec3(p.x, p.y, p.z); }

} // namespace

// Jaw and axis are read afresh from the tooth's type and the bracket at each call, so the bracket
// must already hold the dragged points.
bool RegrowToothRoot(GeometryObject& tooth, const Brackets::ToothBracket& bracket, unsigned toothIndex)
{
    tooth.CreateMeshLibMesh();
    // The generator works with both the current mesh and the initial one, so it is not started
    // unless both exist.
    if (!tooth.GetMeshLibMesh() || !tooth.GetInitialMeshLibMesh())
        return false;
    Roots::RootToothAxis axis;
    axis.toothIndex = toothIndex;
    axis.upperJaw = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
    for (int i = 0; i < 2; ++i)
        axis.longAxis[i] = Widen(bracket.GetLongAxisPoint(i));
    for (int i = 0; i < 4; ++i)
        axis.references[i] = Widen(bracket.GetReferencePoint(i));
    Roots::RootGenerator generator(axis, tooth.GetMeshLibMesh(), tooth.GetInitialMeshLibMesh());
    if (!generator.Create())
        return false;
    // Reached only after the generator succeeds, so a failed attempt never hands its mesh over for
    // drawing.
    tooth.EndEditing_v2();
    return true;
}

} // namespace Zelk::Geometry
