/*
 * Turns encoded picture bytes into a QImage and back, refusing empty, cut-off or oversized input
 * before memory for its pixels is taken. Both decoding entries meet in DecodePicture, which checks
 * that a JPEG is complete and hands a reader to ReadWithinLimits for the size checks, the optional
 * scaling and the read. A decoding failure is logged and leaves the caller's picture alone, while
 * EncodePicture only returns false and leaves the logging to its caller.
 */
#include "zelk/images/PictureDecoding.h"

#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <new>

namespace Zelk::Images {

namespace {

// A JPEG stream ends with its end-of-image marker after the first scan; the decoder itself fills a
// cut-off picture with grey and reports success. The marker segments before the scan are walked by
// their lengths, so a thumbnail inside them cannot pass for the end.
bool IsCompleteJpeg(const QByteArray& bytes)
{
    const auto at = [&bytes](int i) { return static_cast<unsigned char>(bytes[i]); };
    // Starts after the two bytes that IsJpeg has already matched; call this only on bytes that
    // passed it.
    int i = 2;
    while (i + 4 <= bytes.size()) {
        if (at(i) != 0xFF)
            return false;
        const unsigned char marker = at(i + 1);
        // Extra 0xFF bytes may pad the space before a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // The length is big-endian and counts its own two bytes, so less than 2 is malformed.
        // Bytes FF E0 00 10 at i = 2 give length 16, and the next marker is expected at 2 + 2 + 16
        // = 20.
        const int length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2)
            return false;
        if (marker == 0xDA) {
            // Inside the scans a 0xFF data byte is followed by 0 or a restart marker, never 0xD9.
            for (int j = i + 2 + length; j + 1 < bytes.size(); ++j)
                if (at(j) == 0xFF && at(j + 1) == 0xD9)
                    return true;
            return false;
        }
        i += 2 + length;
    }
    return false;
}

bool IsJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8;
}

bool ReadWithinLimits(QImageReader& reader, QImage& picture, const char* what, const DecodedSize& sizeRule)
{
    // This comes from the header, before any pixel is decoded. A format whose reader cannot tell
    // the size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        Utils::Log("%s: no picture size can be read (%s)", what, qPrintable(reader.errorString()));
        return false;
    }
    // Both limits are needed: 20000 x 20000 passes the side check but has 400 million pixels and
    // is refused, while 16000 x 16000 is exactly 256 million and passes. The declared size counts,
    // so a small wanted size does not let a huge picture through.
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
        || qint64(size.width()) * size.height() > kMaxPicturePixels) {
        Utils::Log("%s: the picture of %d x %d pixels is larger than the program decodes", what, size.width(),
            size.height());
        return false;
    }
    if (sizeRule) {
        const QSize wanted = sizeRule(size);
        if (wanted.isValid() && !wanted.isEmpty() && wanted != size)
            reader.setScaledSize(wanted);
    }
    // Read into a local picture, so a read that fails halfway cannot disturb the caller's.
    QImage decoded;
    try {
        if (!reader.read(&decoded) || decoded.isNull()) {
            Utils::Log("%s: the picture does not decode (%s)", what, qPrintable(reader.errorString()));
            return false;
        }
    } catch (const std::bad_alloc&) {
        Utils::Log("%s: no memory to decode the picture", what);
        return false;
    }
    picture = std::move(decoded);
    return true;
}

} // namespace

QSize ThumbnailSize(const QSize& declared)
{
    if (declared.height() < 1)
        return QSize();
    // The width is truncated but stays at least 1: 401 x 200 gives 300 x 150, and 1 x 400 gives 1
    // x 150 instead of an empty size.
    return QSize(std::max(1, static_cast<int>(150.0 / declared.height() * declared.width())), 150);
}

QSize FitInto(const QSize& declared, const QSize& room)
{
    if (declared.isEmpty() || room.isEmpty())
        return QSize();
    // Bounding the room by the picture prevents enlarging. In a room of 800 x 800, 4000 x 3000
    // becomes 800 x 600 and 400 x 300 stays.
    return declared.scaled(room.boundedTo(declared), Qt::KeepAspectRatio);
}

bool DecodePicture(const QByteArray& bytes, QImage& picture, const char* what, const DecodedSize& sizeRule)
{
    if (bytes.isEmpty()) {
        Utils::Log("%s: no picture bytes", what);
        return false;
    }
    if (IsJpeg(bytes) && !IsCompleteJpeg(bytes)) {
        Utils::Log("%s: the JPEG stream is cut off", what);
        return false;
    }
    // QBuffer wants a non-const array; the copy shares the bytes, so it costs little. It is
    // declared before the buffer and reader because both use it until they are destroyed.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadWithinLimits(reader, picture, what, sizeRule);
}

bool DecodePictureFile(const QString& path, QImage& picture, const char* what, const DecodedSize& sizeRule)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("%s: %s cannot be opened", what, qPrintable(path));
        return false;
    }
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        Utils::Log("%s: no memory to read %s", what, qPrintable(path));
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        Utils::Log("%s: %s cannot be read", what, qPrintable(path));
        return false;
    }
    // The content decides the format, not the name: a ".png" may hold JPEG bytes.
    return DecodePicture(bytes, picture, what, sizeRule);
}

bool EncodePicture(const QImage& picture, const char* format, int quality, std::string& bytes)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // bytes is assigned only after a complete encoding, so a null picture or an unknown format
    // leaves it unchanged.
    if (picture.isNull() || !writer.write(picture))
        return false;
    try {
        bytes.assign(encoded.constData(), std::size_t(encoded.size()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

QByteArray PictureFormatForPath(const QString& path)
{
    // Only the part after the last dot counts, in lower case: "a.b.TIFF" gives "tif".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg" || suffix == "jpe" || suffix == "jfif")
        return "jpg";
    if (suffix == "png" || suffix == "bmp")
        return suffix.toLatin1();
    if (suffix == "tif" || suffix == "tiff")
        return "tif";
    return QByteArray();
}

} // namespace Zelk::Images
