#pragma once

#include "zelk/math/Point.h"

#include <functional>

namespace Zelk::Geometry {

class GeometryObject;

// Smooths the band along an object's open borders: the first corner of every border edge and the
// vertices within 1 mm of the border along the edges, however many rings that is, move, in
// five passes, a fifth of the way towards the mean of themselves and their neighbours (all from the
// positions before the pass); the first and the last vertex of that list stay, and so does every
// border vertex held names by its place (where the user drew the border by hand). Object
// coordinates, no undo. False, with nothing changed, for a closed mesh or an object whose mesh model
// is in use.
bool SmoothOpenBorders(GeometryObject& object, const std::function<bool(const Math::Point&)>& held = {});

} // namespace Zelk::Geometry
