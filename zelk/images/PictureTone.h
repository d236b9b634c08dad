#pragma once

class QImage;

namespace Zelk::Images {

// The three tone controls of the program: brightness in percent of full scale (neutral 0),
// contrast and gamma in percent (neutral 100). Each maps the red, green and blue of every pixel
// (of every colour-table entry for indexed pictures) through a table of 256 values.
namespace PictureTone {

enum ToneType { Brightness = 0, Contrast = 1, Gamma = 2 };

int MapTone(int value, int control, int type);
QImage ApplyToneTable(const QImage& source, int control, int type);
QImage ApplyBrightness(const QImage& source, int brightness);
QImage ApplyContrast(const QImage& source, int contrast);
QImage ApplyGamma(const QImage& source, int gamma);
// Brightness, contrast and gamma in this order, neutral steps skipped.
QImage Adjust(const QImage& source, int brightness, int contrast, int gamma);

} // namespace PictureTone

} // namespace Zelk::Images
