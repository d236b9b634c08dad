#pragma once

namespace Zelk::Math {
class Matrix;
}
namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Implants {

class Implant;
class ImplantDefinition;

// Creating, removing and changing the implants of a scene, each one undo step (SceneImplants.cpp).
namespace SceneImplants {

// A new implant from its own copy of the definition at the placement (world coordinates), built,
// appended to the scene's implants and selected. False, nothing recorded, for a null definition or
// when its meshes cannot be built.
bool CreateImplant(Geometry::Geometry& scene, const ImplantDefinition* definition, const Math::Matrix& placement);
// Every shown implant leaves the scene; the first implant is selected afterwards.
void RemoveVisibleImplants(Geometry::Geometry& scene);
// The selected implant takes the definition, its name and colour; null without a selection.
Implant* ReplaceSelectedImplantDefinition(Geometry::Geometry& scene, const ImplantDefinition& definition);

} // namespace SceneImplants

} // namespace Zelk::Implants
