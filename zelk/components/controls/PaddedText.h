#pragma once

#include <QString>

namespace Zelk::Components {

// Button texts carry one blank more on each side than their translations.
inline QString Padded(const QString& text) { return QLatin1Char(' ') + text + QLatin1Char(' '); }

} // namespace Zelk::Components
