#pragma once

namespace Zelk::Components {

// The zoom a wheel turn gives the picture views: 0.05 for each whole notch (120 units, a part of a
// notch is dropped), kept within the view's own limits.
float WheelZoom(float zoom, int angleDelta, float minimum, float maximum);

} // namespace Zelk::Components
