/*
 * Adds whole wheel notches to a zoom and clamps the result.
 */
#include "zelk/components/controls/WheelZoom.h"

#include <algorithm>

namespace Zelk::Components {

namespace {

constexpr double kZoomStep = 0.05;
constexpr int kNotch = 120;

} // namespace

float WheelZoom(float zoom, int angleDelta, float minimum, float maximum)
{
    // Integer division truncates toward zero: 300 gives 2 notches (+0.10), -100 gives none.
    const int notches = angleDelta / kNotch;
    const float turned = static_cast<float>(double(zoom) + notches * kZoomStep);
    return std::min(maximum, std::max(minimum, turned));
}

} // namespace Zelk::Components
