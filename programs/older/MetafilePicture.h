#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Older {

// Windows metafile pictures (WMF, with or without the placeable header) read through libwmf: its SVG
// device draws the metafile, which is painted at the metafile's own size (96 dots per inch) on white.
// Enhanced metafiles (EMF) are a format libwmf does not play.
class MetafilePicture {
public:
    // The bytes start as a metafile does.
    static bool IsMetafile(const QByteArray& head);
    // A null picture, with the reason in error, when libwmf cannot play the bytes.
    static QImage Read(const QByteArray& bytes, QString& error);

    // A picture file the older programs load: metafiles through libwmf, the other formats through Qt's
    // readers, chosen by the content. A null picture, with the reason in error, when it does not read.
    static QImage Load(const QString& path, QString& error);
};

} // namespace Older
