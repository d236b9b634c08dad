#pragma once

#include <QSize>
#include <QString>

class QImage;

namespace Byx::ZoomedPicture {

// The picture's size at the zoom, each side rounded; empty without a picture.
QSize Size(const QImage* picture, float zoom);
// The zoom as the canvases' label shows it: "Zoom " and the percentage.
QString Caption(float zoom);

} // namespace Byx::ZoomedPicture
