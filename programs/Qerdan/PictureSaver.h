#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace Qerdan {

// Saves pictures through Qt's image writers, chosen by the file's extension; a "J" extension (the
// JPEG family) takes the quality. The project keeps its picture as the bytes of a JPEG file.
class PictureSaver {
public:
    static constexpr int kProjectQuality = 90;

    // True when the file was written; false (nothing written) for a name without an extension or one
    // no writer knows, and for a failed write, with the reason in error.
    static bool PictureBoxToFile(const QImage& picture, const QString& fileName, int quality, QString* error = nullptr);
    // JPEG in memory; false with the writer's reason.
    static bool EncodeJpeg(const QImage& picture, int quality, QByteArray& bytes, QString& error);
    // The text after the last "." of the name, empty when there is none or a folder separator follows it.
    static QString GetExtension(const QString& fileName);
    // The old status texts the reports still quote.
    static QString GdiErrorString(int code);
};

} // namespace Qerdan
