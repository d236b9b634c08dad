#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Components {

// Tabs that place an item by numbers show the user's axes, not the item's: position x = -x,
// y = z, z = -y; rotation x = x, y = -z, z = y. Each kind maps one way and back.
enum class UserAxesKind { Position, Rotation };

// The item's values as the controls show them.
Math::Vector ToUserAxes(const Math::Vector& item, UserAxesKind kind);
// The controls' values as the item stores them.
Math::Vector FromUserAxes(const Math::Vector& user, UserAxesKind kind);
// The item's values with one control's axis (0 x, 1 y, 2 z) set to value.
Math::Vector WithUserAxis(const Math::Vector& item, UserAxesKind kind, int axis, float value);

} // namespace Zelk::Components
