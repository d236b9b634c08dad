#pragma once

#include <QByteArray>
#include <QString>

namespace Zelk::Images {

// The small XML file beside a picture file outside the study: the file name of the study the picture
// was taken from and its description, as two attributes of one empty "ImageInfo" element after a
// document type line. Side files come from any folder, so reading trusts nothing in them.
class PictureSideFile {
public:
    // Files above this size are taken to hold no values; real ones are a few hundred bytes.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // The picture's path cut before the last dot of its file name, plus ".xml".
    static QString PathFor(const QString& picturePath);
    // The whole file: declaration, document type and the element, UTF-8.
    static QByteArray Compose(const QString& model, const QString& description);
    // Replaces the file only once the new one is whole; false (and a log line) when it cannot.
    static bool Write(const QString& sidePath, const QString& model, const QString& description);
    // The root element's two attributes; false, both empty, for anything but a well-formed document
    // whose root is "ImageInfo". A missing attribute is empty. Entities are not fetched.
    static bool Parse(const QByteArray& bytes, QString& model, QString& description);
    // Parse of the file; a missing, unreadable or oversized file gives empty values.
    static bool Read(const QString& sidePath, QString& model, QString& description);
};

} // namespace Zelk::Images
