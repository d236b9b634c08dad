/*
 * Runs the edit on this item alone, passing nothing on.
 */
#include "zelk/geometry/Item3D.h"

namespace Zelk::Geometry {

void Item3D::Apply(const Edit& edit)
{
    edit(this);
}

} // namespace Zelk::Geometry
