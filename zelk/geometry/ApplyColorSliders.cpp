/*
 * Runs the colour sliders over the vertices of the scene's objects, reading sourceColor and
 * writing only adjustedColor, so repeated slider changes never add up.
 */
#include "zelk/geometry/ApplyColorSliders.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/images/ColorAdjustment.h"

namespace Zelk::Geometry {

void ApplyColorSliders(Geometry& scene, const Images::ColorSliderValues& sliders)
{
    for (Moveable* item : ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        RenderableVertex* vertices = object->GetVertices();
        // A missing vertex array counts as zero vertices, so the loop never dereferences null; the
        // buffers are still marked dirty.
        const unsigned count = vertices ? object->GetVertexCount() : 0;
        for (unsigned i = 0; i < count; ++i) {
            const Color& source = vertices[i].sourceColor;
            vertices[i].adjustedColor
                = Images::AdjustColor(source.GetRed(), source.GetGreen(), source.GetBlue(), sliders);
        }
        object->SetBuffersDirty(true);
    }
}

} // namespace Zelk::Geometry
