#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <string>

class QImage;

namespace Zelk::Images {

// The largest picture the program decodes: a header may declare any size, and the decoder would
// ask for the memory before reading a pixel.
constexpr int kMaxPictureSide = 30000;
constexpr qint64 kMaxPicturePixels = 256LL * 1000 * 1000;

// Decodes the bytes (format from the content) once their declared size is known and within the
// limits. False, with a log line naming what and why, otherwise; picture is left alone then.
bool DecodePicture(const QByteArray& bytes, QImage& picture, const char* what);
// The same for a file.
bool DecodePictureFile(const QString& path, QImage& picture, const char* what);

// Encodes into bytes: format "JPG", "PNG", ...; quality -1 is the encoder's default (75 for JPEG).
bool EncodePicture(const QImage& picture, const char* format, int quality, std::string& bytes);
// The writer's format for a file name's extension: "jpg" for the JPEG names, "png", "bmp", "tif";
// empty for any other.
QByteArray PictureFormatForPath(const QString& path);

} // namespace Zelk::Images
