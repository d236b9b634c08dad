#pragma once

#include <QFont>
#include <QString>

namespace Older {

// The font, made smaller in half points until the one-line text fits the width, never below the
// smallest size: the older windows' fixed places are narrower than the texts in today's fonts.
QFont FitFont(QFont font, const QString& text, int width, double smallestPoints = 6.0);

} // namespace Older
