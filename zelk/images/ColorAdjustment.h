#pragma once

#include "zelk/geometry/Color.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Images {

// The scan-colour adjustment of the colour sliders: each byte is shifted by shift percent of 255,
// stretched about 127 by factor percent, then gamma-corrected with the exponent 100 / gamma. The
// result has alpha 1. A gamma below 1 is taken as 1, the steepest curve the slider offers, so a
// slider at 0 cannot divide by zero.
inline Geometry::Color AdjustColor(int red, int green, int blue, int gamma, int shift, int factor)
{
    const double exponent = 100.0 / std::max(gamma, 1);
    auto adjust = [&](int byte) {
        int value = std::clamp(byte + shift * 255 / 100, 0, 255);
        value = std::clamp((value - 127) * factor / 100 + 127, 0, 255);
        const double corrected = 255.0 * std::pow(value / 255.0, exponent);
        return static_cast<float>(std::clamp(static_cast<int>(corrected), 0, 255)) / 255.0f;
    };
    return Geometry::Color(adjust(red), adjust(green), adjust(blue), 1.0f);
}

} // namespace Zelk::Images
