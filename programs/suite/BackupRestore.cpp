/*
 * Finds the newest journal set that still has entries and unpacks its archives into the program
 * folder. LatestSet picks the set, Header titles it and Restore works through it. The journal file
 * is the only state between calls: a restored entry is emptied there and "Last" is lowered, so
 * both const methods change what the next call finds.
 */
#include "programs/suite/BackupRestore.h"

#include "programs/older/IniFile.h"
#include "programs/older/ZipArchive.h"
#include "programs/suite/BackupJournal.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterTexts.h"
#include "zelk/utils/FileUtils.h"

#include <QDir>
#include <QFile>

namespace Suite {

namespace {

// Section and key format have to match those BackupJournal writes, or no set is found.
const QString kJournalHead = QStringLiteral("Testa");
const QString kRule = QString(45, QLatin1Char('-'));

QString EntryKey(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

// A restored file that came back without a version text had none before the update: the one the
// update wrote beside it would claim the newer version.
void DropLaterVersionTexts(const QString& programFolder, const QStringList& written)
{
    // Version texts in the list are passed over themselves. Folder and file are joined with
    // nothing between, so the separator must already be in one of them.
    for (const QString& file : written) {
        const QString text = Zelk::Utils::FileUtils::VersionTextPath(file);
        if (!file.endsWith(QLatin1String(".version")) && !written.contains(text))
            QFile::remove(programFolder + text);
    }
}

} // namespace

BackupRestore::BackupRestore(const QString& journalPath, const QString& programFolder)
    : m_journal(journalPath)
    , m_programFolder(programFolder)
{
}

bool BackupRestore::LatestSet(Set& set) const
{
    for (int number = BackupJournal::LastSet(m_journal); number > 0; --number) {
        set = Set();
        set.number = number;
        set.name = Older::IniFile::Read(m_journal, kJournalHead, EntryKey(number));
        // A set without a name ends this loop at once and is treated like one without entries.
        for (int key = 1; key <= 99 && !set.name.isEmpty(); ++key) {
            // Restored entries are emptied: the ones left after them are still to come back.
            const QString entry = Older::IniFile::Read(m_journal, set.name, EntryKey(key));
            if (!entry.isEmpty())
                set.entries << entry;
        }
        if (!set.entries.isEmpty())
            return true;
        // Lowers "Last" past the spent set so that later calls start below it. The search itself
        // goes on by its own counter, whether or not this write succeeds.
        Older::IniFile::Write(m_journal, kJournalHead, QStringLiteral("Last"), QString::number(number - 1));
    }
    set = Set();
    return false;
}

QString BackupRestore::Header(const Set& set, const QString& language)
{
    // Cuts the set name at fixed places: "20240305_101500" gives 05/03/2024 - 10:15. Seconds and a
    // "-2" suffix are not shown.
    const QString& n = set.name;
    return UpdaterTexts::Get(UpdaterText::RestoreOf, language) + n.mid(6, 2) + QLatin1Char('/') + n.mid(4, 2) + QLatin1Char('/')
        + n.mid(0, 4) + QStringLiteral(" - ") + n.mid(9, 2) + QLatin1Char(':') + n.mid(11, 2) + QLatin1Char('\n') + kRule;
}

QString BackupRestore::Restore(const Set& set, bool& allBack) const
{
    QString lines;
    allBack = true;
    for (int key = 1; key <= 99; ++key) {
        const QString value = Older::IniFile::Read(m_journal, set.name, EntryKey(key));
        if (value.isEmpty())
            continue;
        const QStringList parts = value.split(QStringLiteral(" | "));
        // Such an entry is only reported: it keeps its text in the journal and leaves allBack as
        // it is, so it does not hold the set back.
        if (parts.size() < 3 || parts.at(0).trimmed().toUpper() != QLatin1String("UPDATE")) {
            lines += QStringLiteral("Il file ") + value
                + QString::fromUtf8(" è stato solo modificato se i problemi persistono contattare l'assistenza Vastrel\n");
            continue;
        }
        // The entry holds action, archive and folder in this order: "Update | a.zip | C:\Backup"
        // leads to "C:/Backup/a.zip".
        const QString archive = QDir(QDir::fromNativeSeparators(parts.at(2).trimmed())).filePath(parts.at(1).trimmed());
        lines += QStringLiteral("Ripristino di: ") + parts.at(1).trimmed();
        QStringList written;
        QString error;
        // The order matters: the entry is emptied only once its archive is unpacked, so a failed
        // one keeps its text and is offered again.
        if (Older::ZipArchive::Extract(archive, m_programFolder, written, error)
            && Older::IniFile::Write(m_journal, set.name, EntryKey(key), QString())) {
            DropLaterVersionTexts(m_programFolder, written);
            lines += QStringLiteral(" --> OK\n");
        } else {
            // No error text from the unpacking is taken to mean that the journal write was what
            // failed.
            if (error.isEmpty())
                error = QStringLiteral("the journal %1 cannot be written").arg(m_journal);
            UpdateModule::WriteLog(UpdateOptions(m_programFolder), error + QStringLiteral(" in RestoreZipFiles decomprimendo il file: ") + archive);
            lines += QStringLiteral(" --> NON ripristinato\n");
            allBack = false;
        }
    }
    // Written padded, as "004", which LastSet still reads as 4.
    if (allBack)
        Older::IniFile::Write(m_journal, kJournalHead, QStringLiteral("Last"), EntryKey(set.number - 1));
    return lines;
}

} // namespace Suite
