#pragma once

#include "zelk/measurements/MacroProgram.h"

#include <vector>

class QByteArray;
class QDateTime;
class QString;

namespace Zelk::Measurements {

// The XML file that carries macro programs between studies. Written: root "Macro" with one
// "MacroProgram"; read: that layout, or "MeasurementsPrograms" whose items carry a matrix, a pan
// and a zoom in thousandths. Numbers are written and read with a point as decimal separator,
// whatever the locale.
class MacroProgramFile {
public:
    // Writes the program, stamped with the given local time, in UTF-8 with a declaration line. The
    // file is replaced only once the new one is complete; false, with a log line, when it cannot
    // be written, and then the old file is left as it was.
    static bool Write(const MacroProgram& program, const QString& path, const QDateTime& now);
    // Appends the file's programs to out. An unreadable file, broken XML or a root of another name
    // gives false and a log line naming the file and the fault, and out stays as it was. Items
    // lacking attributes are left out with a log line; their program is still read.
    static bool Read(const QString& path, std::vector<MacroProgram>& out);
    // The same on bytes already read; name only labels the log lines.
    static bool Parse(const QByteArray& bytes, const QString& name, std::vector<MacroProgram>& out);
};

} // namespace Zelk::Measurements
