#pragma once

#include <QByteArray>
#include <QString>

namespace ByxOld {

// Reads a text file the way the project files were written: items ended by a comma or a line end (a
// text item may stand in double quotes), or whole lines.
class SequentialReader {
public:
    // False when the file cannot be opened.
    bool Open(const QString& path);
    // False at the end of the file.
    bool Item(QString& item);
    bool Line(QString& line);

private:
    void SkipBlanks();

    QByteArray m_bytes;
    int m_pos = 0;
};

} // namespace ByxOld
