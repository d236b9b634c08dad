#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

void Geometry::Clear()
{
    // The objects' reference counts decide: undo steps may still hold some of them.
    ReleaseOwnedItems();
}

} // namespace Zelk::Geometry
