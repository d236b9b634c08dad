/*
 * Loads this arch's wire forms on construction and selects the first, or null when none came back.
 */
#include "zelk/arches/ArchMandible.h"

#include "zelk/arches/LoadWireForms.h"

namespace Zelk::Arches {

ArchMandible::ArchMandible(ArchScene* scene)
    : Arch(scene)
{
    Shapes = LoadWireForms(false);
    Parameters.CurrentShape = Shapes.empty() ? nullptr : Shapes.front().get();
    Parameters.Position.z = 0.0f;
}

} // namespace Zelk::Arches
