#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

#include <string>

class QImage;

namespace Zelk::Images {

// The largest picture the program decodes: a header may declare any size, and the decoder would
// ask for the memory before reading a pixel.
constexpr int kMaxPictureSide = 30000;
constexpr qint64 kMaxPicturePixels = 256LL * 1000 * 1000;

// The size to decode a picture at, from the size its header declares; an invalid size keeps it.
using DecodedSize = std::function<QSize(const QSize& declared)>;

// Decodes the bytes (format from the content) once their declared size is known and within the
// limits. False, with a log line naming what and why, otherwise; picture is left alone then. With a
// size rule the decoder reduces as it reads (JPEG in its transform), so a thumbnail never needs the
// whole picture in memory.
bool DecodePicture(const QByteArray& bytes, QImage& picture, const char* what, const DecodedSize& sizeRule = {});
// The same for a file.
bool DecodePictureFile(const QString& path, QImage& picture, const char* what, const DecodedSize& sizeRule = {});

// The size rules of the picture lists: 150 pixels high with the width in proportion (truncated), and
// fitted into a room keeping the aspect ratio, never larger than the picture.
QSize ThumbnailSize(const QSize& declared);
QSize FitInto(const QSize& declared, const QSize& room);

// Encodes into bytes: format "JPG", "PNG", ...; quality -1 is the encoder's default (75 for JPEG).
bool EncodePicture(const QImage& picture, const char* format, int quality, std::string& bytes);
// The writer's format for a file name's extension: "jpg" for the JPEG names, "png", "bmp", "tif";
// empty for any other.
QByteArray PictureFormatForPath(const QString& path);

} // namespace Zelk::Images
