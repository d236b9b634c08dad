#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace ZelkTest {

// Runs ImageMagick's convert with the arguments followed by the target file, written in the format
// ("PNG8", ...) when one is given, else by its extension; empty when it wrote the file, else what
// went wrong.
QString MakePictureFile(const QStringList& arguments, const QString& target, const QString& format = QString());

// What ImageMagick's identify reads of a picture file: its size and its format ("JPEG", "PNG", ...);
// an invalid size when it cannot read the file.
struct PictureIdentity {
    QSize size;
    QString format;
};
PictureIdentity IdentifyPicture(const QString& path);

} // namespace ZelkTest
