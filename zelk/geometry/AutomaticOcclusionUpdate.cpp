#include "zelk/geometry/AutomaticOcclusionUpdate.h"

#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

void SwitchAutomaticOcclusionUpdate(Geometry& scene, bool on)
{
    if (scene.GetParameters().automaticOcclusionUpdate == on)
        return;
    scene.AddParametersToHistory(nullptr);
    if (on)
        scene.UpdateOcclusion();
    scene.SetAutomaticOcclusionUpdate(on);
    scene.NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
