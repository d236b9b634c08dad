#include "zelk/utils/RecentFiles.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

namespace Zelk::Utils {

namespace {

const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");

// The first child element of parent with this namespace and name, made when there is none.
QDomElement Child(QDomDocument& document, QDomElement parent, const QString& ns, const QString& name, const QString& prefix)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == name && e.namespaceURI() == ns)
            return e;
    QDomElement made = ns.isEmpty() ? document.createElement(name) : document.createElementNS(ns, prefix + name);
    parent.appendChild(made);
    return made;
}

// Whether a strict reader (GLib's, which the desktop's file choosers use) takes the text; QDom takes
// some lists such a reader refuses (a prefix never declared) and writes some back that no reader
// takes, so both the list read and the list to write are held to it.
bool ReadsStrictly(const QByteArray& text, QString& reason)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return true;
    reason = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return false;
}

} // namespace

QString RecentFiles::ListPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

bool RecentFiles::Add(const QString& file, const Program& program, const QString& listPath, const QDateTime& when)
{
    // Whatever else the list holds (other programs' entries and what they keep with them) is kept.
    QDomDocument document;
    QFile list(listPath);
    if (list.exists()) {
        QString error;
        int line = 0;
        if (!list.open(QIODevice::ReadOnly)) {
            Log("RecentFiles: %s could not be read: %s", qPrintable(listPath), qPrintable(list.errorString()));
            return false;
        }
        const QByteArray text = list.readAll();
        list.close();
        if (!ReadsStrictly(text, error) || !document.setContent(text, true, &error, &line)) {
            Log("RecentFiles: %s is left as it is: %s", qPrintable(listPath),
                qPrintable(line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(error) : error));
            return false;
        }
        if (document.documentElement().localName() != QLatin1String("xbel")) {
            Log("RecentFiles: %s is left as it is: not a bookmark file", qPrintable(listPath));
            return false;
        }
    } else {
        document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
            QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = document.createElement(QStringLiteral("xbel"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        root.setAttribute(QStringLiteral("xmlns:bookmark"), kBookmarkNs);
        root.setAttribute(QStringLiteral("xmlns:mime"), kMimeNs);
        document.appendChild(root);
    }
    QDomElement root = document.documentElement();
    const QString href = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const QString now = when.toUTC().toString(Qt::ISODateWithMs);

    QDomElement bookmark;
    for (QDomElement e = root.firstChildElement(QStringLiteral("bookmark")); !e.isNull() && bookmark.isNull();
         e = e.nextSiblingElement(QStringLiteral("bookmark")))
        if (e.attribute(QStringLiteral("href")) == href)
            bookmark = e;
    if (bookmark.isNull()) {
        bookmark = document.createElement(QStringLiteral("bookmark"));
        bookmark.setAttribute(QStringLiteral("href"), href);
        bookmark.setAttribute(QStringLiteral("added"), now);
    }
    // The newest last, as the desktop's own writers keep them.
    root.appendChild(bookmark);
    bookmark.setAttribute(QStringLiteral("modified"), now);
    bookmark.setAttribute(QStringLiteral("visited"), now);

    QDomElement info = Child(document, bookmark, QString(), QStringLiteral("info"), QString());
    QDomElement metadata;
    for (QDomElement e = info.firstChildElement(QStringLiteral("metadata")); !e.isNull() && metadata.isNull();
         e = e.nextSiblingElement(QStringLiteral("metadata")))
        if (e.attribute(QStringLiteral("owner")) == kOwner)
            metadata = e;
    if (metadata.isNull()) {
        metadata = document.createElement(QStringLiteral("metadata"));
        metadata.setAttribute(QStringLiteral("owner"), kOwner);
        info.appendChild(metadata);
    }
    // The type as the desktop's database gives it, which the file chooser's filters go by.
    Child(document, metadata, kMimeNs, QStringLiteral("mime-type"), QStringLiteral("mime:"))
        .setAttribute(QStringLiteral("type"), QMimeDatabase().mimeTypeForFile(file).name());
    QDomElement applications = Child(document, metadata, kBookmarkNs, QStringLiteral("applications"), QStringLiteral("bookmark:"));
    QDomElement application;
    for (QDomElement e = applications.firstChildElement(); !e.isNull() && application.isNull(); e = e.nextSiblingElement())
        if (e.localName() == QLatin1String("application") && e.attribute(QStringLiteral("name")) == program.name)
            application = e;
    if (application.isNull()) {
        application = document.createElementNS(kBookmarkNs, QStringLiteral("bookmark:application"));
        application.setAttribute(QStringLiteral("name"), program.name);
        applications.appendChild(application);
    }
    // The desktop quotes the command line as one word, the way it runs it back.
    application.setAttribute(QStringLiteral("exec"), QLatin1Char('\'') + program.exec + QLatin1Char('\''));
    application.setAttribute(QStringLiteral("modified"), now);
    application.setAttribute(QStringLiteral("count"), application.attribute(QStringLiteral("count")).toInt() + 1);

    QDir().mkpath(QFileInfo(listPath).absolutePath());
    // Written whole beside the list and put in its place, as the desktop's own writers do: a reader
    // never sees half a list, and a failed write leaves the old one.
    const QByteArray written = document.toByteArray(2);
    QString unreadable;
    if (!ReadsStrictly(written, unreadable)) {
        Log("RecentFiles: %s is left as it is: what it holds would not be written back readable (%s)",
            qPrintable(listPath), qPrintable(unreadable));
        return false;
    }
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(written) < 0 || !out.commit()) {
        Log("RecentFiles: %s could not be written: %s", qPrintable(listPath), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace Zelk::Utils
