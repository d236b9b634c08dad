/*
 * Fills the arch's wire form list on construction, selects the first if present and sets z to 3.
 */
#include "zelk/arches/ArchMaxilla.h"

#include "zelk/arches/LoadWireForms.h"

namespace Zelk::Arches {

ArchMaxilla::ArchMaxilla(ArchScene* scene)
    : Arch(scene)
{
    Shapes = LoadWireForms(true);
    Parameters.CurrentShape = Shapes.empty() ? nullptr : Shapes.front().get();
    Parameters.Position.z = 3.0f;
}

} // namespace Zelk::Arches
