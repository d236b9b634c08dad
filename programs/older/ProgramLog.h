#pragma once

#include <QString>

namespace Older {

// Each older program keeps its diagnostic day log in the settings folder, named after the program
// ("Byx20261231.log") and each line headed by its own title and version, apart from the planning
// program's logs. The error report "Error.log.txt" is another file and stays as it is.
class ProgramLog {
public:
    // Points the log at the settings folder (made when missing) for the program "name"; "title"
    // heads each line with the program's own version, when it keeps one, else the version of the
    // program file.
    static void Start(const QString& name, const QString& title, const QString& ownVersion = QString());
    // The day log's path for today, once started.
    static QString TodayPath();
};

} // namespace Older
