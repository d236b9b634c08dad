/*
 * Looks after an archive made of a SQLite database and a tree of case folders. Compact rewrites
 * the database through a checked copy, CheckFolders reports what is missing from an old and a new
 * archive folder, and Convert takes the old patients and case folders over into the new archive.
 * Each database step opens its own ArchiveConnection in a block, so the file is closed again
 * before it is renamed or the folders are copied. Failures come back as false with a text that
 * names the step and the reason.
 */
#include "programs/suite/ArchiveMaintenance.h"

#include "programs/older/DesktopDatabase.h"
#include "programs/older/LanguageTable.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Suite {

namespace {

QString NoSuchFile() { return Older::LanguageTable::Pick("il file non esiste", "no such file"); }

// One connection of its own for the duration of a step; the engine does not wait for locks.
class ArchiveConnection {
public:
    // The random part of the name keeps Qt from replacing another connection that is still in use
    // under the same name.
    ArchiveConnection(const QString& path, bool readOnly)
        : m_name(QStringLiteral("suite-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0") : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        // The file is tested first because SQLite would create a missing database when opening it
        // for writing.
        m_open = QFileInfo(path).isFile() && db.open();
        if (!m_open)
            m_error = QFileInfo(path).isFile() ? Older::DesktopDatabase::Reason(db.lastError()) : NoSuchFile();
    }
    ~ArchiveConnection()
    {
        {
            // The inner block ends the handle's life before removeDatabase, which expects no
            // handle or query on the connection to be left. Callers declare their queries after
            // the ArchiveConnection, so those are destroyed before it.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool IsOpen() const { return m_open; }
    const QString& Error() const { return m_error; }
    QSqlDatabase Db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

QString Step(const QString& step, const QString& detail) { return step + QStringLiteral(": ") + detail; }

QString AsItWas() { return Older::LanguageTable::Pick(" (l'archivio è rimasto com'era)", " (the archive is as it was)"); }

QString Compacting(const QString& database)
{
    return Older::LanguageTable::Pick("compattazione di %1", "compacting %1").arg(QDir::toNativeSeparators(database));
}

QString Opening(const QString& database)
{
    return Older::LanguageTable::Pick("apertura di %1", "opening %1").arg(QDir::toNativeSeparators(database));
}

// A folder and a path below it, with one separator between them whether the folder ends with one or not.
QString Below(const QString& folder, const QString& rest)
{
    // Trailing slashes are removed first, so both "arc" and "arc/" give "arc/Projects".
    QString joined = folder;
    while (joined.endsWith(QLatin1Char('/')) && joined.size() > 1)
        joined.chop(1);
    return joined + QLatin1Char('/') + rest;
}

// Binds the values to the question marks in order and runs the statement. The error text is
// written only on failure, so a caller's earlier text survives a success.
bool ExecuteBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error)
{
    if (!query.prepare(sql)) {
        error = Older::DesktopDatabase::Reason(query.lastError());
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = Older::DesktopDatabase::Reason(query.lastError());
        return false;
    }
    return true;
}

// Sub-folders merged, files of the same name replaced.
bool CopyFolderOver(const QString& from, const QString& to, QString& error)
{
    // Hidden entries are included and sub-folders are walked. Links to folders are not followed,
    // and the loop below skips links altogether.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    if (!QDir().mkpath(to)) {
        error = Older::LanguageTable::Pick("%1 non si può creare", "%1 cannot be created").arg(to);
        return false;
    }
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The path relative to the source is repeated below the target: from/a/b goes to to/a/b.
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            // QFile::copy creates no folders, so each one is made here. mkpath also succeeds on a
            // folder that already exists, which is what merges the two trees.
            if (!QDir().mkpath(target)) {
                error = Older::LanguageTable::Pick("%1 non si può creare", "%1 cannot be created").arg(target);
                return false;
            }
            continue;
        }
        // QFile::copy refuses to overwrite, so an existing file is removed first. The first
        // failure ends the whole copy, and what was copied before it stays.
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            error = Older::LanguageTable::Pick("%1 non si può sostituire", "%1 cannot be replaced").arg(target);
            return false;
        }
        if (!QFile::copy(path, target)) {
            error = Older::LanguageTable::Pick("%1 non si può copiare in %2", "%1 cannot be copied to %2").arg(path, target);
            return false;
        }
    }
    return true;
}

} // namespace

// Writes a compacted copy beside the database, checks it and only then renames it over the
// original, so a failure at any step leaves the archive in place. The folder is joined as it is
// given and has to end with a separator.
bool ArchiveMaintenance::Compact(const QString& archiveFolder, QString& error)
{
    const QString database = archiveFolder + QStringLiteral("Database/Data.mdb");
    const QString copy = database + QStringLiteral(".OLD");
    // VACUUM INTO refuses a target that already has content, so the remains of an interrupted run
    // have to go first.
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        error = Step(Compacting(database),
            Older::LanguageTable::Pick("la copia di una volta precedente %1 non si può togliere", "the copy of an earlier run %1 cannot be removed")
                .arg(QDir::toNativeSeparators(copy)));
        return false;
    }
    {
        // This block closes the connection to the archive before the file is replaced further
        // down.
        ArchiveConnection source(database, false);
        if (!source.IsOpen()) {
            error = Step(Opening(database), source.Error());
            return false;
        }
        // The copy is made empty with the archive's own permissions first (0600 where Byx made it),
        // so the compacted archive is never more open than it was, not even for a moment.
        QFile made(copy);
        QString reason;
        if (!made.open(QIODevice::WriteOnly) || !made.setPermissions(QFileInfo(database).permissions())) {
            made.remove();
            error = Step(Compacting(database),
                        Older::LanguageTable::Pick("la cartella %1 non si può scrivere", "the folder %1 cannot be written")
                            .arg(QDir::toNativeSeparators(QFileInfo(database).absolutePath())))
                + AsItWas();
            return false;
        }
        // The file must be closed, and still empty, when SQLite opens it by name to fill it.
        made.close();
        QSqlQuery vacuum(source.Db());
        // The path is bound as a value, so a quote in a folder name needs no escaping.
        if (!ExecuteBound(vacuum, QStringLiteral("VACUUM INTO ?"), { copy }, reason)) {
            QFile::remove(copy);
            // The copy is the program's own; what the user must look at is the archive.
            error = Step(Compacting(database), reason) + AsItWas();
            return false;
        }
    }
    {
        // Opened read-only, so the check cannot change the copy that is about to become the
        // archive.
        ArchiveConnection check(copy, true);
        QSqlQuery integrity(check.Db());
        // A sound database answers with the single row "ok"; otherwise the rows hold the findings.
        // The chain stops at the first step that fails, so nothing is asked of a connection that
        // did not open.
        const bool ok = check.IsOpen() && integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next()
            && integrity.value(0).toString() == QLatin1String("ok");
        if (!ok) {
            // The check's own findings are the engine's English: they go to the log.
            if (integrity.isActive() && integrity.isValid())
                Zelk::Utils::Log("suitelaunch: the integrity check of %s: %s", qPrintable(database), qPrintable(integrity.value(0).toString()));
            // Three cases are told apart: the copy could not be opened, the check ran and found
            // damage, or the check itself could not run.
            const QString found = !check.IsOpen() ? check.Error()
                : integrity.isActive() && integrity.isValid()
                ? Older::LanguageTable::Pick("il file è danneggiato", "the file is damaged")
                : Older::DesktopDatabase::Reason(integrity.lastError());
            error = Step(Older::LanguageTable::Pick("l'archivio %1 è danneggiato, la sua copia compattata non supera il controllo",
                             "the archive %1 is damaged, its compacted copy fails the check")
                             .arg(QDir::toNativeSeparators(database)),
                      found)
                + AsItWas();
        }
        if (!ok) {
            // Ends the statement that is still reading the copy before the copy is deleted.
            integrity.finish();
            QFile::remove(copy);
            return false;
        }
    }
    // On POSIX systems rename replaces an existing file in one step, so the archive's name leads
    // to either the old or the new database at every moment. QFile::rename would refuse because
    // the target exists.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database).constData()) != 0) {
        Zelk::Utils::Log("suitelaunch: renaming the compacted copy over %s: %s", qPrintable(database), std::strerror(errno));
        error = Step(Compacting(database),
                    Older::LanguageTable::Pick("il file non si può sostituire con la copia compattata", "the file cannot be replaced by the compacted copy"))
            + AsItWas();
        QFile::remove(copy);
        return false;
    }
    return true;
}

ArchiveMaintenance::FolderCheck ArchiveMaintenance::CheckFolders(const QString& oldFolder, const QString& newFolder)
{
    FolderCheck check;
    // Both helpers return the result of the test and add a line to the report only when the item
    // is missing.
    auto folder = [](const QString& path, QString& report) {
        if (QFileInfo(path).isDir())
            return true;
        report += QStringLiteral("  - ") + path + QStringLiteral(" non trovata\r\n");
        return false;
    };
    auto file = [](const QString& path, QString& report) {
        if (QFileInfo(path).isFile())
            return true;
        report += QStringLiteral("  - Archivio ") + path + QStringLiteral(" non trovato\r\n");
        return false;
    };
    // Every test runs, so that each missing item is told.
    const bool oldExists = QFileInfo(oldFolder).isDir();
    const bool oldDatabase = folder(Below(oldFolder, QStringLiteral("Database")), check.oldMissing);
    const bool oldProjects = folder(Below(oldFolder, QStringLiteral("Projects")), check.oldMissing);
    const bool oldFile = file(Below(oldFolder, QStringLiteral("Database/Corvane_arc_2006.mdb")), check.oldMissing);
    // The old folder itself gets no line of its own: if it is missing, the three items below it
    // are missing too and fill the report.
    check.oldFolderRight = oldExists && oldDatabase && oldProjects && oldFile;
    const bool newExists = folder(newFolder, check.newMissing);
    const bool newFile = file(Below(newFolder, QStringLiteral("Database/Data.mdb")), check.newMissing);
    check.newFolderRight = newExists && newFile;
    return check;
}

// Replaces the patients in one transaction, then copies the case folders. It can be run again,
// since the patients are emptied first and existing files are replaced. Progress is told in
// fifths: 1 with both databases open, 2 with the patients stored and 5 when the folders are
// copied.
bool ArchiveMaintenance::Convert(const QString& oldFolder, const QString& newFolder, QString& error,
    const std::function<void(int fifths)>& progress)
{
    const auto step = [&progress](int fifths) {
        // The callback is optional, and calling an empty std::function would throw.
        if (progress)
            progress(fifths);
    };
    const QString database = Below(newFolder, QStringLiteral("Database/Data.mdb"));
    const QString oldDatabase = Below(oldFolder, QStringLiteral("Database/Corvane_arc_2006.mdb"));
    {
        ArchiveConnection archive(database, false);
        if (!archive.IsOpen()) {
            error = Step(Opening(database), archive.Error());
            return false;
        }
        // ATTACH, like opening, could create a missing file and then find no tables in it, so the
        // old database is looked for first.
        if (!QFileInfo(oldDatabase).isFile()) {
            error = Step(Opening(oldDatabase), NoSuchFile());
            return false;
        }
        QSqlDatabase db = archive.Db();
        QSqlQuery query(db);
        QString reason;
        if (!ExecuteBound(query, QStringLiteral("ATTACH DATABASE ? AS old"), { oldDatabase }, reason)) {
            error = Step(Opening(oldDatabase), reason);
            return false;
        }
        step(1);
        // Stays empty as long as all goes well; the first step that fails puts its name here and
        // the rest of the chain is skipped. The inner join takes over only patients found in both
        // old tables, one new row for each matching pair.
        QString failedStep;
        if (!db.transaction()) {
            failedStep = Older::LanguageTable::Pick("avvio della conversione", "starting the conversion");
            reason = Older::DesktopDatabase::Reason(db.lastError());
        } else if (!ExecuteBound(query, QStringLiteral("DELETE FROM Pazienti"), {}, reason)) {
            failedStep = Older::LanguageTable::Pick("svuotamento dei pazienti", "emptying the patients");
        } else if (!ExecuteBound(query,
                       QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Nascita, Sesso, Note, Directory) "
                                      "SELECT p.Cognome, p.Nome, p.DataDiNascita, p.Sesso, a.Note, a.Directory "
                                      "FROM old.TB_Pazienti p JOIN old.TB_AnagraficaColl a ON a.idPaziente = p.idPaziente"),
                       {}, reason)) {
            failedStep = Older::LanguageTable::Pick("ripresa dei pazienti del vecchio archivio", "taking over the old patients");
        } else if (!db.commit()) {
            failedStep = Older::LanguageTable::Pick("salvataggio dei pazienti", "storing the patients");
            reason = Older::DesktopDatabase::Reason(db.lastError());
        }
        if (!failedStep.isEmpty()) {
            // The statement is finished before the rollback, and the rollback comes before the
            // detach, because SQLite does not detach a database that an open transaction is using.
            query.finish();
            db.rollback();
            // A separate text, so that a failing detach cannot overwrite the reason that is about
            // to be reported.
            QString ignored;
            ExecuteBound(query, QStringLiteral("DETACH DATABASE old"), {}, ignored);
            error = Step(failedStep, reason) + Older::LanguageTable::Pick(" (i pazienti sono rimasti com'erano)", " (the patients are as they were)");
            return false;
        }
        query.finish();
        // The patients are committed by now, so the result of the detach is not looked at; closing
        // the connection drops the attachment anyway.
        ExecuteBound(query, QStringLiteral("DETACH DATABASE old"), {}, reason);
    }
    step(2);
    QString reason;
    if (!CopyFolderOver(Below(oldFolder, QStringLiteral("Projects")), Below(newFolder, QStringLiteral("Projects")), reason)) {
        error = Step(Older::LanguageTable::Pick("copia delle cartelle dei casi", "copying the case folders"), reason);
        return false;
    }
    step(5);
    return true;
}

} // namespace Suite
