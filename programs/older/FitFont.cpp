#include "programs/older/FitFont.h"

#include <QFontMetrics>

namespace Older {

QFont FitFont(QFont font, const QString& text, int width, double smallestPoints)
{
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() - 0.5 >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace Older
