#pragma once

#include "programs/older/PackageCheck.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Suite {

class UpdateOptions;

// One object of a package list: a file, program, database or help file the update service offers.
struct PackageObject {
    QString section;
    int status = 0;
    QString group;
    QString realName;
    QString upgradeVersion;
    QString versionUpgradable;
    QString label;
    QString path; // the program folder joined with the list's relative folder, trailing separator
    QString type;
    QString queryVersion;
    QString actions;
    int backUp = 0;
    QString zipFile;
    qint32 size = 0; // kBytes, for the estimate
    Older::PackageCheck::Digest digest; // "Bytes" and "Sha256": unset when the list gives none
    QString patchProgram; // never given by the list
};

// The update service's package list and the site it comes from, shared by the updater and the
// launcher.
class UpdateModule {
public:
    static constexpr const char* kListName = "InfoAU.txt";
    // The base address of site ServerWeb, from section "Siti" of the settings file (keys "0" to "3",
    // scheme included, ending with "/"); empty when that site is not configured.
    static QString SelectWebServer(const UpdateOptions& options);
    // The object sections of the list by keys "00" to "99" of "Objects", in key order, each once.
    static QStringList ObjectSections(const QString& listPath);
    // The object's record. False with the reason (list, object, key) when a folder or file name of it
    // is absolute or climbs out with "..": nothing of it may be written.
    static bool ReadObjectInfo(const QString& listPath, const QString& section, const QString& programFolder,
        PackageObject& object, QString& error);
    // A relative name that stays below its folder: no root, drive or ".." part.
    static bool IsContainedName(const QString& name);
    // The received list text saved as the current list: the text and a line break, replacing the old copy.
    static bool SaveList(const QByteArray& text, const QString& listPath, QString& error);
    // The update log: the settings' LogFile in the per-user settings folder; a name with a folder part
    // is not taken, the default name is used instead.
    static QString LogPath(const UpdateOptions& options);
    // Appends the line with its date and time; a log that cannot be written only leaves a line in the
    // program's own log.
    static void WriteLog(const UpdateOptions& options, const QString& text);
};

} // namespace Suite
