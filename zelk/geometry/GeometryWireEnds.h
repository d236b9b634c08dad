#pragma once

namespace Zelk::Geometry {

class Geometry;

// The end points of each side of an arch wire, taken from the brackets of the first molar and the
// second premolar and handed to the jaw's arch. A jaw without its arch, or without one of the four
// teeth or brackets, keeps its wire ends. No undo step, no notification.
void CalculateBeginEndShape(Geometry& scene);

} // namespace Zelk::Geometry
