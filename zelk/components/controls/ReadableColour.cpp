/*
 * Keeps the wanted colour if it already contrasts enough with the ground; otherwise shifts its HSL
 * lightness, with hue and saturation kept, until it does, and falls back to black or white.
 */
#include "zelk/components/controls/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

constexpr double kReadable = 4.5;

double Channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QColor& ground)
{
    if (ContrastRatio(wanted, ground) >= kReadable)
        return wanted;
    // Towards black on a light ground, towards white on a dark one, in small steps of lightness.
    const bool darken = Luminance(ground) > 0.18;
    QColor colour = wanted.toHsl();
    // At a ground luminance of 0.18, black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57,
    // so either direction ends readable. 64 steps of 8 cover more than the whole lightness range.
    for (int step = 0; step < 64 && ContrastRatio(colour, ground) < kReadable; ++step) {
        const int lightness = std::clamp(colour.lightness() + (darken ? -8 : 8), 0, 255);
        colour = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), lightness);
    }
    return ContrastRatio(colour, ground) >= kReadable ? colour.toRgb() : (darken ? QColor(Qt::black) : QColor(Qt::white));
}

} // namespace Zelk::Components
