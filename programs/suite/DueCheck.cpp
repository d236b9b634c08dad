/*
 * Decides whether a package object should be offered, by comparing what the list offers with what
 * is on disk. Check first looks for the file, then picks a rule by type: a version text, a value
 * queried from an SQLite database, or a modification date. For a database, DatabaseVersion passes
 * the query through SafeQuery, then lets SQLite call QueryGuard while it compiles and runs the
 * statement. A Limits value carries one deadline and one cancel flag, so several checks given the
 * same value share the same time.
 */
#include "programs/suite/DueCheck.h"

#include "programs/suite/CommonCode.h"
#include "zelk/utils/VersionNumber.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace Suite {

namespace {

bool Is(const QString& text, const char* word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }


// Tries the formats in order and takes the first that fits the whole text, so slashes are read day
// first: "05/03/2025" is 5 March. "5/3/2025" fails the two-digit format and is caught by the
// second. A text that fits none gives an invalid date, which the caller must test.
QDate ReadDate(const QString& text)
{
    for (const char* format : { "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd.MM.yyyy", "yyyyMMdd" }) {
        const QDate date = QDate::fromString(text.trimmed(), QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

// One SELECT without a second statement, or a bare table name.
bool SafeQuery(const QString& query, QString& statement)
{
    const QString text = query.trimmed();
    static const QRegularExpression tableName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (tableName.match(text).hasMatch()) {
        // The pattern admits no quote character, so the name cannot end the quoted identifier
        // early. The quotes also let a table named like an SQL keyword be read.
        statement = QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(text);
        return true;
    }
    QString body = text;
    while (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    // Eight characters are the word, one blank and at least one more, and testing the size first
    // keeps at(6) in range. Trailing semicolons are already gone, so one that remains stands
    // inside the text and refuses it, even within a quoted string. "SELECT 1" passes here and is
    // refused later, because it reads no table.
    if (body.size() < 8 || !body.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || !body.at(6).isSpace()
        || body.contains(QLatin1Char(';')))
        return false;
    statement = body;
    return true;
}

// Lets the version query read its one table and nothing else: no recursion, no attached file, no
// pragma, no writing, only the functions that pick or tidy a version (each runs in time bounded by
// the length limit below); and stops it at a deadline. A step count alone would not see the time
// spent inside one call of a function.
struct QueryGuard {
    // SQLite calls Progress about once per this many virtual machine steps: a smaller number
    // notices the deadline sooner but costs more calls.
    static constexpr int kStepsPerCall = 1000;
    explicit QueryGuard(const DueCheck::Limits& limits) : limits(limits) {}
    // Held by reference, so the caller's limits must outlive the guard.
    const DueCheck::Limits& limits;
    QStringList tables;
    QString refusal;
    bool late = false;

    static bool IsAllowedFunction(const char* name)
    {
        static const char* const allowed[] = { "max", "min", "count", "coalesce", "ifnull", "nullif", "lower", "upper",
            "length", "substr", "substring" };
        // SQL function names ignore case, so the name is lowered before the comparison. A null
        // name becomes the empty text, which is not in the list and is refused.
        const QByteArray function = QByteArray(name ? name : "").toLower();
        return std::any_of(std::begin(allowed), std::end(allowed), [&](const char* entry) { return function == entry; });
    }
    static int Authorize(void* data, int action, const char* first, const char* second, const char*, const char*)
    {
        auto* guard = static_cast<QueryGuard*>(data);
        switch (action) {
        case SQLITE_SELECT:
            return SQLITE_OK;
        case SQLITE_READ: {
            const QString table = QString::fromUtf8(first);
            // SQLite asks once for each column read, so a table is noted only the first time.
            // Ignoring case keeps "Info" and "info" from counting as two tables.
            if (!guard->tables.contains(table, Qt::CaseInsensitive))
                guard->tables << table;
            return SQLITE_OK;
        }
        case SQLITE_FUNCTION:
            if (IsAllowedFunction(second))
                return SQLITE_OK;
            // The denial makes sqlite3_prepare_v2 fail; this text then replaces SQLite's general
            // message in the reason given to the user.
            guard->refusal = QStringLiteral("it calls %1(), which a version query does not need").arg(QString::fromUtf8(second));
            return SQLITE_DENY;
        default:
            guard->refusal = QStringLiteral("it does more than read one table");
            return SQLITE_DENY;
        }
    }
    static int Progress(void* data)
    {
        auto* guard = static_cast<QueryGuard*>(data);
        // Once set, late stays set, so DatabaseVersion can still tell why the query ended after
        // sqlite3_step has returned.
        guard->late = guard->late || guard->limits.Over();
        return guard->late ? 1 : 0;
    }
};

} // namespace

DueCheck::Limits DueCheck::Limits::Within(int milliseconds, const std::atomic<bool>* cancelled)
{
    Limits limits;
    // The steady clock does not jump when the system time is changed, so the time allowed stays
    // the same.
    limits.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    limits.cancelled = cancelled;
    // Whole seconds, used only in the message: 2000 gives 2, and 1500 gives 1.
    limits.seconds = milliseconds / 1000;
    return limits;
}

bool DueCheck::Limits::Over() const
{
    return (cancelled && cancelled->load()) || std::chrono::steady_clock::now() > deadline;
}

bool DueCheck::IsProgramType(const QString& type)
{
    return Is(type, "Application") || Is(type, "ActiveX") || Is(type, "ExeActiveX") || Is(type, "DLL");
}

bool DueCheck::IsNewerVersion(const QString& offered, const QString& installed)
{
    using Zelk::Utils::VersionNumber;
    return VersionNumber::IsNewer(VersionNumber::Parse(offered), VersionNumber::Parse(installed));
}

bool DueCheck::DatabaseVersion(const QString& databasePath, const QString& query, QString& version, QString& error,
    const Limits& limits)
{
    QString statement;
    if (!SafeQuery(query, statement)) {
        error = QStringLiteral("%1: the version query \"%2\" is not one SELECT statement").arg(databasePath, query);
        return false;
    }
    if (!QFileInfo(databasePath).isFile()) {
        error = QStringLiteral("%1: no such database").arg(databasePath);
        return false;
    }
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(databasePath);
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        error = QStringLiteral("%1: %2").arg(databasePath, QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot be opened"));
        // SQLite can hand back a connection even when opening fails. It is closed after its
        // message has been read, and closing a null one does nothing.
        sqlite3_close(db);
        return false;
    }
    QueryGuard guard(limits);
    // No text or blob the query makes may grow past what a version needs; this bounds each call of
    // the allowed functions.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 65536);
    // The authorizer must be in place before the statement is prepared, since the tables are
    // collected and forbidden actions refused during compilation. The guard is a local whose
    // address SQLite keeps, so it has to live until the connection is closed.
    sqlite3_set_authorizer(db, &QueryGuard::Authorize, &guard);
    sqlite3_progress_handler(db, QueryGuard::kStepsPerCall, &QueryGuard::Progress, &guard);
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = statement.toUtf8();
    const char* rest = nullptr;
    int status = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &prepared, &rest);
    bool ok = false;
    if (status != SQLITE_OK || !prepared) {
        error = QStringLiteral("%1: the version query \"%2\" is refused: %3")
                    .arg(databasePath, query, guard.refusal.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db)) : guard.refusal);
    } else if (!sqlite3_stmt_readonly(prepared) || guard.tables.size() != 1) {
        error = QStringLiteral("%1: the version query \"%2\" is refused: it must read one table").arg(databasePath, query);
    } else if ((status = sqlite3_step(prepared)) == SQLITE_ROW && sqlite3_column_count(prepared) > 0) {
        // The text belongs to the statement and ends with sqlite3_finalize, so it is copied into a
        // QString here. An SQL NULL comes back as a null pointer and gives an empty version, still
        // with success.
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        version = value ? QString::fromUtf8(value) : QString();
        ok = true;
    } else if (limits.cancelled && limits.cancelled->load()) {
        // Tested before the deadline, because a cancelled query also sets guard.late and would
        // otherwise be reported as out of time.
        error = QStringLiteral("%1: the version query \"%2\" was cancelled").arg(databasePath, query);
    } else if (status == SQLITE_INTERRUPT || guard.late) {
        error = QStringLiteral("%1: the version query \"%2\" was stopped after %3 seconds")
                    .arg(databasePath, query, QString::number(limits.seconds));
    } else if (status == SQLITE_DONE) {
        error = QStringLiteral("%1: the version query gives no row").arg(databasePath);
    } else {
        error = QStringLiteral("%1: %2").arg(databasePath, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open. Finalizing a null statement does nothing, so the refused cases may come
    // through here too.
    sqlite3_finalize(prepared);
    sqlite3_close(db);
    return ok;
}

DueCheck::Result DueCheck::Check(const PackageObject& object, const Limits& limits)
{
    Result result;
    const QString file = object.path + object.realName;
    result.found = !object.realName.isEmpty() && QFileInfo(file).isFile();
    if (!result.found) {
        // With no file there is nothing to update or patch, so only an object whose whole action
        // text is "New" or "View" is due.
        result.due = Is(object.actions, "New") || Is(object.actions, "View");
        return result;
    }
    const QString& type = object.type;
    // Nothing is installed over a version that is not older than the one offered: a replayed list
    // brings nothing back.
    if (Is(type, "TextHtml")) {
        // A page to show is always due; one to install goes by the version written beside it when it
        // was installed.
        result.due = Is(object.actions, "View") || IsNewerVersion(object.upgradeVersion, CommonCode::FileVersion(file));
    } else if (Is(type, "Database") || IsProgramType(type)) {
        result.showsInstalled = true;
        // DatabaseVersion can fail and fills result.error itself. For a program file the comma
        // expression stores the version and yields true, so a version that cannot be read is left
        // to the validity test below.
        const bool read = Is(type, "Database") ? DatabaseVersion(file, object.queryVersion, result.installed, result.error, limits)
                                               : (result.installed = CommonCode::FileVersion(file), true);
        if (!read)
            return result;
        // A copy whose version cannot be read may be newer than the offer: nothing says otherwise.
        if (!Zelk::Utils::VersionNumber::Parse(result.installed).IsValid()) {
            // Differs from a failed database query, which returns above with an error but leaves
            // this flag false.
            result.unreadable = true;
            result.error = result.installed == CommonCode::NoVersionText()
                ? QStringLiteral("%1: its installed version cannot be read").arg(file)
                : QStringLiteral("%1: its installed version \"%2\" cannot be read").arg(file, result.installed);
            return result;
        }
        // Besides being older, the installed version must begin with versionUpgradable, compared
        // as text: with "2." an installed 2.4.1 can be updated, while 1.9.0 is left alone.
        result.due = IsNewerVersion(object.upgradeVersion, result.installed) && result.installed.startsWith(object.versionUpgradable);
    } else if (Is(type, "CHM")) {
        result.showsInstalled = true;
        // A help file is judged by the day it was last modified. Equal days are not due: a file
        // changed on 10/03/2025 is replaced by an offer dated 11/03/2025, not by one dated
        // 10/03/2025.
        const QDate changed = QFileInfo(file).lastModified().date();
        result.installed = changed.toString(QStringLiteral("dd/MM/yyyy"));
        const QDate offered = ReadDate(object.upgradeVersion);
        if (!offered.isValid())
            result.error = QStringLiteral("%1: the date \"%2\" cannot be read").arg(object.section, object.upgradeVersion);
        result.due = offered.isValid() && changed < offered;
    }
    // A type that none of the branches names ends here as found and not due.
    return result;
}

} // namespace Suite
