/*
 * Offers stateless edits on QImage: Crop and Scaled hand back a picture, while PasteRegion and
 * StampSideMark paint into the one given and leave a null one alone.
 */
#include "programs/older/ImageEdit.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cmath>

namespace Older {

bool ImageEdit::TooLarge(const QImage& picture, int limit)
{
    return qMax(picture.width(), picture.height()) > limit;
}

QImage ImageEdit::Crop(const QImage& picture, const QRect& rectangle)
{
    // A rectangle dragged up or to the left has negative sides; normalized turns it round before
    // the clipping.
    const QRect inside = rectangle.normalized() & picture.rect();
    if (inside.isEmpty())
        return QImage();
    return picture.copy(inside);
}

void ImageEdit::PasteRegion(QImage& picture, const QImage& region, const QPoint& at)
{
    if (picture.isNull() || region.isNull())
        return;
    QPainter painter(&picture);
    // Source mode replaces the pixels, alpha included, where the default would blend a transparent
    // region with what lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, region);
}

QImage ImageEdit::Scaled(const QImage& picture, double factor)
{
    // Written as a negation so that a NaN factor is refused too.
    if (picture.isNull() || !(factor > 0.0))
        return picture;
    // A picture 300 by 2 at factor 0.1 becomes 30 by 1, not 30 by 0.
    const int width = qMax(1, int(std::lround(picture.width() * factor)));
    const int height = qMax(1, int(std::lround(picture.height() * factor)));
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ImageEdit::StampSideMark(QImage& picture, const QString& letter)
{
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(24);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    const QFontMetrics metrics(font);
    // drawText takes the baseline, so the ascent is added to put the letter's top at 10.
    painter.drawText(QPoint(picture.width() - 50, 10 + metrics.ascent()), letter);
}

} // namespace Older
