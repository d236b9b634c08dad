/*
 * Converts by swapping y and z and flipping signs; each From function branch must exactly undo its
 * To branch.
 */
#include "zelk/components/tabframe/UserAxes.h"

namespace Zelk::Components {

Math::Vector ToUserAxes(const Math::Vector& item, UserAxesKind kind)
{
    if (kind == UserAxesKind::Position)
        return Math::Vector(-item.x, item.z, -item.y);
    return Math::Vector(item.x, -item.z, item.y);
}

Math::Vector FromUserAxes(const Math::Vector& user, UserAxesKind kind)
{
    if (kind == UserAxesKind::Position)
        return Math::Vector(-user.x, -user.z, user.y);
    return Math::Vector(user.x, user.z, -user.y);
}

Math::Vector WithUserAxis(const Math::Vector& item, UserAxesKind kind, int axis, float value)
{
    // Position item (1, 2, 3) shows as (-1, 3, -2); setting axis 1 to 7 gives back (1, 2, 7).
    Math::Vector user = ToUserAxes(item, kind);
    (axis == 0 ? user.x : axis == 1 ? user.y : user.z) = value;
    return FromUserAxes(user, kind);
}

} // namespace Zelk::Components
