#pragma once

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Math {
class Point;
}

namespace Zelk::Implants {

class Implant;

// The implant at the scene's selected-implant index; null when the index lies outside the list.
Implant* GetSelectedImplant(const Geometry::Geometry& scene);

// Box of one layer's triangles in implant coordinates (mm, axis along z); false when the definition
// lacks the layer or the layer has no triangles. The outputs are left alone then.
bool GetLayerBox(const Implant& implant, unsigned layerType, Math::Point& low, Math::Point& high);
// The same over every layer.
bool GetLayersBox(const Implant& implant, Math::Point& low, Math::Point& high);

// Height of the body (the sum of its step heights), mm; 0 without a body, or when onlyWhenShown is
// set and the owning scene hides implants.
double GetBodyLength(const Implant& implant, bool onlyWhenShown);
// 0 unless the owning scene shows inserts or sleeves; then the insert's length, or the sleeve's when
// there is no insert; 0 with neither.
double GetInsertOrSleeveLength(const Implant& implant);

} // namespace Zelk::Implants
