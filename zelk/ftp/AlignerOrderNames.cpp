#include "zelk/ftp/AlignerOrderNames.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <initializer_list>

namespace Zelk::FTP {

int GetOrderStatus(const QString& modelFileName)
{
    static const char* const kWords[] = {"locked", "zelk", "test", "ok"};
    for (int i = 0; i < 4; ++i) {
        if (modelFileName.contains(QLatin1String(kWords[i])))
            return i;
    }
    return -1;
}

namespace {

// Replaces the words one after another, in the order given.
QString ReplaceWords(const QString& fileName, std::initializer_list<const char*> words, const char* replacement)
{
    QString name = fileName;
    for (const char* word : words)
        name.replace(QLatin1String(word), QLatin1String(replacement));
    return name;
}

} // namespace

QString GetBlockedName(const QString& fileName) { return ReplaceWords(fileName, {"locked", "test", "ok"}, "zelk"); }

QString GetUnblockedName(const QString& fileName)
{
    return ReplaceWords(fileName, {"zelk", "ok", "test"}, "locked");
}

QString GetAcceptedName(const QString& fileName)
{
    static const QRegularExpression kAcceptable(QStringLiteral("(locked|verified)"));
    QString name = fileName;
    name.replace(kAcceptable, QStringLiteral("final"));
    return name;
}

QString GetNameSuffix(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString FindNewestModelFile(const QVector<UrlInfo>& listing)
{
    QDateTime newest(QDate(1900, 1, 1), QTime(0, 0));
    QString name;
    for (const UrlInfo& entry : listing) {
        if (GetNameSuffix(entry.name()) != QLatin1String("vexa"))
            continue;
        if (entry.lastModified() > newest) {
            newest = entry.lastModified();
            name = entry.name();
        }
    }
    return name;
}

QString FindNewestEntry(const QVector<UrlInfo>& listing)
{
    QString name;
    QDateTime newest;
    bool found = false;
    for (const UrlInfo& entry : listing) {
        if (!found || entry.lastModified() > newest) {
            newest = entry.lastModified();
            name = entry.name();
            found = true;
        }
    }
    return name;
}

bool ListingHasName(const QVector<UrlInfo>& listing, const QString& name)
{
    for (const UrlInfo& entry : listing) {
        if (entry.name() == name)
            return true;
    }
    return false;
}

QString FindFirstFreeName(const QVector<UrlInfo>& listing, const QString& stem, const QString& extension)
{
    QString candidate = stem + extension;
    for (int n = 1; ListingHasName(listing, candidate); ++n)
        candidate = stem + QLatin1Char('_') + QString::number(n) + extension;
    return candidate;
}

bool IsDigitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

namespace {

// At a start element named parent: moves to the next start element and, when that is child
// followed by text, stores the text.
void ReadNested(QXmlStreamReader& reader, const QString& parent, const QString& child, QString* out)
{
    if (!reader.isStartElement() || reader.name() != parent)
        return;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            break;
    }
    if (!reader.isStartElement() || reader.name() != child)
        return;
    reader.readNext();
    if (reader.isCharacters() && out)
        *out = reader.text().toString();
}

} // namespace

void ReadOrderRecord(const QByteArray& xml, QString* fullName, QString* originalFileName)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        ReadNested(reader, QStringLiteral("patient"), QStringLiteral("fullname"), fullName);
        ReadNested(reader, QStringLiteral("original_file"), QStringLiteral("original_file_name"), originalFileName);
    }
}

QByteArray WriteOrderRecord(const QString& fullName, const QString& originalFileName, bool fullForm)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    if (fullForm) {
        writer.writeStartElement(QStringLiteral("alignerModelInfo"));
        writer.writeStartElement(QStringLiteral("patient"));
        writer.writeTextElement(QStringLiteral("fullname"), fullName);
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("original_file"));
        writer.writeTextElement(QStringLiteral("original_file_name"), originalFileName);
        writer.writeEndElement();
        writer.writeEndElement();
    } else {
        writer.writeStartElement(QStringLiteral("patient"));
        writer.writeTextElement(QStringLiteral("fullname"), fullName);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return out;
}

} // namespace Zelk::FTP
