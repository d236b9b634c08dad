#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <utility>

namespace SceneTest {

// Arranges fields of a scene's parameter block that have no plain store of their own (list
// elements, nested records): a copy is edited and handed back whole through the scene's restore,
// as the study reader does.
template <class Edit> void EditParameters(Zelk::Geometry::Geometry& scene, Edit edit)
{
    Zelk::Geometry::GeometryParameters block = ParametersOf(scene).GetParameters();
    edit(block);
    ParametersOf(scene).RestoreParameters(std::move(block));
}

// A fixture's current tool, stored as the study reader would: no undo step, no notification.
inline void ArrangePickTool(Zelk::Geometry::Geometry& scene, Zelk::Geometry::PickTool tool)
{
    EditParameters(scene, [tool](Zelk::Geometry::GeometryParameters& p) { p.pickTool = tool; });
}

// A fixture's selected implant, stored as the study reader would: no undo step, no notification,
// the index not checked against the list.
inline void ArrangeSelectedImplant(Zelk::Geometry::Geometry& scene, int index)
{
    EditParameters(scene, [index](Zelk::Geometry::GeometryParameters& p) { p.selectedImplant = index; });
}

} // namespace SceneTest
