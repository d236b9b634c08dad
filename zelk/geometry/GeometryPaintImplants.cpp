/*
 * Draws the visible implants with the given alpha, pairing each moveable with the scene implant at
 * the same index; when all four layer switches are off it returns at once, and missing scene
 * implants are skipped.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"

namespace Zelk::Geometry {

void Geometry::PaintImplants(float alpha)
{
    const bool* layers = m_parameters.implantLayers;
    if (!layers[0] && !layers[1] && !layers[2] && !layers[3])
        return;
    const std::vector<Moveable*>& implants = GetImplants();
    for (std::size_t i = 0; i < implants.size(); ++i) {
        SceneImplant* implant = GetSceneImplant(static_cast<int>(i));
        if (implant && implants[i]->IsVisible())
            implant->Draw(GetGlobalMatrix(), alpha, m_parameters.implantDrawingOptions[0],
                m_parameters.implantDrawingOptions[1]);
    }
}

} // namespace Zelk::Geometry
