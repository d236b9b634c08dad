#pragma once

#include <QString>

namespace Older {

// The settings folder the older programs share: "TByx/" in the user's configuration folder, with
// the INI file "Byx.ini" and the error log "Error.log.txt". Paths end without a separator for files
// and with one for folders.
class SettingsFolder {
public:
    static QString Path();
    // Creates the folder when missing; false and a log line when it cannot be made.
    static bool Ensure();
    static QString IniFilePath();
    static QString ErrorLogPath();
    // The patients' archive when the settings name none ("PathArchivi" empty): "tByx/" in the
    // user's documents folder, with a trailing separator.
    static QString DefaultArchiveFolder();
    // The folder of the running program, with a trailing separator.
    static QString ProgramFolder();
};

} // namespace Older
