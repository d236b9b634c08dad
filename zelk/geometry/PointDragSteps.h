#pragma once

namespace Zelk::Math {
class Point;
}

namespace Zelk::Geometry {

class Geometry;

// A measurement point being dragged (the measurements page shown) takes a point of the volume, on
// no object, where the view finds the volume nearer than the surface. False when none is dragged.
bool MoveMeasurementPointInVolume(Geometry& scene, const Math::Point& p);

} // namespace Zelk::Geometry
