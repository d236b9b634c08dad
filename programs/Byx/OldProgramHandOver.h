#pragma once

#include <QString>

namespace Byx {

struct ProjectRecord;

// An old-format case goes to the older arch-diagram program "Byx_old": the case is described in
// "Boot.ini" (section [Boot]) and the program is started with that file's full path.
class OldProgramHandOver {
public:
    // The file written whole under a fresh name, then put in place of what was there (a link planted
    // at the name is replaced, its target untouched). False with error naming the file and the reason.
    static bool WriteBootIni(const ProjectRecord& record, const QString& languageCode, const QString& path,
        QString& error);
    // "Boot.ini" in the settings folder, then "Byx_old" from the program folder, not waited for.
    static bool Start(const ProjectRecord& record, const QString& languageCode, const QString& settingsFolder,
        const QString& programFolder, QString& error);
};

} // namespace Byx
