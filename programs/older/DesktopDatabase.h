#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlError;
class QSqlQuery;

namespace Older {

// The desktop database files of the older programs (the archive's "Data.mdb", a case's "Byx.mdb",
// Qerdan's project files): SQLite files through QtSql under their old names. A file of the original
// desktop-database engine is recognised by its header and refused.
class DesktopDatabase {
public:
    DesktopDatabase();
    ~DesktopDatabase();
    DesktopDatabase(const DesktopDatabase&) = delete;
    DesktopDatabase& operator=(const DesktopDatabase&) = delete;

    // An existing file only. False with the reason in error (naming the file) when it is missing, of
    // the original format or not a database.
    bool Open(const QString& path, QString& error);
    // Creates the file when missing.
    bool Create(const QString& path, QString& error);
    void Close();
    bool IsOpen() const;
    QString Path() const { return m_path; }

    // One statement with bound parameters; false with the driver's reason in error.
    bool Execute(const QString& sql, const QVariantList& values, QString& error);
    bool HasTable(const QString& name) const;
    bool Begin();
    bool Commit();
    void Rollback();
    QSqlDatabase Connection() const;

    // The database engine's reason for a failure in the program's language (the engine speaks
    // English only), by its error code; the engine's own text goes to the log.
    static QString Reason(const QSqlError& error);

    // The original engine's files start with a fixed header; those are never opened here.
    static bool IsOriginalFormat(const QString& path);

private:
    bool OpenFile(const QString& path, QString& error);

    QString m_connection;
    QString m_path;
};

} // namespace Older
