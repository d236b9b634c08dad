#pragma once

#include <QString>

#include <functional>

namespace Suite {

// The archive database of the line (an SQLite file under the old name "Database/Data.mdb" below the
// archive folder): compacting it, and converting the patients and case folders of an archive of the
// earlier line into it.
class ArchiveMaintenance {
public:
    // Copies the database compacted beside it, checks the copy and puts it in place of the file in one
    // rename. On any failure the database stays as it was and error names the step.
    static bool Compact(const QString& archiveFolder, QString& error);
    // The check of the old archive folder and of the new one: each missing item is a line of the
    // report; true when both folders hold what a conversion needs.
    struct FolderCheck {
        bool oldFolderRight = false;
        bool newFolderRight = false;
        QString oldMissing; // the lines of the missing items
        QString newMissing;
    };
    static FolderCheck CheckFolders(const QString& oldFolder, const QString& newFolder);
    // Replaces the patients of the new archive by those of the old one in one transaction, then copies
    // the old case folders over the new ones. On a failure before the commit the patients stay as they
    // were. Progress hears the fifths done: 1 once the archive is open, 2 with the patients, 5 at the end.
    static bool Convert(const QString& oldFolder, const QString& newFolder, QString& error,
        const std::function<void(int fifths)>& progress = {});
};

} // namespace Suite
