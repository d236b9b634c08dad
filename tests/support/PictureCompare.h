#pragma once

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace ZelkTest {

// Peak signal-to-noise ratio of b against a over the red, green and blue channels, in dB; infinity
// for equal pictures, 0 for pictures of different sizes.
inline double Psnr(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const double dr = qRed(p[column]) - qRed(q[column]);
            const double dg = qGreen(p[column]) - qGreen(q[column]);
            const double db = qBlue(p[column]) - qBlue(q[column]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    if (sum == 0.0)
        return std::numeric_limits<double>::infinity();
    const double mse = sum / (3.0 * x.width() * x.height());
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

// Share of the middle half of a window's picture that a frame changed to something other than the
// background: where a fitted model lies, a frame that drew it somewhere unseen changes nothing
// there, and neither does one that left the picture of a window just closed over it.
inline double DrawnShareOfMiddle(const QImage& before, const QImage& after, QRgb background)
{
    if (after.isNull() || before.size() != after.size())
        return 0.0;
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
            && std::abs(qBlue(a) - qBlue(b)) <= 2;
    };
    long drawn = 0, all = 0;
    for (int y = after.height() / 4; y < 3 * after.height() / 4; ++y)
        for (int x = after.width() / 4; x < 3 * after.width() / 4; ++x, ++all)
            if (!near(after.pixel(x, y), background) && !near(after.pixel(x, y), before.pixel(x, y)))
                ++drawn;
    return all > 0 ? double(drawn) / double(all) : 0.0;
}

} // namespace ZelkTest
