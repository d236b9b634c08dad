#include "zelk/images/PictureTone.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zelk::Images::PictureTone {

namespace {

int Clamp(int value)
{
    return std::clamp(value, 0, 255);
}

} // namespace

int MapTone(int value, int control, int type)
{
    switch (type) {
    case Brightness:
        return Clamp(value + control * 255 / 100);
    case Contrast:
        return Clamp((value - 127) * control / 100 + 127);
    default: {
        // A gamma of 0 gives an infinite exponent: everything below full scale goes black.
        const double exponent = control > 0 ? 100.0 / control : HUGE_VAL;
        return Clamp(static_cast<int>(255.0 * std::pow(value / 255.0, exponent)));
    }
    }
}

QImage ApplyToneTable(const QImage& source, int control, int type)
{
    QImage copy = source.copy();
    std::array<int, 256> table {};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = MapTone(v, control, type);
    if (copy.colorCount() > 0) {
        QVector<QRgb> colours = copy.colorTable();
        for (QRgb& c : colours)
            c = qRgba(table[std::size_t(qRed(c))], table[std::size_t(qGreen(c))],
                table[std::size_t(qBlue(c))], qAlpha(c));
        copy.setColorTable(colours);
        return copy;
    }
    if (copy.format() != QImage::Format_ARGB32)
        copy = copy.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb c = line[x];
            // Alpha stays: the stored forms have none and a preview must not turn transparent.
            line[x] = qRgba(table[std::size_t(qRed(c))], table[std::size_t(qGreen(c))],
                table[std::size_t(qBlue(c))], qAlpha(c));
        }
    }
    return copy;
}

QImage ApplyBrightness(const QImage& source, int brightness)
{
    return brightness == 0 ? source.copy() : ApplyToneTable(source, brightness, Brightness);
}

QImage ApplyContrast(const QImage& source, int contrast)
{
    return contrast == 100 ? source.copy() : ApplyToneTable(source, contrast, Contrast);
}

QImage ApplyGamma(const QImage& source, int gamma)
{
    return gamma == 100 ? source.copy() : ApplyToneTable(source, gamma, Gamma);
}

QImage Adjust(const QImage& source, int brightness, int contrast, int gamma)
{
    return ApplyGamma(ApplyContrast(ApplyBrightness(source, brightness), contrast), gamma);
}

} // namespace Zelk::Images::PictureTone
