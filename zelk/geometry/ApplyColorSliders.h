#pragma once

namespace Zelk::Images {
struct ColorSliderValues;
}

namespace Zelk::Geometry {

class Geometry;

// Recomputes every vertex's display colour of the scene's objects from the colour it came with,
// by the colour sliders, and marks each object's colours for the GPU again. Display colours are
// opaque whatever the source's alpha.
void ApplyColorSliders(Geometry& scene, const Images::ColorSliderValues& sliders);

} // namespace Zelk::Geometry
