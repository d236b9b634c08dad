/*
 * Draws the given letters centred in a rounded box on a transparent 24-pixel pixmap.
 */
#include "programs/Byx/StandInIcon.h"

#include <QFont>
#include <QPainter>

namespace Byx {

QPixmap StandInIcon(const QString& letters)
{
    QPixmap icon(24, 24);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 70, 120));
    painter.setBrush(QColor(220, 232, 250));
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    QFont font = painter.font();
    // Three or more letters drop from 11 to 8 pixels, to take less of the box's width.
    font.setPixelSize(letters.size() > 2 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, letters);
    return icon;
}

} // namespace Byx
