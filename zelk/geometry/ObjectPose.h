#pragma once

namespace Zelk::Math {
class Vector;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;
class Moveable;

// How an item stands in the world: the Euler angles (degrees) and the translation of its
// transformation followed by the scene's global matrix.
void GetObjectRotationAndTranslation(
    const Geometry& scene, const Moveable& object, Math::Vector& rotation, Math::Vector& translation);

} // namespace Zelk::Geometry
