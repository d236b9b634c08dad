#pragma once

#include <QSize>

class QImage;

namespace Zelk::Images {

// The largest size of a picture added from a file ("MaxPicturesWidth", "MaxPicturesHeight") and the
// two switches that keep pictures at full size ("DoNotCropPictures", "DoNotApplyForRTG").
struct PictureLimits {
    int maxWidth = 1920;
    int maxHeight = 1920;
    bool doNotCrop = false;
    bool doNotApplyForXRay = true;
    static PictureLimits FromSettings();
};

// The size a picture is stored at. It shrinks, keeping its aspect ratio, only when reducing is allowed,
// it exceeds a limit, and either cropping is on or it is an X-ray that the X-ray switch does not
// spare. A limit below 1 (an unreadable setting reads as 0) limits nothing, so no picture is stored
// empty.
QSize GetStoredPictureSize(const QSize& size, bool mayReduce, bool isXRay, const PictureLimits& limits);
// The picture at that size, resampled without smoothing; the picture itself when the size stays.
QImage ReducePictureForStorage(const QImage& picture, bool mayReduce, bool isXRay, const PictureLimits& limits);

} // namespace Zelk::Images
