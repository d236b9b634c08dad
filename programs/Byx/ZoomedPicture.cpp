#include "programs/Byx/ZoomedPicture.h"

#include "programs/Byx/Messages.h"

#include <QImage>

#include <cmath>

namespace Byx::ZoomedPicture {

QSize Size(const QImage* picture, float zoom)
{
    if (!picture || picture->isNull())
        return QSize(0, 0);
    return QSize(int(std::lround(picture->width() * zoom)), int(std::lround(picture->height() * zoom)));
}

QString Caption(float zoom) { return Messages::Get(Msg::Zoom) + QString::number(std::lround(zoom * 100.f)) + QLatin1Char('%'); }

} // namespace Byx::ZoomedPicture
