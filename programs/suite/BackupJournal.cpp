/*
 * Keeps numbered backup sets and their entries in an INI journal. OpenSet has to run first: it
 * fixes the set name that NextArchiveName and AddEntry build on and resets the counter they share.
 * NextArchiveName only looks one number ahead, so ask for the name before the AddEntry that
 * records it.
 */
#include "programs/suite/BackupJournal.h"

#include "programs/older/IniFile.h"
#include "programs/suite/CommonCode.h"

#include <QDir>

namespace Suite {

namespace {

const QString kHead = QStringLiteral("Testa");

// Pads to at least three digits: 7 gives "007", 1000 keeps its four.
QString Three(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

} // namespace

BackupJournal::BackupJournal(const QString& journalPath, const QString& backupFolder)
    : m_journal(journalPath)
    , m_backupFolder(backupFolder)
{
}

int BackupJournal::LastSet(const QString& journalPath)
{
    return CommonCode::LeadingNumber(Older::IniFile::Read(journalPath, kHead, QStringLiteral("Last")));
}

bool BackupJournal::OpenSet(const QDateTime& now)
{
    const int last = LastSet(m_journal);
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    auto taken = [&](const QString& candidate) {
        for (int set = 1; set <= last; ++set)
            if (Older::IniFile::Read(m_journal, kHead, Three(set)) == candidate)
                return true;
        return false;
    };
    QString name = stamp;
    // Two sets opened within one second share a stamp, so the second becomes "20240305_101500-2".
    for (int suffix = 2; taken(name); ++suffix)
        name = stamp + QStringLiteral("-%1").arg(suffix);
    m_setName = name;
    m_entries = 0;
    // The name is written before "Last"; if that fails, "Last" is left alone and never counts a
    // set without a name.
    return Older::IniFile::Write(m_journal, kHead, Three(last + 1), name)
        && Older::IniFile::Write(m_journal, kHead, QStringLiteral("Last"), QString::number(last + 1));
}

QString BackupJournal::NextArchiveName(const QString& realName) const
{
    QString file = realName;
    // Flattens the path into one file name: "bin/a.dll" as first entry ends in
    // "_001_bin_a.dll.zip".
    file.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return m_setName + QLatin1Char('_') + Three(m_entries + 1) + QLatin1Char('_') + file + QStringLiteral(".zip");
}

bool BackupJournal::AddEntry(const QString& action, const QString& archiveName)
{
    ++m_entries;
    return Older::IniFile::Write(m_journal, m_setName, Three(m_entries),
        action + QStringLiteral(" | ") + archiveName + QStringLiteral(" | ") + QDir::toNativeSeparators(m_backupFolder));
}

} // namespace Suite
