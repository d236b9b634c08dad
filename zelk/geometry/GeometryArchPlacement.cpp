// Where the scene's arches stand, for the teeth shown on the wire.
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/Arch.h"

namespace Zelk::Geometry {

Math::Matrix Geometry::GetArchPlacementMatrix(bool lower) const
{
    const Arches::Arch* arch = lower ? m_lowerArch : m_upperArch;
    return arch ? arch->GetPlacementMatrix() : Math::Matrix();
}

} // namespace Zelk::Geometry
