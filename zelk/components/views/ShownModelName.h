#pragma once

#include <QString>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// A model's name as the views and lists show it: the set-up copy's own name "SETUP", which the study
// file keeps, in the user's language; any other name as it was given.
QString ShownModelName(const Geometry::Geometry& scene);

} // namespace Zelk::Components
