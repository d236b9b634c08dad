#include "zelk/images/PictureTurn.h"

#include <QTransform>

namespace Zelk::Images {

QImage MirrorAndTurn(const QImage& picture, int angle, bool mirrorHorizontally, bool mirrorVertically)
{
    const QImage mirrored
        = mirrorHorizontally || mirrorVertically ? picture.mirrored(mirrorHorizontally, mirrorVertically) : picture;
    return mirrored.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
}

} // namespace Zelk::Images
