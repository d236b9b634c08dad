#pragma once

#include "programs/older/DesktopDatabase.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>

class QSqlQuery;

namespace Byx {

struct ObjectRecord;

// The open project database of a case: key/value records in the tables Testo (0), Single (1),
// Date (2) and Note (3), keys compared without regard to case, and the drawn objects in Oggetti.
class ProjectDatabase {
public:
    ProjectDatabase();
    ~ProjectDatabase();

    // Refuses a file of the original engine with the message box naming the file.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_db.IsOpen(); }
    Older::DesktopDatabase& Database() { return m_db; }

    // Adds one record (an insert, never an update). A date is written as "yyyy-mm-dd", a number in
    // Testo with a point. A failed insert goes to the error report with the type, key and value.
    void RecordSave(int type, const QString& key, const QVariant& value);
    // The value of the first record with the key, or the type's default: "" for Testo and Note, the
    // given default for Single, a null date for Date. A missing key is silent; other failures add a
    // line to LoadErrors.
    QVariant RecordLoad(int type, const QString& key, const QVariant& defaultValue);
    const QString& LoadErrors() const { return m_loadErrors; }
    void ClearLoadErrors() { m_loadErrors.clear(); }

    // The rows of Oggetti in order; false without a table (older projects), silently.
    bool ReadObjects(std::vector<ObjectRecord>& objects);
    // Replaces every row of Oggetti.
    bool WriteObjects(const std::vector<ObjectRecord>& objects);

    // An empty project database with the five tables: the template new projects are copied from.
    static bool CreateTemplate(const QString& path);

private:
    QSqlQuery* Prepared(std::array<std::unique_ptr<QSqlQuery>, 4>& cache, int type, const QString& sql);

    Older::DesktopDatabase m_db;
    QString m_loadErrors;
    std::array<std::unique_ptr<QSqlQuery>, 4> m_inserts;
    std::array<std::unique_ptr<QSqlQuery>, 4> m_selects;
};

} // namespace Byx
