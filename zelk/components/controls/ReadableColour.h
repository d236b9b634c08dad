#pragma once

#include <QColor>

namespace Zelk::Components {

// The contrast ratio of two colours by their relative luminance (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of the same hue, made darker or lighter as the ground needs, that stands on the ground
// with a contrast ratio of at least 4.5: text in it reads in every skin.
QColor ReadableColour(const QColor& wanted, const QColor& ground);

} // namespace Zelk::Components
