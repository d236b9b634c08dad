/*
 * Wraps one named QtSql connection to an SQLite file, registered while the file is open and
 * removed on closing. Open checks the file before handing it to the opening step it shares with
 * Create, and statements and transactions then run on that same connection. Failures from the
 * engine pass through one translation into words for the user. Opening another file closes the
 * current one first, even if the new one then fails.
 */
#include "programs/older/DesktopDatabase.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>

namespace Older {

namespace {

// QtSql keeps its connections in one list for the whole process, so each object needs a name of
// its own. The atomic count keeps names distinct when objects are made on several threads.
std::atomic<int> g_connections{0};

} // namespace

DesktopDatabase::DesktopDatabase()
    : m_connection(QStringLiteral("older_db_%1").arg(++g_connections))
{
}

DesktopDatabase::~DesktopDatabase() { Close(); }

QString DesktopDatabase::Reason(const QSqlError& error)
{
    Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error.text()));
    bool known = false;
    // The primary result code: the low byte of an extended one.
    const int code = error.nativeErrorCode().toInt(&known) & 0xFF;
    // An error without a numeric code, such as one with an empty code string, gets the general
    // wording.
    if (!known)
        return LanguageTable::Pick("errore del database", "database error");
    // An extended code lands on its family's case: 266, a failed read, is 256 + 10 and is reported
    // as case 10.
    switch (code) {
    case 3: // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return LanguageTable::Pick("accesso negato", "access denied");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return LanguageTable::Pick("il file è in uso da un altro programma", "the file is in use by another program");
    case 8: // SQLITE_READONLY
        return LanguageTable::Pick("il file non si può scrivere", "the file cannot be written");
    case 10: // SQLITE_IOERR
        return LanguageTable::Pick("errore di lettura o scrittura sul disco", "the disk cannot be read or written");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return LanguageTable::Pick("il file è danneggiato o non è un database", "the file is damaged or is not a database");
    case 13: // SQLITE_FULL
        return LanguageTable::Pick("il disco è pieno", "the disk is full");
    case 14: // SQLITE_CANTOPEN
        return LanguageTable::Pick("il file non si apre", "the file cannot be opened");
    default:
        return LanguageTable::Pick("errore del database (codice %1)", "database error (code %1)").arg(code);
    }
}

// Compares 15 bytes from offset 4. A file that is too short or cannot be read gives false, which
// leaves the reason to the later opening step.
bool DesktopDatabase::IsOriginalFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(32);
    return head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB";
}

bool DesktopDatabase::Open(const QString& path, QString& error)
{
    // SQLite creates a missing file when it opens one, so a wrong path has to be caught here.
    if (!QFileInfo(path).isFile()) {
        error = LanguageTable::Pick("%1: il file del database non esiste", "%1: the database file does not exist").arg(path);
        Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
        return false;
    }
    if (IsOriginalFormat(path)) {
        error = LanguageTable::Pick("%1: un database del formato originale, che questo programma non legge",
            "%1: a database of the original desktop format, which this program does not read")
                    .arg(path);
        Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
        return false;
    }
    return OpenFile(path, error);
}

// An existing database is opened with its contents kept, not emptied.
bool DesktopDatabase::Create(const QString& path, QString& error) { return OpenFile(path, error); }

bool DesktopDatabase::OpenFile(const QString& path, QString& error)
{
    // The connection name is used again below, so the old connection has to go first.
    Close();
    {
        // The inner block ends the handle and the query before removeDatabase, which must not run
        // while either still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = QStringLiteral("%1: %2").arg(path, Reason(db.lastError()));
            Zelk::Utils::Log("DesktopDatabase: cannot open %s", qPrintable(error));
        } else {
            // Reading the schema makes SQLite look at the file: a file that is no database fails here.
            QSqlQuery check(db);
            if (check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                // Set only once the schema has been read, so a failed opening leaves the path
                // empty.
                m_path = path;
                return true;
            }
            error = QStringLiteral("%1: %2").arg(path, Reason(check.lastError()));
            Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
    return false;
}

// Does nothing when no connection is registered, so it can be called repeatedly and from the
// destructor.
void DesktopDatabase::Close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The false asks for the handle without opening the file again.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_path.clear();
}

bool DesktopDatabase::IsOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

// Gives an invalid handle while nothing is open. Callers must let go of their copies before Close,
// since removing a connection still in use breaks their queries.
QSqlDatabase DesktopDatabase::Connection() const { return QSqlDatabase::database(m_connection, false); }

// Values are bound by position, in list order. Rows the statement returns are dropped with the
// local query, and error is left untouched on success.
bool DesktopDatabase::Execute(const QString& sql, const QVariantList& values, QString& error)
{
    QSqlQuery query(Connection());
    if (!query.prepare(sql)) {
        error = Reason(query.lastError());
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = Reason(query.lastError());
        return false;
    }
    return true;
}

bool DesktopDatabase::HasTable(const QString& name) const
{
    // SQLite ignores case in table names, so the comparison does too. Views are not counted.
    return Connection().tables().contains(name, Qt::CaseInsensitive);
}

// SQLite does not nest transactions, so a second Begin before Commit or Rollback returns false.
bool DesktopDatabase::Begin() { return Connection().transaction(); }

bool DesktopDatabase::Commit() { return Connection().commit(); }

void DesktopDatabase::Rollback() { Connection().rollback(); }

} // namespace Older
