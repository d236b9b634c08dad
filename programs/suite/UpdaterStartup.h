#pragma once

#include <QString>

namespace Suite {

// Where the updater keeps its files: all of them in its program folder, the language from the
// suite's "Byx.ini".
struct UpdaterContext {
    QString programFolder; // with a trailing separator
    QString language;      // "IT" when unset
    QString journalPath;   // "AU_Backup.ini"
    QString backupFolder;  // "OLD/", made at start-up
    QString baseAddress;   // of the chosen update site, empty when none is configured
    // Installed from the system's package: the package manager alone updates it, and nothing is
    // written into the program folder (no backup folder either).
    bool fromPackage = false;
};

class UpdaterStartup {
public:
    // The "Lingua" key of section "Opzioni", comment cut; "IT" when empty.
    static QString ReadLanguage(const QString& byxIni);
    // Fills the context and makes the backup folder when missing (a packaged copy's is never made);
    // false with the reason in error when it cannot be made (nothing can be backed up, so nothing may
    // be installed).
    static bool Prepare(const QString& programFolder, const QString& byxIni, UpdaterContext& context, QString& error);
};

} // namespace Suite
