#include "programs/suite/ArchiveMaintenance.h"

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

// One connection of its own for the duration of a step; the engine does not wait for locks.
class ArchiveConnection {
public:
    ArchiveConnection(const QString& path, bool readOnly)
        : m_name(QStringLiteral("suite-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0") : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        m_open = QFileInfo(path).isFile() && db.open();
        if (!m_open)
            m_error = QFileInfo(path).isFile() ? db.lastError().text() : QStringLiteral("no such file");
    }
    ~ArchiveConnection()
    {
        {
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

// A folder and a path below it, with one separator between them whether the folder ends with one or not.
QString Below(const QString& folder, const QString& rest)
{
    QString joined = folder;
    while (joined.endsWith(QLatin1Char('/')) && joined.size() > 1)
        joined.chop(1);
    return joined + QLatin1Char('/') + rest;
}

bool ExecuteBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error)
{
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

// Sub-folders merged, files of the same name replaced.
bool CopyFolderOver(const QString& from, const QString& to, QString& error)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    if (!QDir().mkpath(to)) {
        error = QStringLiteral("%1 cannot be created").arg(to);
        return false;
    }
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            if (!QDir().mkpath(target)) {
                error = QStringLiteral("%1 cannot be created").arg(target);
                return false;
            }
            continue;
        }
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            error = QStringLiteral("%1 cannot be replaced").arg(target);
            return false;
        }
        if (!QFile::copy(path, target)) {
            error = QStringLiteral("%1 cannot be copied to %2").arg(path, target);
            return false;
        }
    }
    return true;
}

} // namespace

bool ArchiveMaintenance::Compact(const QString& archiveFolder, QString& error)
{
    const QString database = archiveFolder + QStringLiteral("Database/Data.mdb");
    const QString copy = database + QStringLiteral(".OLD");
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        error = Step(QStringLiteral("removing the copy of an earlier run"), QDir::toNativeSeparators(copy));
        return false;
    }
    {
        ArchiveConnection source(database, false);
        if (!source.IsOpen()) {
            error = Step(QStringLiteral("opening ") + QDir::toNativeSeparators(database), source.Error());
            return false;
        }
        // The copy is made empty with the archive's own permissions first (0600 where Byx made it),
        // so the compacted archive is never more open than it was, not even for a moment.
        QFile made(copy);
        QString reason;
        if (!made.open(QIODevice::WriteOnly) || !made.setPermissions(QFileInfo(database).permissions())) {
            made.remove();
            error = Step(QStringLiteral("compacting ") + QDir::toNativeSeparators(database),
                        QDir::toNativeSeparators(copy) + QStringLiteral(": ") + made.errorString())
                + QStringLiteral(" (the archive is as it was)");
            return false;
        }
        made.close();
        QSqlQuery vacuum(source.Db());
        if (!ExecuteBound(vacuum, QStringLiteral("VACUUM INTO ?"), { copy }, reason)) {
            QFile::remove(copy);
            // The copy is the program's own; what the user must look at is the archive.
            error = Step(QStringLiteral("compacting ") + QDir::toNativeSeparators(database), reason)
                + QStringLiteral(" (the archive is as it was)");
            return false;
        }
    }
    {
        ArchiveConnection check(copy, true);
        QSqlQuery integrity(check.Db());
        const bool ok = check.IsOpen() && integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next()
            && integrity.value(0).toString() == QLatin1String("ok");
        if (!ok) {
            const QString found = !check.IsOpen() ? check.Error()
                : integrity.isActive() && integrity.isValid() ? integrity.value(0).toString()
                                                               : integrity.lastError().text();
            error = Step(QStringLiteral("the archive ") + QDir::toNativeSeparators(database)
                    + QStringLiteral(" is damaged, its compacted copy fails the check"),
                      found)
                + QStringLiteral(" (the archive is as it was)");
        }
        if (!ok) {
            integrity.finish();
            QFile::remove(copy);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database).constData()) != 0) {
        error = Step(QStringLiteral("putting the compacted copy in place of ") + QDir::toNativeSeparators(database),
            QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(copy);
        return false;
    }
    return true;
}

ArchiveMaintenance::FolderCheck ArchiveMaintenance::CheckFolders(const QString& oldFolder, const QString& newFolder)
{
    FolderCheck check;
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
    check.oldFolderRight = oldExists && oldDatabase && oldProjects && oldFile;
    const bool newExists = folder(newFolder, check.newMissing);
    const bool newFile = file(Below(newFolder, QStringLiteral("Database/Data.mdb")), check.newMissing);
    check.newFolderRight = newExists && newFile;
    return check;
}

bool ArchiveMaintenance::Convert(const QString& oldFolder, const QString& newFolder, QString& error,
    const std::function<void(int fifths)>& progress)
{
    const auto step = [&progress](int fifths) {
        if (progress)
            progress(fifths);
    };
    const QString database = Below(newFolder, QStringLiteral("Database/Data.mdb"));
    const QString oldDatabase = Below(oldFolder, QStringLiteral("Database/Corvane_arc_2006.mdb"));
    {
        ArchiveConnection archive(database, false);
        if (!archive.IsOpen()) {
            error = Step(QStringLiteral("opening ") + QDir::toNativeSeparators(database), archive.Error());
            return false;
        }
        if (!QFileInfo(oldDatabase).isFile()) {
            error = Step(QStringLiteral("opening ") + QDir::toNativeSeparators(oldDatabase), QStringLiteral("no such file"));
            return false;
        }
        QSqlDatabase db = archive.Db();
        QSqlQuery query(db);
        QString reason;
        if (!ExecuteBound(query, QStringLiteral("ATTACH DATABASE ? AS old"), { oldDatabase }, reason)) {
            error = Step(QStringLiteral("opening ") + QDir::toNativeSeparators(oldDatabase), reason);
            return false;
        }
        step(1);
        const char* failedStep = nullptr;
        if (!db.transaction()) {
            failedStep = "starting the conversion";
            reason = db.lastError().text();
        } else if (!ExecuteBound(query, QStringLiteral("DELETE FROM Pazienti"), {}, reason)) {
            failedStep = "emptying the patients";
        } else if (!ExecuteBound(query,
                       QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Nascita, Sesso, Note, Directory) "
                                      "SELECT p.Cognome, p.Nome, p.DataDiNascita, p.Sesso, a.Note, a.Directory "
                                      "FROM old.TB_Pazienti p JOIN old.TB_AnagraficaColl a ON a.idPaziente = p.idPaziente"),
                       {}, reason)) {
            failedStep = "taking over the old patients";
        } else if (!db.commit()) {
            failedStep = "storing the patients";
            reason = db.lastError().text();
        }
        if (failedStep) {
            query.finish();
            db.rollback();
            QString ignored;
            ExecuteBound(query, QStringLiteral("DETACH DATABASE old"), {}, ignored);
            error = Step(QString::fromLatin1(failedStep), reason) + QStringLiteral(" (the patients are as they were)");
            return false;
        }
        query.finish();
        ExecuteBound(query, QStringLiteral("DETACH DATABASE old"), {}, reason);
    }
    step(2);
    QString reason;
    if (!CopyFolderOver(Below(oldFolder, QStringLiteral("Projects")), Below(newFolder, QStringLiteral("Projects")), reason)) {
        error = Step(QStringLiteral("copying the case folders"), reason);
        return false;
    }
    step(5);
    return true;
}

} // namespace Suite
