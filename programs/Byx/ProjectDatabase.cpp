/*
 * Keeps a project's values as key/value rows in four tables chosen by a type from 0 to 3, and its
 * drawn objects as rows of Oggetti. Open must succeed before records are read or written.
 * RecordSave and RecordLoad then fetch their statement from Prepared, which builds it on first use
 * and caches it by type until Close drops it. Save failures leave through a ProcedureGuard, while
 * load failures gather as text in m_loadErrors for the caller to collect. ReadObjects and
 * WriteObjects move the whole object list at once, and CreateTemplate builds the empty schema that
 * the other methods expect.
 */
#include "programs/Byx/ProjectDatabase.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IniFile.h"
#include "programs/older/ProcedureGuard.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace Byx {

namespace {

// Indexed by record type, so the order must match the types 0 to 3 that callers pass. The names go
// into the SQL as they stand, hence the brackets around those that could be read as type words.
const char* const kTables[] = {"Testo", "[Single]", "[Date]", "[Note]"};

// Numbers and dates get a fixed format of their own, so 5 March 2024 becomes "05/03/2024"; other
// values use Qt's own text conversion. RecordSave uses this both for the text it stores and for
// the value shown in its error details.
QString TextOf(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Older::IniFile::FormatNumber(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

} // namespace

ProjectDatabase::ProjectDatabase() = default;

ProjectDatabase::~ProjectDatabase() { Close(); }

bool ProjectDatabase::Open(const QString& path)
{
    // Cached statements belong to the previous connection, so they are dropped before another file
    // is opened.
    Close();
    QString error;
    if (m_db.Open(path, error))
        return true;
    Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Error), error);
    return false;
}

void ProjectDatabase::Close()
{
    // The statements are destroyed while their connection is still there, then the connection is
    // closed. m_loadErrors is not touched, so its text lasts until ClearLoadErrors.
    for (auto& query : m_inserts)
        query.reset();
    for (auto& query : m_selects)
        query.reset();
    m_db.Close();
}

// The cache owns the returned query, and the pointer is good until Close. The type indexes the
// array unchecked, so callers must have refused anything outside 0 to 3. The sql text counts only
// on the first call for a type; later calls get the statement already prepared, so one cache must
// not be used with differing texts.
QSqlQuery* ProjectDatabase::Prepared(std::array<std::unique_ptr<QSqlQuery>, 4>& cache, int type, const QString& sql)
{
    std::unique_ptr<QSqlQuery>& query = cache[static_cast<std::size_t>(type)];
    if (!query) {
        query = std::make_unique<QSqlQuery>(m_db.Connection());
        if (!query->prepare(sql)) {
            Zelk::Utils::Log("ProjectDatabase: cannot prepare %s on %s: %s", qPrintable(sql), qPrintable(m_db.Path()),
                qPrintable(query->lastError().text()));
            // An empty slot makes the next call try to prepare again instead of handing out a
            // broken statement.
            query.reset();
            return nullptr;
        }
    }
    return query.get();
}

void ProjectDatabase::RecordSave(int type, const QString& key, const QVariant& value)
{
    // Both kTables and the statement cache are indexed by type below, so this check has to come
    // first.
    if (type < 0 || type > 3) {
        Zelk::Components::UserDialogs::Current().ShowInformation(nullptr, QStringLiteral("Byx"),
            QStringLiteral("Tipo di dati non gestito nella procedura di salvataggio dati"));
        return;
    }
    QVariant stored;
    switch (type) {
    case 0:
    case 3:
        stored = TextOf(value);
        break;
    // Passing through float gives the stored number the precision of the fields in memory: 0.1 is
    // kept as about 0.100000001.
    case 1:
        stored = static_cast<double>(value.toFloat());
        break;
    // An invalid date is stored as NULL, which RecordLoad turns back into a null date.
    case 2:
        stored = value.toDate().isValid() ? QVariant(value.toDate().toString(Qt::ISODate)) : QVariant();
        break;
    }
    Older::ProcedureGuard guard(QStringLiteral("Modulo modByx.Sub.Record_Save"));
    // The two-text form of arg fills %2 and %3 in one pass, so a key that happens to contain "%3"
    // is not taken for a placeholder.
    const QString details = QStringLiteral("Type=%1||Key=%2||Value=%3").arg(type).arg(key, TextOf(value));
    guard.Step(
        [&]() -> Older::ProcedureGuard::StepResult {
            QSqlQuery* insert = Prepared(m_inserts, type,
                QStringLiteral("INSERT INTO %1 (Key, Value) VALUES (?, ?)").arg(QLatin1String(kTables[type])));
            if (!insert)
                return Older::RunError{3078, Older::DesktopDatabase::Reason(m_db.Connection().lastError()), 0};
            insert->bindValue(0, key);
            insert->bindValue(1, stored);
            if (!insert->exec())
                return Older::RunError{3000, Older::DesktopDatabase::Reason(insert->lastError()), 0};
            return {};
        },
        details);
}

QVariant ProjectDatabase::RecordLoad(int type, const QString& key, const QVariant& defaultValue)
{
    if (type < 0 || type > 3) {
        Zelk::Components::UserDialogs::Current().ShowInformation(nullptr, QStringLiteral("Byx"),
            QStringLiteral("Tipo di dati non gestito nella procedura di lettura dati e non caricato\r\nTipo: %1\r\nKey: %2")
                .arg(type)
                .arg(key));
        return QVariant();
    }
    // Only type 1 uses the caller's default; for the other types defaultValue is ignored.
    const QVariant fallback = type == 1 ? defaultValue : type == 2 ? QVariant(QDate()) : QVariant(QString());
    // RecordSave only inserts, so a key can occur more than once. Ordering by rowid makes the
    // lowest row win: with rows 4 and 9 for one key, row 4 is read.
    QSqlQuery* select = Prepared(m_selects, type,
        QStringLiteral("SELECT Value FROM %1 WHERE Key = ? COLLATE NOCASE ORDER BY rowid LIMIT 1")
            .arg(QLatin1String(kTables[type])));
    // Stays false when the query runs but finds no row, which is how a missing key is kept apart
    // from a real failure.
    bool failed = !select;
    if (select) {
        select->bindValue(0, key);
        failed = !select->exec();
        if (!failed && select->next()) {
            // The value is copied out before finish, which ends the result set but keeps the
            // statement prepared for the next key.
            const QVariant value = select->value(0);
            select->finish();
            switch (type) {
            // A NULL number counts as a missing one and yields the default, without an entry in
            // the error text.
            case 1:
                return value.isNull() ? fallback : QVariant(static_cast<float>(value.toDouble()));
            // Only the first ten characters are parsed, so "2024-03-05 00:00:00" still reads as 5
            // March 2024. Text that is not a date gives a null date.
            case 2:
                return QVariant(QDate::fromString(value.toString().left(10), Qt::ISODate));
            default:
                return value.toString();
            }
        }
        select->finish();
    }
    if (failed) {
        // The heading is added once, before the first failure; each failure then adds its own
        // line.
        if (m_loadErrors.isEmpty())
            m_loadErrors = Messages::Get(Msg::DataNotFound);
        m_loadErrors += QStringLiteral("\r\nTipo: %1 - Key: %2").arg(type).arg(key);
    }
    return fallback;
}

bool ProjectDatabase::ReadObjects(std::vector<ObjectRecord>& objects)
{
    // Cleared before anything can fail, so a false result leaves an empty list and not the objects
    // of an earlier project.
    objects.clear();
    if (!m_db.HasTable(QStringLiteral("Oggetti")))
        return false;
    QSqlQuery query(m_db.Connection());
    if (!query.exec(QStringLiteral("SELECT Vista, NumOggetto, Tipo, ColoreLinea, ColoreInterno, ColoreTesto, Spessore, "
                                   "FontSize, text, ElencoPunti FROM Oggetti ORDER BY rowid"))) {
        Zelk::Utils::Log("ProjectDatabase: cannot read the drawn objects of %s: %s", qPrintable(m_db.Path()),
            qPrintable(query.lastError().text()));
        return false;
    }
    while (query.next()) {
        ObjectRecord o;
        o.vista = query.value(0).toInt();
        o.numOggetto = static_cast<int16_t>(query.value(1).toInt());
        o.tipo = query.value(2).toInt();
        // Colours are unsigned 32-bit values and go through 64 bits, because one such as
        // 4294967295 does not fit a signed int. WriteObjects widens them the same way.
        o.coloreLinea = static_cast<uint32_t>(query.value(3).toLongLong());
        o.coloreInterno = static_cast<uint32_t>(query.value(4).toLongLong());
        o.coloreTesto = static_cast<uint32_t>(query.value(5).toLongLong());
        o.spessore = static_cast<int16_t>(query.value(6).toInt());
        o.fontSize = static_cast<int16_t>(query.value(7).toInt());
        o.text = query.value(8).toString();
        o.elencoPunti = query.value(9).toString();
        objects.push_back(o);
    }
    return true;
}

// Opens no transaction of its own. The delete and the inserts stand or fall together only if the
// caller has begun one, as ProjectFile::Save does.
bool ProjectDatabase::WriteObjects(const std::vector<ObjectRecord>& objects)
{
    QString error;
    if (!m_db.Execute(QStringLiteral("DELETE FROM Oggetti"), {}, error)) {
        Zelk::Utils::Log("ProjectDatabase: cannot empty the drawn objects of %s: %s", qPrintable(m_db.Path()),
            qPrintable(error));
        return false;
    }
    QSqlQuery insert(m_db.Connection());
    insert.prepare(QStringLiteral("INSERT INTO Oggetti (Vista, NumOggetto, Tipo, ColoreLinea, ColoreInterno, "
                                  "ColoreTesto, Spessore, FontSize, text, ElencoPunti) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    for (const ObjectRecord& o : objects) {
        // The order must follow the column list of the insert above, and the loop bound of 10 must
        // change with it.
        const QVariant values[] = {o.vista, o.numOggetto, o.tipo, static_cast<qlonglong>(o.coloreLinea),
            static_cast<qlonglong>(o.coloreInterno), static_cast<qlonglong>(o.coloreTesto), o.spessore, o.fontSize,
            o.text, o.elencoPunti};
        for (int i = 0; i < 10; ++i)
            insert.bindValue(i, values[i]);
        if (!insert.exec()) {
            Zelk::Utils::Log("ProjectDatabase: cannot write a drawn object to %s: %s", qPrintable(m_db.Path()),
                qPrintable(insert.lastError().text()));
            return false;
        }
    }
    return true;
}

bool ProjectDatabase::CreateTemplate(const QString& path)
{
    // An existing file at the path is replaced, so the tables are always created in a new
    // database.
    QFile::remove(path);
    Older::DesktopDatabase db;
    QString error;
    if (!db.Create(path, error))
        return false;
    // Key columns are indexed but not unique, since RecordSave may add a key again. Their NOCASE
    // collation carries over to the indexes and matches the comparison in RecordLoad.
    const char* const statements[] = {
        "CREATE TABLE Testo (Key TEXT COLLATE NOCASE, Value TEXT)",
        "CREATE TABLE [Single] (Key TEXT COLLATE NOCASE, Value REAL)",
        "CREATE TABLE [Date] (Key TEXT COLLATE NOCASE, Value TEXT)",
        "CREATE TABLE [Note] (Key TEXT COLLATE NOCASE, Value TEXT)",
        "CREATE INDEX TestoKey ON Testo (Key)",
        "CREATE INDEX SingleKey ON [Single] (Key)",
        "CREATE INDEX DateKey ON [Date] (Key)",
        "CREATE INDEX NoteKey ON [Note] (Key)",
        ("CREATE TABLE Oggetti (Vista INTEGER, NumOggetto INTEGER, Tipo INTEGER, ColoreLinea INTEGER, "
         "ColoreInterno INTEGER, ColoreTesto INTEGER, Spessore INTEGER, FontSize INTEGER, text TEXT, ElencoPunti TEXT)"),
    };
    for (const char* sql : statements) {
        if (!db.Execute(QString::fromLatin1(sql), {}, error)) {
            Zelk::Utils::Log("ProjectDatabase: cannot make the template %s: %s", qPrintable(path), qPrintable(error));
            // The database is closed first, then the half-made file is removed so that it cannot
            // be copied as a template.
            db.Close();
            QFile::remove(path);
            return false;
        }
    }
    return true;
}

} // namespace Byx
