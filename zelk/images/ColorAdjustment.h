#pragma once

#include "zelk/images/PictureTone.h"
#include "zelk/math/Color.h"

#include <cstdlib>

namespace Zelk::Images {

// The scan-colour adjustment of the colour sliders: each byte goes through the picture tone steps,
// brightness by shift, contrast by factor, then gamma, so scans and pictures tint alike. The result
// has alpha 1.
inline Math::Color AdjustColor(int red, int green, int blue, int gamma, int shift, int factor)
{
    auto adjust = [&](int byte) {
        int value = PictureTone::MapTone(byte, shift, PictureTone::Brightness);
        value = PictureTone::MapTone(value, factor, PictureTone::Contrast);
        return static_cast<float>(PictureTone::MapTone(value, gamma, PictureTone::Gamma)) / 255.0f;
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
