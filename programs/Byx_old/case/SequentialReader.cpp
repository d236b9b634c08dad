/*
 * Loads a whole file into memory and hands it out piece by piece from one read position. Item and
 * Line share that position, so they can be mixed: an item that ends its line leaves Line at the
 * next one, while an item ended by a comma leaves it the rest of the same line.
 */
#include "programs/Byx_old/case/SequentialReader.h"

#include <QFile>

namespace ByxOld {

bool SequentialReader::Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A failed open returns before this, so the bytes and position of an earlier file stay as they
    // were.
    m_bytes = file.readAll();
    m_pos = 0;
    return true;
}

void SequentialReader::SkipBlanks()
{
    while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t'))
        ++m_pos;
}

bool SequentialReader::Item(QString& item)
{
    // Line ends before an item are passed over.
    while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t' || m_bytes[m_pos] == '\r' || m_bytes[m_pos] == '\n'))
        ++m_pos;
    if (m_pos >= m_bytes.size())
        return false;
    // Two commas in a row give an empty item and true: in 1,,2 the second call stops at once on
    // the comma, takes it and returns an empty text.
    QByteArray raw;
    if (m_bytes[m_pos] == '"') {
        ++m_pos;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '"' && m_bytes[m_pos] != '\n')
            raw += m_bytes[m_pos++];
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"')
            ++m_pos;
        // Blanks between the closing quote and the comma must go first, or the comma would not be
        // seen and would start an empty item of its own.
        SkipBlanks();
    } else {
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != ',' && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n')
            raw += m_bytes[m_pos++];
        raw = raw.trimmed();
    }
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == ',')
        ++m_pos;
    else {
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
    }
    item = QString::fromLocal8Bit(raw);
    return true;
}

bool SequentialReader::Line(QString& line)
{
    if (m_pos >= m_bytes.size())
        return false;
    int end = m_bytes.indexOf('\n', m_pos);
    if (end < 0)
        end = m_bytes.size();
    QByteArray raw = m_bytes.mid(m_pos, end - m_pos);
    if (raw.endsWith('\r'))
        raw.chop(1);
    // For a last line without a line end this is one past the size, which is why the end tests use
    // >= and not ==.
    m_pos = end + 1;
    line = QString::fromLocal8Bit(raw);
    return true;
}

} // namespace ByxOld
