#pragma once

#include <QString>
#include <QStringList>

namespace Suite {

// Where the launcher keeps its files: the shared settings file of the line in the per-user settings
// folder, the update settings and the updater beside the program.
struct LauncherContext {
    QString programFolder;  // with a trailing separator
    QString settingsFolder; // with a trailing separator
    QString settingsFile;   // settingsFolder + "Byx.ini"
    QString language;       // "IT" when unset
};

class LauncherStartup {
public:
    static constexpr int kNoLanguage = -1;
    // Makes the settings folder when missing and copies the program folder's "Byx.ini" into it when
    // the settings file is missing; an existing settings file is never replaced. False with the reason.
    static bool PrepareSettings(LauncherContext& context, QString& error);
    // 0 for a command line that is exactly "IT", 1 for exactly "EN" (case and blanks count), else
    // kNoLanguage.
    static int CommandLineLanguage(const QStringList& arguments);
    // "Lingua" of section "Opzioni", comment cut and trimmed; "IT" when empty.
    static QString ReadLanguage(const QString& settingsFile);
    // 0 Italian, 1 English (also written as "Set" of section "Language"), any other number keeps the
    // language; the language is then written as "Lingua". False when the file cannot be written.
    static bool SetLanguage(int number, LauncherContext& context);
};

} // namespace Suite
