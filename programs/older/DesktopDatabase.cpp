#include "programs/older/DesktopDatabase.h"

#include "zelk/utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>

namespace Older {

namespace {

std::atomic<int> g_connections{0};

} // namespace

DesktopDatabase::DesktopDatabase()
    : m_connection(QStringLiteral("older_db_%1").arg(++g_connections))
{
}

DesktopDatabase::~DesktopDatabase() { Close(); }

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
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("%1: the database file does not exist").arg(path);
        Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
        return false;
    }
    if (IsOriginalFormat(path)) {
        error = QStringLiteral("%1: a database of the original desktop format, which this program does not read")
                    .arg(path);
        Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
        return false;
    }
    return OpenFile(path, error);
}

bool DesktopDatabase::Create(const QString& path, QString& error) { return OpenFile(path, error); }

bool DesktopDatabase::OpenFile(const QString& path, QString& error)
{
    Close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = QStringLiteral("%1: %2").arg(path, db.lastError().text());
            Zelk::Utils::Log("DesktopDatabase: cannot open %s", qPrintable(error));
        } else {
            // Reading the schema makes SQLite look at the file: a file that is no database fails here.
            QSqlQuery check(db);
            if (check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                m_path = path;
                return true;
            }
            error = QStringLiteral("%1: not a database (%2)").arg(path, check.lastError().text());
            Zelk::Utils::Log("DesktopDatabase: %s", qPrintable(error));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
    return false;
}

void DesktopDatabase::Close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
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

QSqlDatabase DesktopDatabase::Connection() const { return QSqlDatabase::database(m_connection, false); }

bool DesktopDatabase::Execute(const QString& sql, const QVariantList& values, QString& error)
{
    QSqlQuery query(Connection());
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

bool DesktopDatabase::HasTable(const QString& name) const
{
    return Connection().tables().contains(name, Qt::CaseInsensitive);
}

bool DesktopDatabase::Begin() { return Connection().transaction(); }

bool DesktopDatabase::Commit() { return Connection().commit(); }

void DesktopDatabase::Rollback() { Connection().rollback(); }

} // namespace Older
