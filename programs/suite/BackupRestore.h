#pragma once

#include <QString>
#include <QStringList>

namespace Suite {

// Brings back the files of the latest backup set of the journal: each "Update" archive is unpacked
// into the program folder, where its paths belong; patches are only named. The journal steps back to
// the set before only when every entry came back, so a failed entry stays shown.
class BackupRestore {
public:
    struct Set {
        int number = 0;
        QString name;
        QStringList entries; // those not restored yet
    };
    BackupRestore(const QString& journalPath, const QString& programFolder);
    // The latest set with entries, passing over (and dropping from "Last") sets without any; false
    // when none is left.
    bool LatestSet(Set& set) const;
    // "Restore: dd/mm/yyyy - hh:mm" and the line under it.
    static QString Header(const Set& set, const QString& language);
    // The lines of the restore; allBack tells whether every entry came back.
    QString Restore(const Set& set, bool& allBack) const;

private:
    QString m_journal;
    QString m_programFolder;
};

} // namespace Suite
