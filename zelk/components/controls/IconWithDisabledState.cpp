#include "zelk/components/controls/IconWithDisabledState.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace Zelk::Components {

QIcon CreateIconWithDisabledState(const QString& fileName)
{
    QIcon icon;
    const QPixmap picture(fileName);
    if (picture.isNull())
        return icon;
    icon.addPixmap(picture, QIcon::Normal);
    QImage grey = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Weights summing to 32 shifted by 7: a quarter as bright as plain grey, a third as opaque.
            const int value = (11 * qRed(line[x]) + 16 * qGreen(line[x]) + 5 * qBlue(line[x])) >> 7;
            line[x] = qRgba(value, value, value, qAlpha(line[x]) / 3);
        }
    }
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

} // namespace Zelk::Components
