// Which objects of a package list are due: by type, version prefix and numeric version order, by
// the version a database holds (read-only), by a help file's date, and by absence.
#include "programs/suite/CommonCode.h"
#include "programs/suite/DueCheck.h"
#include "support/FuzzFiles.h"
#include "support/ReadFile.h"
#include "VersionQueryFuzzTarget.h"
#include "zelk/utils/FileUtils.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using Suite::DueCheck;
using Suite::PackageObject;

namespace {

PackageObject Object(const QString& folder, const char* name, const char* type, const char* actions, const char* offered,
    const char* prefix)
{
    PackageObject object;
    object.section = QString::fromLatin1(name);
    object.path = folder + QLatin1Char('/');
    object.realName = QString::fromLatin1(name);
    object.type = QString::fromLatin1(type);
    object.actions = QString::fromLatin1(actions);
    object.upgradeVersion = QString::fromLatin1(offered);
    object.versionUpgradable = QString::fromLatin1(prefix);
    return object;
}

bool MakeDatabase(const QString& path, const QString& version)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral("CREATE TABLE t (v TEXT)")) && q.exec(QStringLiteral("INSERT INTO t VALUES ('%1')").arg(version));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    return ok;
}

} // namespace

TEST(DueCheckTest, VersionsCompareAsNumbers)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "1.10.00", "1.9.00", true },
        { "10.00.00", "9.00.00", true },
        { "1.9.00", "1.10.00", false },
        { "2.01.05", "2.01.05", false },
        { "2.01.06", "Informazioni sulla versione non disponibili", true },
        // Every field counts: an older list cannot bring back an older build of the same minor.
        { "3.10.2025", "3.10.2026.0", false },
        { "3.10.2026", "3.10.2026.0", false },
        { "3.10.2026.1", "3.10.2026.0", true },
        { "3.10.2026.0.1", "3.10.2026.0", true },
        { "3.11", "3.10.2026.0", true },
        { "3.11", "3.11", false },
        // An offer that is no version is never newer.
        { "3.x.1", "2.0.0", false },
        { "", "2.0.0", false },
        { "-3.0", "2.0.0", false },
    };
    for (const auto& [offered, installed, newer] : cases)
        EXPECT_EQ(DueCheck::IsNewerVersion(QString::fromLatin1(offered), QString::fromLatin1(installed)), newer) << offered << " / " << installed;
}

TEST(DueCheckTest, ObjectsAreDueByTheirType)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("page.htm"), "<p>news</p>");
    dir.WriteFile(QStringLiteral("installed.htm"), "<p>news</p>");
    ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(dir.FilePath(QStringLiteral("installed.htm")), QStringLiteral("2.00.00")));
    dir.WriteFile(QStringLiteral("data.txt"), "data");
    const QString help = dir.WriteFile(QStringLiteral("Byx_EN.chm"), "help");
    {
        QFile file(help);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2006, 12, 15), QTime(10, 0)), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(MakeDatabase(dir.FilePath(QStringLiteral("archive.db")), QStringLiteral("3.02")));
    // The running test program carries the build's version.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString own = Suite::CommonCode::FileVersion(QCoreApplication::applicationFilePath());
    ASSERT_NE(own, Suite::CommonCode::NoVersionText());
    const QByteArray major = own.section(QLatin1Char('.'), 0, 0).toLatin1();
    const QByteArray nextMajor = QByteArray::number(major.toInt() + 1) + ".00.00";
    const QByteArray nextMajorTen = QByteArray::number(major.toInt() + 10) + ".00.00";

    struct Case {
        const char* what;
        PackageObject object;
        bool due;
    };
    auto database = [&](const char* offered, const char* prefix) {
        PackageObject object = Object(dir.Path(), "archive.db", "Database", "Update", offered, prefix);
        object.queryVersion = QStringLiteral("SELECT v FROM t");
        return object;
    };
    const Case cases[] = {
        // A page is shown, whatever its versions; one to write has no version to go by and is not due.
        { "a page to show", Object(dir.Path(), "page.htm", "TextHtml", "View", "", "x"), true },
        { "a page without a version to write over", Object(dir.Path(), "page.htm", "TextHtml", "Update", "", "x"), false },
        { "a page newer than none", Object(dir.Path(), "page.htm", "TextHtml", "Update", "2.00.00", ""), true },
        { "a page at its installed version", Object(dir.Path(), "installed.htm", "TextHtml", "Update", "2.00.00", ""), false },
        { "a page older than installed", Object(dir.Path(), "installed.htm", "TextHtml", "Update", "1.09.00", ""), false },
        { "a page newer than installed", Object(dir.Path(), "installed.htm", "TextHtml", "Update", "2.00.01", ""), true },
        { "a plain file never", Object(dir.Path(), "data.txt", "File", "Update", "9.00.00", ""), false },
        // Never the installed version again, nor an older one: a replayed list brings nothing back.
        { "database at the offered version", database("3.02", ""), false },
        { "database newer than offered", database("3.01", "3."), false },
        { "database with the prefix", database("4.00", "3."), true },
        { "database neither", database("4.00", "2."), false },
        { "help older than the date", Object(dir.Path(), "Byx_EN.chm", "CHM", "Update", "16/12/2006", ""), true },
        { "help of the same day", Object(dir.Path(), "Byx_EN.chm", "CHM", "Update", "15/12/2006", ""), false },
        { "help date unreadable", Object(dir.Path(), "Byx_EN.chm", "CHM", "Update", "soon", ""), false },
        { "missing and New", Object(dir.Path(), "absent.exe", "Application", "new", "1.00.00", ""), true },
        { "missing and View", Object(dir.Path(), "absent.htm", "TextHtml", "View", "", ""), true },
        { "missing and Update", Object(dir.Path(), "absent.exe", "Application", "Update", "1.00.00", ""), false },
        { "missing and Update/View", Object(dir.Path(), "absent.exe", "Application", "Update/View", "1.00.00", ""), false },
    };
    for (const Case& c : cases) {
        const DueCheck::Result result = DueCheck::Check(c.object);
        EXPECT_EQ(result.due, c.due) << c.what << " (installed " << result.installed.toStdString() << ", " << result.error.toStdString() << ")";
    }

    struct ProgramCase {
        QByteArray offered;
        QByteArray prefix;
        bool due;
    };
    const ProgramCase programs[] = {
        { nextMajor, "", true },
        { nextMajorTen, major + ".", true }, // numbers: 10 above 9 whatever the text order
        { nextMajor, "0.", false },
        { own.toLatin1(), "", false },
    };
    for (const ProgramCase& c : programs) {
        PackageObject object = Object(programFolder, "", "Application", "Update", c.offered.constData(), c.prefix.constData());
        object.realName = program;
        const DueCheck::Result result = DueCheck::Check(object);
        EXPECT_TRUE(result.showsInstalled);
        EXPECT_EQ(result.installed, own);
        EXPECT_EQ(result.due, c.due) << c.offered.constData() << " prefix " << c.prefix.constData();
    }
}

TEST(DueCheckTest, VersionQueriesAreReadOnlyAndOneSelectOnly)
{
    ZelkTest::TempDir dir;
    const QString db = dir.FilePath(QStringLiteral("archive.db"));
    ASSERT_TRUE(MakeDatabase(db, QStringLiteral("3.02")));
    struct Case {
        const char* query;
        bool ok;
    };
    const Case cases[] = {
        { "t", true },
        { "SELECT v FROM t", true },
        { "select v from t;", true },
        { "DELETE FROM t", false },
        { "SELECT v FROM t; DELETE FROM t", false },
        { "t; DROP TABLE t", false },
        { "SELECT", false },
        // One read of the versions table and nothing else.
        { "SELECT v FROM t WHERE v IN (SELECT v FROM t)", true },
        { "SELECT sql FROM sqlite_master", true },
        { "SELECT v FROM t, sqlite_master", false },
        { "SELECT '9.99'", false },
        { "SELECT load_extension('x')", false },
        { "SELECT v FROM t WHERE (SELECT count(*) FROM pragma_table_info('t')) > 0", false },
    };
    for (const Case& c : cases) {
        QString version, error;
        EXPECT_EQ(DueCheck::DatabaseVersion(db, QString::fromLatin1(c.query), version, error), c.ok) << c.query << ": " << error.toStdString();
        if (c.ok && !QByteArray(c.query).contains("sqlite_master")) {
            EXPECT_EQ(version, QStringLiteral("3.02"));
        } else if (!c.ok) {
            EXPECT_TRUE(error.contains(QStringLiteral("archive.db"))) << c.query << ": " << error.toStdString();
        }
    }
    // A query without rows gives no version.
    QString version, error;
    EXPECT_FALSE(DueCheck::DatabaseVersion(db, QStringLiteral("SELECT v FROM t WHERE 0 = 1"), version, error));
    ASSERT_TRUE(DueCheck::DatabaseVersion(db, QStringLiteral("t"), version, error));
    EXPECT_EQ(version, QStringLiteral("3.02")) << "the table is unchanged";
}

TEST(DueCheckTest, AVersionQueryThatRunsOnIsStopped)
{
    ZelkTest::TempDir dir;
    const QString db = dir.FilePath(QStringLiteral("archive.db"));
    ASSERT_TRUE(MakeDatabase(db, QStringLiteral("3.02")));
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grow"));
        connection.setDatabaseName(db);
        ASSERT_TRUE(connection.open());
        QSqlQuery q(connection);
        for (int i = 0; i < 10; ++i) // 1024 rows
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t SELECT v FROM t")));
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grow"));
    const QByteArray before = ZelkTest::ReadAll(db);
    // Recursion and functions a version does not need are refused before anything runs; a billion
    // rows of the one table, each through a function, run into the time limit.
    const std::pair<const char*, const char*> cases[] = {
        { "SELECT v FROM t WHERE v IN (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n)",
            "refused" },
        { "SELECT printf('%.*c', 2000000000, 'x') FROM t", "it calls printf(), which a version query does not need" },
        { "SELECT printf('%2000000000d', v) FROM t", "it calls printf(), which a version query does not need" },
        { "SELECT replace(zeroblob(60000), x'00', v) FROM t", "which a version query does not need" },
        { "SELECT v FROM t WHERE v LIKE '%a%a%a%a%a%a%a%a%b'", "it calls like(), which a version query does not need" },
        { "SELECT max(upper(a.v) || b.v) FROM t a, t b, t c", "was stopped after 2 seconds" },
    };
    for (const auto& [query, reason] : cases) {
        SCOPED_TRACE(query);
        QString version, error;
        EXPECT_FALSE(DueCheck::DatabaseVersion(db, QString::fromLatin1(query), version, error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(reason))) << error.toStdString();
        EXPECT_TRUE(error.startsWith(db)) << error.toStdString();
    }
    EXPECT_EQ(ZelkTest::ReadAll(db), before) << "nothing changed in the database";
    QString version, error;
    ASSERT_TRUE(DueCheck::DatabaseVersion(db, QStringLiteral("t"), version, error)) << error.toStdString();
    EXPECT_EQ(version, QStringLiteral("3.02"));
    // The functions that pick or tidy a version still serve.
    ASSERT_TRUE(DueCheck::DatabaseVersion(db, QStringLiteral("SELECT max(upper(substr(v, 1, 4))) FROM t"), version, error))
        << error.toStdString();
    EXPECT_EQ(version, QStringLiteral("3.02"));
}

// The version query's fuzz target starts from queries of every kind above: tidy ones, refused ones
// (printf widths among them) and one that runs into the time limit.
TEST(DueCheckTest, FuzzSeeds)
{
    const std::vector<QByteArray> seeds = {
        "Versione",
        "SELECT max(v) FROM Versione",
        "SELECT upper(substr(v, 1, 9)) FROM Versione WHERE n = 199",
        "SELECT v FROM Versione, Altro",
        "SELECT printf('%.*c', 2000000000, 'x') FROM Versione",
        "SELECT v FROM Versione; DELETE FROM Versione",
        "SELECT v FROM Versione WHERE n IN (WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k) SELECT i FROM k)",
        "SELECT max(upper(a.v) || b.v) FROM Versione a, Versione b, Versione c",
    };
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzVersionQuery(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())))
            << seed.constData();
    QString version, error;
    ASSERT_TRUE(DueCheck::DatabaseVersion(ZelkTest::FuzzVersionDatabase(), QString::fromLatin1(seeds[1]), version, error))
        << error.toStdString();
    EXPECT_EQ(version, QStringLiteral("3.10.2026.99")) << "the greatest text";
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("versionquery", seeds));
}
