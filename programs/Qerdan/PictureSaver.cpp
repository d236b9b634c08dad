/*
 * Writes a picture to disk in the format its file extension names, or encodes it as JPEG bytes in
 * memory. The file path finds the extension first, then picks the Qt writer, and replaces the
 * target only once the whole picture is written. Failures come back as false with a text, which
 * the disk path sets only when the caller passed a place for it.
 */
#include "programs/Qerdan/PictureSaver.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace Qerdan {

QString PictureSaver::GetExtension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString after = fileName.mid(dot + 1);
    // A separator after the dot means the dot belongs to a folder: "a.b/pic" leaves "b/pic" here,
    // so the name has no extension.
    if (after.contains(QLatin1Char('\\')) || after.contains(QLatin1Char('/')))
        return QString();
    return after;
}

bool PictureSaver::PictureBoxToFile(const QImage& picture, const QString& fileName, int quality, QString* error)
{
    const QString extension = GetExtension(fileName);
    const QByteArray format = extension.toLower().toLatin1();
    if (extension.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        if (error)
            *error = QStringLiteral("%1: no picture writer for this extension").arg(fileName);
        return false;
    }
    // QSaveFile writes to a temporary file until commit(), so a failure before that leaves an
    // existing target as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    if (extension.startsWith(QLatin1Char('J'), Qt::CaseInsensitive))
        writer.setQuality(quality);
    if (picture.isNull() || !writer.write(picture)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, picture.isNull() ? QStringLiteral("no picture") : writer.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool PictureSaver::EncodeJpeg(const QImage& picture, int quality, QByteArray& bytes, QString& error)
{
    // Emptied first, so a failure does not leave the bytes of an earlier picture with the caller.
    bytes.clear();
    if (picture.isNull()) {
        error = QStringLiteral("the project has no picture");
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        error = QStringLiteral("the picture cannot be encoded as JPEG: %1").arg(writer.errorString());
        bytes.clear();
        return false;
    }
    return true;
}

QString PictureSaver::GdiErrorString(int code)
{
    static const char* const texts[] = { "Generic Error", "Invalid Parameter", "Out Of Memory", "Object Busy",
        "Insufficient Buffer", "Not Implemented", "Win32 Error", "Wrong State", "Aborted", "File Not Found",
        "Value Overflow", "Access Denied", "Unknown Image Format", "FontFamily Not Found", "FontStyle Not Found",
        "Not TrueType Font", "Unsupported Gdiplus Version", "Gdiplus Not Initialized", "Property Not Found",
        "Property Not Supported" };
    // Codes start at 1 and the table at 0: code 1 gives "Generic Error", code 20 "Property Not
    // Supported", and 0 or 21 the unknown text.
    if (code < 1 || code > 20)
        return QStringLiteral("Unknown GDI+ Error");
    return QString::fromLatin1(texts[code - 1]);
}

} // namespace Qerdan
