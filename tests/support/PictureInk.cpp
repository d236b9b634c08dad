/*
 * Counts the pixels of a label's picture that differ from its top-left pixel, which is taken as
 * the background.
 */
#include "support/PictureInk.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>

namespace ZelkTest {

int PictureInk(const QWidget& widget, int contrast)
{
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QImage shown = label->grab().toImage();
        const QRgb background = shown.pixel(0, 0);
        const auto far = [contrast](int a, int b) { return std::abs(a - b) > contrast; };
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // One channel is enough: with contrast 60 and a background red of 240, 180 is not
                // ink but 179 is.
                if (far(qRed(p), qRed(background)) || far(qGreen(p), qGreen(background)) || far(qBlue(p), qBlue(background)))
                    ++ink;
            }
        // Returns after the first label with a picture, even with a count of 0.
        return ink;
    }
    return 0;
}

} // namespace ZelkTest
