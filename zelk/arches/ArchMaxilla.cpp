#include "zelk/arches/ArchMaxilla.h"

namespace Zelk::Arches {

ArchMaxilla::ArchMaxilla(ArchScene* scene)
    : Arch(scene)
{
    Parameters.Position.z = 3.0f;
}

} // namespace Zelk::Arches
