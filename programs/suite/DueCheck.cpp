#include "programs/suite/DueCheck.h"

#include "programs/suite/CommonCode.h"
#include "zelk/utils/Updater.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace Suite {

namespace {

bool Is(const QString& text, const char* word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }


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
        statement = QStringLiteral("SELECT * FROM \"%1\"").arg(text);
        return true;
    }
    QString body = text;
    while (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    if (body.size() < 8 || !body.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || !body.at(6).isSpace()
        || body.contains(QLatin1Char(';')))
        return false;
    statement = body;
    return true;
}

} // namespace

bool DueCheck::IsProgramType(const QString& type)
{
    return Is(type, "Application") || Is(type, "ActiveX") || Is(type, "ExeActiveX") || Is(type, "DLL");
}

bool DueCheck::IsNewerVersion(const QString& offered, const QString& installed)
{
    Zelk::Utils::Updater::Version server {}, own {};
    Zelk::Utils::Updater::ParseVersionText(offered.toLatin1(), server);
    Zelk::Utils::Updater::ParseVersionText(installed.toLatin1(), own);
    return Zelk::Utils::Updater::IsNewer(server, own);
}

bool DueCheck::DatabaseVersion(const QString& databasePath, const QString& query, QString& version, QString& error)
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
    const QString connection = QStringLiteral("suite-version-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            error = QStringLiteral("%1: %2").arg(databasePath, db.lastError().text());
        } else {
            QSqlQuery q(db);
            if (!q.exec(statement)) {
                error = QStringLiteral("%1: %2").arg(databasePath, q.lastError().text());
            } else if (!q.next() || q.record().count() == 0) {
                error = QStringLiteral("%1: the version query gives no row").arg(databasePath);
            } else {
                version = q.value(0).toString();
                ok = true;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

DueCheck::Result DueCheck::Check(const PackageObject& object)
{
    Result result;
    const QString file = object.path + object.realName;
    result.found = !object.realName.isEmpty() && QFileInfo(file).isFile();
    if (!result.found) {
        result.due = Is(object.actions, "New") || Is(object.actions, "View");
        return result;
    }
    const QString& type = object.type;
    if (Is(type, "TextHtml")) {
        result.due = true;
    } else if (Is(type, "Database")) {
        result.showsInstalled = true;
        if (DatabaseVersion(file, object.queryVersion, result.installed, result.error))
            result.due = result.installed == object.upgradeVersion || result.installed.startsWith(object.versionUpgradable);
    } else if (IsProgramType(type)) {
        result.showsInstalled = true;
        result.installed = CommonCode::FileVersion(file);
        result.due = IsNewerVersion(object.upgradeVersion, result.installed) && result.installed.startsWith(object.versionUpgradable);
    } else if (Is(type, "CHM")) {
        result.showsInstalled = true;
        const QDate changed = QFileInfo(file).lastModified().date();
        result.installed = changed.toString(QStringLiteral("dd/MM/yyyy"));
        const QDate offered = ReadDate(object.upgradeVersion);
        if (!offered.isValid())
            result.error = QStringLiteral("%1: the date \"%2\" cannot be read").arg(object.section, object.upgradeVersion);
        result.due = offered.isValid() && changed < offered;
    }
    return result;
}

} // namespace Suite
