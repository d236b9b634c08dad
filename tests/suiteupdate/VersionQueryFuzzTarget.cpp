/*
 * Runs one fuzz input as an SQL version query against a small SQLite database and checks what the
 * query leaves behind. The database is built once per process and shared by all inputs, so a
 * change made by one would spoil the runs after it. For that reason its hash is taken before the
 * first query and compared after each one, whether the query was accepted or refused. The wording
 * of the error is checked last.
 */
#include "VersionQueryFuzzTarget.h"

#include "programs/older/IniFile.h"
#include "programs/suite/DueCheck.h"
#include "tests/support/FuzzFiles.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace ZelkTest {

namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Fills Versione with 200 rows, "3.10.2026.0" to "3.10.2026.199", and adds a second table, so a
// query can also reach data outside the version table.
bool MakeDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    const char* script = "CREATE TABLE Versione (v TEXT, n INTEGER);"
                         "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < 199) "
                         "INSERT INTO Versione SELECT '3.10.2026.' || i, i FROM k;"
                         "CREATE TABLE Altro (x TEXT); INSERT INTO Altro VALUES ('9.9');";
    ok = ok && sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed on failure too, since SQLite usually hands out a handle even when opening fails.
    sqlite3_close(db);
    return ok;
}

} // namespace

QString FuzzVersionDatabase()
{
    static const QString path = [] {
        const QString file = FuzzScratchFolder() + QStringLiteral("/versions.db");
        // A file left by an earlier run already has the tables, and CREATE TABLE would fail on it.
        QFile::remove(file);
        return MakeDatabase(file) ? file : QString();
    }();
    return path;
}

bool FuzzVersionQuery(const std::uint8_t* data, std::size_t size)
{
    const QString db = FuzzVersionDatabase();
    static const QByteArray before = Digest(db);
    if (db.isEmpty())
        return true;
    // The list's reader gives at most this many characters, trimmed.
    const QString query = QString::fromUtf8(FuzzBytes(data, size)).left(Older::IniFile::kReadLength).trimmed();
    QString version, error;
    const bool read = Suite::DueCheck::DatabaseVersion(db, query, version, error);
    if (Digest(db) != before)
        return false;
    if (!read)
        return error.startsWith(db + QStringLiteral(": "));
    return error.isEmpty();
}

} // namespace ZelkTest
