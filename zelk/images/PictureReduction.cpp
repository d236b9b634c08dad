/*
 * Decides from the settings whether a picture is stored smaller than it came, and resamples it if
 * so. GetStoredPictureSize holds the whole decision, and InternalImage takes an unchanged size to
 * mean that nothing was reduced.
 */
#include "zelk/images/PictureReduction.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QImage>

#include <algorithm>

namespace Zelk::Images {

PictureLimits PictureLimits::FromSettings()
{
    const auto& general = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    PictureLimits limits;
    limits.maxWidth = general.maxPicturesWidth;
    limits.maxHeight = general.maxPicturesHeight;
    limits.doNotCrop = general.doNotCropPictures;
    limits.doNotApplyForXRay = general.doNotApplyForRTG;
    return limits;
}

QSize GetStoredPictureSize(const QSize& size, bool mayReduce, bool isXRay, const PictureLimits& limits)
{
    const bool widthLimited = limits.maxWidth >= 1 && size.width() > limits.maxWidth;
    const bool heightLimited = limits.maxHeight >= 1 && size.height() > limits.maxHeight;
    // The X-ray switch matters only while doNotCrop is set; with cropping on, X-rays shrink like
    // any other picture.
    const bool cropping = !limits.doNotCrop || (isXRay && !limits.doNotApplyForXRay);
    if (!mayReduce || !cropping || !(widthLimited || heightLimited) || size.isEmpty())
        return size;
    qint64 width = size.width();
    qint64 height = size.height();
    // Height first, then the width that results is checked again. With both limits 1920, 4000 x
    // 3000 becomes 2560 x 1920 and then 1920 x 1440. Each product is taken before its division, in
    // 64 bits, so it neither loses the ratio nor overflows.
    if (heightLimited) {
        width = width * limits.maxHeight / height;
        height = limits.maxHeight;
    }
    if (limits.maxWidth >= 1 && width > limits.maxWidth) {
        height = height * limits.maxWidth / width;
        width = limits.maxWidth;
    }
    // A very thin picture keeps at least one pixel across.
    return QSize(static_cast<int>(std::max<qint64>(width, 1)), static_cast<int>(std::max<qint64>(height, 1)));
}

QImage ReducePictureForStorage(const QImage& picture, bool mayReduce, bool isXRay, const PictureLimits& limits)
{
    const QSize size = GetStoredPictureSize(picture.size(), mayReduce, isXRay, limits);
    if (size == picture.size())
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace Zelk::Images
