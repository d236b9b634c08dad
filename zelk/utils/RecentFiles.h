#pragma once

#include <QDateTime>
#include <QString>

namespace Zelk::Utils {

// The desktop's list of recently used files (the freedesktop bookmark file
// $XDG_DATA_HOME/recently-used.xbel, which file choosers and file managers show): a file the user
// opened is added, or its entry brought up to date, with its type and the program that opened it.
class RecentFiles {
public:
    struct Program {
        QString name; // as the desktop names it, "Vexa Plan"
        QString exec; // the command line that opens a file, "vexaplan %u"
    };

    // The list's file in the desktop's data folder.
    static QString ListPath();
    // Adds the file to the list at path, as opened by the program now. A list that is not a bookmark
    // file is left as it is; false and a log line then, and when it cannot be written.
    static bool Add(const QString& file, const Program& program, const QString& listPath = ListPath(),
        const QDateTime& when = QDateTime::currentDateTimeUtc());
};

} // namespace Zelk::Utils
