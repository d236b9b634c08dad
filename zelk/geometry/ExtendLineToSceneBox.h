#pragma once

namespace Zelk::Math {
class BoundingBox;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;

// Stretches the line through first and second, in the xy plane, to the border of the box's
// rectangle: first goes to the entry on the left (or bottom, or top), second to the exit on the
// right (or top, or bottom). A horizontal line spans min.x to max.x and a vertical one min.y to
// max.y whatever their height. z never changes. When no border point is found for first, neither
// point changes; when none is found for second, only second keeps its place.
void ExtendLineToBox(const Math::BoundingBox& box, Math::Point& first, Math::Point& second);
// The same on the world bounding box of all the scene's objects.
void ExtendLineToSceneBox(const Geometry& scene, Math::Point& first, Math::Point& second);

} // namespace Zelk::Geometry
