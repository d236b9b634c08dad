#pragma once

#include <QString>

class QImage;
class QPoint;
class QRect;

namespace Older {

// The picture edits the older programs' image canvases share beside the quarter turns and mirrors of
// PictureTransform: crops, pasted regions, rescaling and the side marker.
class ImageEdit {
public:
    // The largest side the canvases take; the arch-diagram program refuses a larger picture.
    static constexpr int kLargestSide = 5000;

    // True when the larger of the picture's sides is above the limit.
    static bool TooLarge(const QImage& picture, int limit = kLargestSide);
    // The part of the picture inside the rectangle (clipped to the picture); null when none is left.
    static QImage Crop(const QImage& picture, const QRect& rectangle);
    // Paints the region into the picture with its top left corner at the point; what lies outside the
    // picture is dropped.
    static void PasteRegion(QImage& picture, const QImage& region, const QPoint& at);
    // The picture resampled smoothly to factor times its sides, rounded to whole pixels, at least one.
    static QImage Scaled(const QImage& picture, double factor);
    // The side letter in red Arial 24, its top left corner 50 pixels from the right edge and 10 from
    // the top.
    static void StampSideMark(QImage& picture, const QString& letter);
};

} // namespace Older
