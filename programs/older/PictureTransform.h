#pragma once

class QImage;

namespace Older {

// The older programs' picture transforms, in memory with smooth resampling.
class PictureTransform {
public:
    // Draws the source into the target, centred on the target and turned by angle (radians, towards
    // positive y) about the target's centre; half the offsets move its upper-left corner, the full
    // offsets the other two. The target is drawn over, not cleared.
    static void RotateImage(const QImage& source, QImage& target, double angle, double offsetX, double offsetY);
    // The same, turned about the point (centreX, centreY) of the target.
    static void RotateImage2(const QImage& source, QImage& target, double angle, double centreX, double centreY);

    // Exact quarter turns and mirrors of the image canvases: every pixel moved, none resampled.
    // Clockwise as seen on the screen (towards positive y).
    static QImage QuarterTurn(const QImage& source, bool clockwise);
    // Left to right when horizontal, else top to bottom.
    static QImage Mirror(const QImage& source, bool horizontal);
};

} // namespace Older
