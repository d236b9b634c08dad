#pragma once

#include <QColor>
#include <QImage>

#include <cmath>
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

} // namespace ZelkTest
