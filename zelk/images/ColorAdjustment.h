#pragma once

#include "zelk/math/Color.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

namespace Zelk::Images {

// The scan-colour adjustment of the colour sliders: each byte is shifted by shift percent of 255,
// stretched about 127 by factor percent, then gamma-corrected with the exponent 100 / gamma. The
// result has alpha 1. Gamma 0 is the limit of that curve: every byte below 255 becomes 0 and 255
// stays, with no division by zero.
inline Math::Color AdjustColor(int red, int green, int blue, int gamma, int shift, int factor)
{
    const double exponent = gamma > 0 ? 100.0 / gamma : 0.0;
    auto adjust = [&](int byte) {
        int value = std::clamp(byte + shift * 255 / 100, 0, 255);
        value = std::clamp((value - 127) * factor / 100 + 127, 0, 255);
        if (gamma <= 0)
            return value == 255 ? 1.0f : 0.0f;
        const double corrected = 255.0 * std::pow(value / 255.0, exponent);
        return static_cast<float>(std::clamp(static_cast<int>(corrected), 0, 255)) / 255.0f;
    };
    return Math::Color(adjust(red), adjust(green), adjust(blue), 1.0f);
}

// The three colour sliders of the main window as stored in the platform settings store
// ("m_pGammaColor", "m_pContrastColor", "m_pBrightnesColor"). The value stored as contrast (0..20)
// sets the brightness shift, |20 - value| percent, and the value stored as brightness (50..150) sets
// the contrast stretch in percent; the window labels each slider by what it does.
struct ColorSliderValues {
    static constexpr int kGammaMinimum = 0, kGammaMaximum = 100;
    static constexpr int kShiftMinimum = 0, kShiftMaximum = 20;
    static constexpr int kStretchMinimum = 50, kStretchMaximum = 150;
    int gamma = 50;
    int shift = 10; // stored as "m_pContrastColor"
    int stretch = 100; // stored as "m_pBrightnesColor"
};

inline Math::Color AdjustColor(int red, int green, int blue, const ColorSliderValues& sliders)
{
    const int shift = std::abs(ColorSliderValues::kShiftMaximum - sliders.shift);
    return AdjustColor(red, green, blue, sliders.gamma, shift, sliders.stretch);
}

} // namespace Zelk::Images
