/*
 * Derives an order's status and its renamed forms from marker words in file names, picks entries
 * out of directory listings, and converts the order's XML record both ways. FindStatusMarker is
 * the common base: GetOrderStatus uses the index it returns and the renaming functions the
 * position it reports, so both act on the same marker. The record reader expects the nesting that
 * the record writer produces. The functions keep no state between calls besides the constant
 * marker list.
 */
#include "zelk/ftp/AlignerOrderNames.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <initializer_list>

namespace Zelk::FTP {

int FindStatusMarker(const QString& name, const QStringList& precedence, int* position)
{
    // Precedence beats position in the name: "scan_ok_test.vexa" gives 2, because "test" is tried
    // before "ok" although "ok" comes first.
    for (int i = 0; i < precedence.size(); ++i) {
        const int at = name.lastIndexOf(precedence.at(i));
        if (at >= 0) {
            // Written only on a match, so a caller must check the returned index before using the
            // position.
            if (position)
                *position = at;
            return i;
        }
    }
    return -1;
}

const QStringList& OrderStatusMarkers()
{
    // The index in this list is the status number, so a changed order would alter both the
    // statuses and which marker a renaming replaces.
    static const QStringList kMarkers = {QStringLiteral("locked"), QStringLiteral("zelk"), QStringLiteral("test"),
                                         QStringLiteral("ok")};
    return kMarkers;
}

int GetOrderStatus(const QString& modelFileName) { return FindStatusMarker(modelFileName, OrderStatusMarkers()); }

namespace {

// Replaces the marker that gives the name its status, at its last occurrence, when it is one of from;
// any other name stays as it is.
QString ReplaceStatusMarker(const QString& fileName, std::initializer_list<const char*> from, const char* replacement)
{
    int at = -1;
    const int found = FindStatusMarker(fileName, OrderStatusMarkers(), &at);
    if (found < 0)
        return fileName;
    const QString& marker = OrderStatusMarkers().at(found);
    // Only membership in from counts, not its order. For "locked_test.vexa" the marker is "locked"
    // at 0, so blocking gives "zelk_test.vexa" and leaves "test" alone.
    for (const char* word : from) {
        if (marker == QLatin1String(word)) {
            QString name = fileName;
            return name.replace(at, marker.size(), QLatin1String(replacement));
        }
    }
    return fileName;
}

} // namespace

QString GetBlockedName(const QString& fileName)
{
    // "zelk" is not among the words to replace, so a name that is already blocked comes back
    // unchanged.
    return ReplaceStatusMarker(fileName, {"locked", "test", "ok"}, "zelk");
}

QString GetUnblockedName(const QString& fileName)
{
    return ReplaceStatusMarker(fileName, {"zelk", "ok", "test"}, "locked");
}

QString GetAcceptedName(const QString& fileName)
{
    // An unchanged name means that "locked" did not give the status, and only then is "verified"
    // tried. "final" is no status marker, so "scan_locked.vexa" becomes "scan_final.vexa", whose
    // status is -1.
    const QString accepted = ReplaceStatusMarker(fileName, {"locked"}, "final");
    if (accepted != fileName)
        return accepted;
    // "verified" is no status of its own but is accepted too.
    const int at = fileName.lastIndexOf(QLatin1String("verified"));
    if (at < 0)
        return fileName;
    QString name = fileName;
    // 8 is the length of "verified"; the two must change together.
    return name.replace(at, 8, QStringLiteral("final"));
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
        // Only the text after the last dot counts, so "scan.vexa.download" is passed over.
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
    // Lets the first entry in without comparing it to newest, which holds no valid time yet.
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
    // Ends because the listing is finite: with "a.vexa" and "a_1.vexa" present, the result is
    // "a_2.vexa".
    for (int n = 1; ListingHasName(listing, candidate); ++n)
        candidate = stem + QLatin1Char('_') + QString::number(n) + extension;
    return candidate;
}

bool IsDigitsOnly(const QString& text)
{
    // The loop below would accept an empty text, since it finds no wrong character in it.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // A plain range test, because QChar::isDigit would also accept the decimal digits of other
        // scripts.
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
    // Skips the whitespace that indenting puts between parent and child. The first start element
    // reached decides, so child has to come directly after parent to be found.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            break;
    }
    if (!reader.isStartElement() || reader.name() != child)
        return;
    reader.readNext();
    // An empty element has no text token here, so its output keeps the old value.
    if (reader.isCharacters() && out)
        *out = reader.text().toString();
}

} // namespace

void ReadOrderRecord(const QByteArray& xml, QString* fullName, QString* originalFileName)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        // Both calls share one reader: if the first stops on an "original_file" element, the
        // second still sees it before the loop moves on.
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
    // ReadOrderRecord matches "patient" at any depth, so it reads both forms; the short one
    // carries no file name, and that output then stays unchanged.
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
