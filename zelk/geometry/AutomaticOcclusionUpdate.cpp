#include "zelk/geometry/AutomaticOcclusionUpdate.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

namespace Zelk::Geometry {

void SwitchAutomaticOcclusionUpdate(Geometry& scene, bool on)
{
    if (scene.GetParameters().automaticOcclusionUpdate == on)
        return;
    // One undo step of the block as it was before the colouring was brought up to date.
    ParameterChange change(scene);
    if (on)
        scene.UpdateOcclusion();
    scene.SetAutomaticOcclusionUpdate(on);
}

} // namespace Zelk::Geometry
