/*
 * Reads and edits settings files line by line: SplitLines cuts the raw bytes, SectionOf and KeyOf
 * tell what a line is, and the reading and writing methods build on these. Text is decoded only to
 * be compared or returned, so a write changes the lines of its own keys and puts the others back
 * byte for byte, comments included. Names are compared without regard to case. Nothing is cached:
 * each call reads the file anew, and Write replaces it whole through QSaveFile.
 */
#include "programs/older/IniFile.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace Older {

namespace {

using Zelk::Utils::StringUtils;

QString Decode(const QByteArray& bytes)
{
    return QString::fromStdWString(StringUtils::LocalToWString(bytes.toStdString()));
}

QByteArray Encode(const QString& text)
{
    return QByteArray::fromStdString(StringUtils::WStringToLocal(text.toStdWString()));
}

// One line of the file: its bytes without the line end, and the line end as it was.
struct Line {
    QByteArray text;
    // Empty only for a last line that has no line break; joining text and end of all lines gives
    // the file back exactly.
    QByteArray end;
};

// "a=1\r\nb=2" gives "a=1" with its CRLF and "b=2" with no end. A lone carriage return does not
// end a line, and empty input gives no lines.
std::vector<Line> SplitLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    int start = 0;
    while (start < bytes.size()) {
        int stop = bytes.indexOf('\n', start);
        Line line;
        if (stop < 0) {
            line.text = bytes.mid(start);
            start = bytes.size();
        } else {
            const bool crlf = stop > start && bytes[stop - 1] == '\r';
            line.text = bytes.mid(start, (crlf ? stop - 1 : stop) - start);
            line.end = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
            start = stop + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[name]" line, or a null text.
QString SectionOf(const QByteArray& line)
{
    // Whatever follows the bracket is ignored: "[ Main ] x" gives "Main". Callers recognise other
    // lines by isNull.
    const QString text = Decode(line).trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return QString();
    const int close = text.indexOf(QLatin1Char(']'));
    if (close < 0)
        return QString();
    return text.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line and its value, trimmed; false for other lines.
bool KeyOf(const QByteArray& line, QString& key, QString& value)
{
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". A comment line that
    // holds "=" passes as a key too, its mark being part of the name. Key and value may be
    // overwritten even when the answer is false.
    const QString text = Decode(line);
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    key = text.left(equals).trimmed();
    value = text.mid(equals + 1).trimmed();
    return !key.isEmpty();
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Opens a settings file that is there for reading; false when it is missing or no plain file.
bool OpenToRead(QFile& file)
{
    return IniFile::IsPlainFile(file.fileName()) && file.open(QIODevice::ReadOnly);
}

} // namespace

bool IniFile::IsPlainFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing file is an ordinary case and is not logged.
    if (!info.exists())
        return false;
    // A pipe or a device named for a settings file would hold the program in open() or read() for good.
    if (!info.isFile()) {
        Zelk::Utils::Log("IniFile: %s is not a file; it is left alone", qPrintable(path));
        return false;
    }
    return true;
}

// Takes the first matching key in the first section of that name. The default stands in for a
// missing file, section or key, and also for a key whose value is empty.
QString IniFile::Read(const QString& path, const QString& section, const QString& key,
    const QString& defaultValue, int maxLength)
{
    QString value;
    QFile file(path);
    if (OpenToRead(file)) {
        bool inSection = false;
        bool found = false;
        for (const Line& line : SplitLines(file.readAll())) {
            const QString name = SectionOf(line.text);
            if (!name.isNull()) {
                // The next header ends the search, so a second section of the same name is not
                // looked at.
                if (inSection)
                    break;
                inSection = Same(name, section);
                continue;
            }
            QString lineKey;
            if (inSection && KeyOf(line.text, lineKey, value) && Same(lineKey, key)) {
                found = true;
                break;
            }
        }
        // KeyOf has filled value from each key it passed; without this the last one would be
        // returned as the answer.
        if (!found)
            value.clear();
    }
    // Cut before the default is chosen, so a default is never shortened. The cut may leave a blank
    // at the end, which the last trim removes: "ab cd" cut to 3 gives "ab".
    value = value.left(maxLength);
    if (value.isEmpty() && !defaultValue.isEmpty())
        value = defaultValue;
    return value.trimmed();
}

QStringList IniFile::Sections(const QString& path)
{
    QStringList sections;
    QFile file(path);
    if (!OpenToRead(file))
        return sections;
    for (const Line& line : SplitLines(file.readAll())) {
        const QString name = SectionOf(line.text);
        if (!name.isNull())
            sections << name;
    }
    return sections;
}

// The first of repeated keys wins, as in Read. There is no default here: a missing key gives a
// null text.
QString IniFile::Section::Value(const QString& key, int maxLength) const
{
    for (const auto& [name, value] : keys)
        if (Same(name, key))
            return value.left(maxLength).trimmed();
    return QString();
}

// Reads the file once for callers that need many keys. A repeated section gets an entry of its
// own, and keys before the first header are dropped.
std::vector<IniFile::Section> IniFile::ReadSections(const QString& path)
{
    std::vector<Section> sections;
    QFile file(path);
    if (!OpenToRead(file))
        return sections;
    for (const Line& line : SplitLines(file.readAll())) {
        const QString name = SectionOf(line.text);
        if (!name.isNull()) {
            sections.push_back(Section{name, {}});
            continue;
        }
        QString key, value;
        if (!sections.empty() && KeyOf(line.text, key, value))
            sections.back().keys.emplace_back(key, value);
    }
    return sections;
}

namespace {

// Sets one key in the lines, creating the section or the key where missing; toEnd moves a key that
// is there to the end of its section.
void SetIniLine(std::vector<Line>& lines, const QString& section, const QString& key, const QString& value, bool toEnd)
{
    const QByteArray crlf = QByteArrayLiteral("\r\n");
    // New lines end in CRLF whatever the file uses; a key changed in place keeps its line's own
    // end.
    const Line newLine{Encode(key + QLatin1Char('=') + value), crlf};

    // Find the section, the key in it, and the last key line of the section (new keys go after it).
    int sectionLine = -1;
    int keyLine = -1;
    // The header or the last line in the section that is not blank. A new key therefore goes
    // before the blank lines that part it from the next section: in "[A]", "x=1", "", "[B]" it
    // lands right after "x=1".
    int lastLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QString name = SectionOf(lines[i].text);
        if (!name.isNull()) {
            if (sectionLine >= 0)
                break;
            if (Same(name, section))
                sectionLine = lastLine = i;
            continue;
        }
        if (sectionLine < 0)
            continue;
        QString lineKey, lineValue;
        if (KeyOf(lines[i].text, lineKey, lineValue) && Same(lineKey, key)) {
            if (!toEnd) {
                keyLine = i;
                break;
            }
            // Removes each copy of the key in the section; the new line is inserted after the
            // loop. Stepping back is needed because the next line has moved to this index. The
            // erased line lies after lastLine, which stays right.
            lines.erase(lines.begin() + i);
            --i;
            continue;
        }
        if (!lines[i].text.trimmed().isEmpty())
            lastLine = i;
    }
    if (keyLine >= 0) {
        lines[keyLine].text = newLine.text;
    } else if (sectionLine >= 0) {
        // Without a line end here the new key would run on from the last line, as in "x=1y=2".
        if (lines[lastLine].end.isEmpty())
            lines[lastLine].end = crlf;
        lines.insert(lines.begin() + lastLine + 1, newLine);
    } else {
        // The same care for a file whose last line is open, before a new section is added.
        if (!lines.empty() && lines.back().end.isEmpty())
            lines.back().end = crlf;
        lines.push_back(Line{Encode(QLatin1Char('[') + section + QLatin1Char(']')), crlf});
        lines.push_back(newLine);
    }
}

} // namespace

bool IniFile::Write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    // A single key is changed where it stands; only a longer list moves its keys to the end of the
    // section.
    return Write(path, section, { { key, value } });
}

bool IniFile::Write(const QString& path, const QString& section, const std::vector<std::pair<QString, QString>>& keys)
{
    const QString first = keys.empty() ? QString() : keys.front().first;
    // A line break would start a section or a key of the writer's choosing; "=" in a key and "]" in
    // a section would move where they end.
    const auto breaks = [](const QString& text) {
        // A zero character is refused as well, since Unreadable takes one for binary data.
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
    };
    bool refused = breaks(section) || section.contains(QLatin1Char(']'));
    for (const auto& key : keys)
        refused = refused || breaks(key.first) || key.first.contains(QLatin1Char('=')) || breaks(key.second);
    if (refused) {
        Zelk::Utils::Log("IniFile: [%s] %s not written to %s: a section, key or value holds a line break, or a key \"=\" or a "
                         "section \"]\"",
            qPrintable(QString(section).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '))),
            qPrintable(QString(first).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '))),
            qPrintable(path));
        return false;
    }
    QByteArray old;
    {
        // The block closes the file before it is replaced below, as some systems will not rename
        // over an open one.
        QFile file(path);
        // IsPlainFile is false for a missing file too, so exists is asked first: a missing file is
        // no failure, it starts empty and gets created.
        if (file.exists() && !IsPlainFile(path)) {
            Zelk::Utils::Log("IniFile: [%s] %s not written to %s", qPrintable(section), qPrintable(first), qPrintable(path));
            return false;
        }
        // Going on after a failed read would replace the settings with the new keys alone.
        if (file.exists() && !file.open(QIODevice::ReadOnly)) {
            Zelk::Utils::Log("IniFile: cannot read %s to write [%s] %s: %s", qPrintable(path), qPrintable(section),
                qPrintable(first), qPrintable(file.errorString()));
            return false;
        }
        if (file.isOpen())
            old = file.readAll();
    }
    std::vector<Line> lines = SplitLines(old);
    // Each key goes to the end in turn, so the section ends with them in the order given: writing
    // b then a into a, c, b leaves c, b, a.
    for (const auto& key : keys)
        SetIniLine(lines, section, key.first, key.second, keys.size() > 1);

    QByteArray bytes;
    bytes.reserve(old.size() + 64);
    for (const Line& line : lines)
        bytes += line.text + line.end;
    // Commit puts the new file in place in one step; on a failure before that the old one remains
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Zelk::Utils::Log("IniFile: cannot write [%s] %s (%d keys) to %s: %s", qPrintable(section), qPrintable(first),
            static_cast<int>(keys.size()), qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

float IniFile::ReadSingle(const QString& path, const QString& section, const QString& key,
    const QString& defaultValue, float minimum, float maximum)
{
    // ParseNumber leaves its target alone on failure, so a default that is no number counts as 0.
    double fallback = 0.0;
    ParseNumber(defaultValue, fallback);
    double value = 0.0;
    if (!ParseNumber(Read(path, section, key, defaultValue), value))
        return static_cast<float>(fallback);
    const float single = static_cast<float>(value);
    // A value out of range gives the default and is not clamped: with bounds 0 and 10 and default
    // "5", a stored 12 reads as 5. The test is made in single precision, the type of the bounds.
    return single < minimum || single > maximum ? static_cast<float>(fallback) : single;
}

// An empty answer means there is nothing to object to, and that includes a file that is missing or
// cannot be opened.
QString IniFile::Unreadable(const QString& path)
{
    // Asked first, because OpenToRead also fails on such a path and would end in the empty answer.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return LanguageTable::Pick("non è un file", "it is not a file");
    QFile file(path);
    if (!OpenToRead(file))
        return QString();
    // A settings file is a few kilobytes: the first megabyte tells.
    const QByteArray bytes = file.read(1 << 20);
    if (bytes.contains('\0'))
        return LanguageTable::Pick("contiene dati binari", "it holds binary data");
    // One line that looks like a header or a key is enough.
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if ((line.startsWith('[') && line.contains(']')) || (line.indexOf('=') > 0))
            return QString();
    }
    // A blank file is accepted, as one with no settings yet.
    if (bytes.trimmed().isEmpty())
        return QString();
    return LanguageTable::Pick("non ha né sezioni né chiavi", "it holds no section and no key");
}

QString IniFile::FormatNumber(double value)
{
    // Passing through float drops digits that ReadSingle could not give back: 0.30000000000000004
    // is written as "0.3".
    return QString::number(static_cast<double>(static_cast<float>(value)), 'g', 7);
}

bool IniFile::ParseNumber(const QString& text, double& value)
{
    QString point = text.trimmed();
    // A decimal comma is accepted, so "2,5" is 2.5. Thousands marks are not: "1.234,5" becomes
    // "1.234.5" and fails.
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double parsed = point.toDouble(&ok);
    if (ok)
        value = parsed;
    return ok;
}

} // namespace Older
