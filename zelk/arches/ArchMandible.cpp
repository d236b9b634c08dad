#include "zelk/arches/ArchMandible.h"

namespace Zelk::Arches {

ArchMandible::ArchMandible(ArchScene* scene)
    : Arch(scene)
{
    Parameters.Position.z = 0.0f;
}

} // namespace Zelk::Arches
