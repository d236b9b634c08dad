/*
 * Runs one fuzz input through RecentFiles::Add: the bytes become a list file, a study is added,
 * and the file is read back to judge the result. A refusal is judged by comparing bytes, a success
 * by parsing the list and looking for the study's address.
 */
#include "RecentFilesFuzzTarget.h"

#include "tests/support/FuzzFiles.h"
#include "zelk/utils/RecentFiles.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

namespace ZelkTest {

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As the desktop's own reader takes a list: strictly, namespaces and all.
bool ReadsStrictly(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    // atEnd also turns true at an error, so broken input ends the loop.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

bool FuzzRecentFiles(const std::uint8_t* data, std::size_t size)
{
    const QByteArray given = FuzzBytes(data, size);
    const QString list = WriteFuzzFile(QStringLiteral("recently-used.xbel"), given);
    const QString study = FuzzScratchFolder() + QStringLiteral("/case.vexa");
    // A fixed time keeps the result dependent on the input bytes alone.
    const QDateTime when = QDateTime::fromString(QStringLiteral("2027-01-02T10:00:00Z"), Qt::ISODate);
    if (!Zelk::Utils::RecentFiles::Add(study, { QStringLiteral("Vexa Plan"), QStringLiteral("vexaplan %f") }, list, when))
        return Read(list) == given;
    const QByteArray written = Read(list);
    QDomDocument document;
    // The strict check is needed besides QDom, which accepts undeclared prefixes. The true turns
    // on namespace processing, without which localName would be empty.
    if (!ReadsStrictly(written) || !document.setContent(written, true) || document.documentElement().localName() != QLatin1String("xbel"))
        return false;
    const QString href = QUrl::fromLocalFile(study).toString(QUrl::FullyEncoded);
    for (QDomElement e = document.documentElement().firstChildElement(QStringLiteral("bookmark")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("bookmark")))
        if (e.attribute(QStringLiteral("href")) == href)
            return true;
    return false;
}

} // namespace ZelkTest
