/*
 * Keeps a picture's model and description in a small XML file beside it, as attributes of one
 * ImageInfo element. Compose and Parse define the format on bytes alone and must stay matched,
 * while Write and Read add the file handling. Parse and Read clear their outputs first, so after a
 * false return both are empty.
 */
#include "zelk/images/PictureSideFile.h"

#include "zelk/utils/Log.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Zelk::Images {

QString PictureSideFile::PathFor(const QString& picturePath)
{
    // A dot counts only after the last slash: "/a/scan.jpg" gives "/a/scan.xml", but "/a.b/scan"
    // has no extension and gives "/a.b/scan.xml".
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? picturePath.left(dot) : picturePath) + QStringLiteral(".xml");
}

QByteArray PictureSideFile::Compose(const QString& model, const QString& description)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE ImageInfo>"));
    // The attributes belong to this element only while nothing else is written in between. The
    // writer escapes quotes and ampersands in the values.
    xml.writeEmptyElement(QStringLiteral("ImageInfo"));
    xml.writeAttribute(QStringLiteral("Model"), model);
    xml.writeAttribute(QStringLiteral("Description"), description);
    xml.writeEndDocument();
    // The writer's own declaration uses single quotes; readers of the older files expect this line.
    const int end = bytes.indexOf('\n');
    // Everything before the first line break is replaced; mid(end) keeps the break itself, so the
    // new declaration still ends its line.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        + (end < 0 ? QByteArray("\n") : bytes.mid(end));
}

bool PictureSideFile::Write(const QString& sidePath, const QString& model, const QString& description)
{
    const QByteArray bytes = Compose(model, description);
    QSaveFile file(sidePath);
    // The order matters: commit runs only after a full write, so a failure leaves an existing side
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("Picture side file %s cannot be written: %s", qPrintable(sidePath),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool PictureSideFile::Parse(const QByteArray& bytes, QString& model, QString& description)
{
    model.clear();
    description.clear();
    QXmlStreamReader xml(bytes);
    QString foundModel;
    QString foundDescription;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only the root element is examined, but the loop reads on so that an error further down
        // is still found. A missing attribute reads as an empty text and is no failure.
        if (xml.isStartElement() && !rootSeen) {
            rootSeen = true;
            if (xml.name() != QLatin1String("ImageInfo"))
                return false;
            const QXmlStreamAttributes attributes = xml.attributes();
            foundModel = attributes.value(QLatin1String("Model")).toString();
            foundDescription = attributes.value(QLatin1String("Description")).toString();
        }
    }
    // Values count only from a document that is well-formed to its end.
    if (xml.hasError() || !rootSeen)
        return false;
    model = foundModel;
    description = foundDescription;
    return true;
}

bool PictureSideFile::Read(const QString& sidePath, QString& model, QString& description)
{
    model.clear();
    description.clear();
    QFile file(sidePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Checked before reading, so an oversized file never gets loaded.
    if (file.size() > kMaxBytes) {
        Utils::Log("Picture side file %s is too large and is passed over", qPrintable(sidePath));
        return false;
    }
    // Read one byte past the limit: a file that grew since size() still stays bounded.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        return false;
    return Parse(bytes, model, description);
}

} // namespace Zelk::Images
