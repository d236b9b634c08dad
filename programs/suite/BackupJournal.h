#pragma once

#include <QDateTime>
#include <QString>

namespace Suite {

// The journal of the backups taken by installations ("AU_Backup.ini"): section "Testa" numbers the
// sets ("001", ... and "Last"), each set's section lists its entries as
// "action | archive | backup folder". Set and archive names are unique, so no backup ever
// overwrites another.
class BackupJournal {
public:
    BackupJournal(const QString& journalPath, const QString& backupFolder);
    // Starts a set named by the time (with seconds; a suffix when that name is taken already).
    bool OpenSet(const QDateTime& now);
    const QString& SetName() const { return m_setName; }
    int EntryCount() const { return m_entries; }
    // The archive name the next entry gets for the file.
    QString NextArchiveName(const QString& realName) const;
    // Records the next entry; false and a log line when the journal cannot be written.
    bool AddEntry(const QString& action, const QString& archiveName);
    // "Last" of the journal (0 when empty).
    static int LastSet(const QString& journalPath);

private:
    QString m_journal;
    QString m_backupFolder;
    QString m_setName;
    int m_entries = 0;
};

} // namespace Suite
