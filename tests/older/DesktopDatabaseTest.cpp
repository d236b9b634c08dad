/*
 * Tests four helpers of the older programs: opening a desktop database, finding files whatever
 * their case, turning dates into text and back, and reading a file's version. The file tests
 * create real files in a temporary folder and check the result or reason that is reported for
 * each. The date tests share a fixture that changes the default locale of the process, because
 * reading a date depends on it.
 */
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileVersion.h"

#include "support/TempDir.h"

#include "zelk/Version.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Older::DateText;
using Older::DesktopDatabase;
using Older::FileLookup;

TEST(DesktopDatabaseTest, RefusesMissingOriginalAndForeignFiles)
{
    ZelkTest::TempDir dir;
    // 2048 zero bytes with the 15-character engine name at offset 4. The replacement is as long as
    // what it replaces, so the size stays 2048.
    QByteArray jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Row rows[] = {
        {"original engine", jet, "original desktop format"},
        {"text file", QByteArray(2048, 'x'), "not a database"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows use the same file name, so only the content can decide which reason is given.
        const QString path = dir.WriteFile(QStringLiteral("Byx.mdb"), row.bytes);
        DesktopDatabase db;
        QString error;
        EXPECT_FALSE(db.Open(path, error));
        EXPECT_TRUE(error.contains(path));
        EXPECT_TRUE(error.contains(QLatin1String(row.reason))) << error.toStdString();
        EXPECT_FALSE(db.IsOpen());
    }
    DesktopDatabase db;
    QString error;
    EXPECT_FALSE(db.Open(dir.FilePath(QStringLiteral("none.mdb")), error));
    EXPECT_TRUE(error.contains(QLatin1String("does not exist")));
}

TEST(FileLookupTest, FindsWithoutRegardToCase)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("Model3d.vexa"), "a");
    dir.WriteFile(QStringLiteral("rad.BMP"), "b");
    // The two names differ only in case, so this needs a file system that tells them apart.
    // Neither is spelled exactly "rad.bmp", so the lookup has no reason to prefer one and reports
    // Ambiguous.
    dir.WriteFile(QStringLiteral("Rad.bmp"), "c");
    // There is one answer for each name, in the order asked, and a missing file keeps its place in
    // the list.
    const auto found = FileLookup::Find(dir.Path(),
        QStringList{QStringLiteral("Model3D.VEXA"), QStringLiteral("rad.bmp"), QStringLiteral("sup.bmp")});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].result, FileLookup::Result::Found);
    EXPECT_EQ(found[0].path, dir.FilePath(QStringLiteral("Model3d.vexa")));
    EXPECT_EQ(found[1].result, FileLookup::Result::Ambiguous);
    EXPECT_EQ(found[2].result, FileLookup::Result::Missing);
    // Pattern characters in a name are taken literally.
    EXPECT_EQ(FileLookup::Find(dir.Path(), QStringLiteral("*.vexa")).result, FileLookup::Result::Missing);
}

TEST(FileLookupTest, PathsKeepTheFilesSpellingAndNameTheMissingOnesAsAsked)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("Model3D.STL"), "a");
    dir.WriteFile(QStringLiteral("rad.BMP"), "b");
    dir.WriteFile(QStringLiteral("Rad.bmp"), "c");
    const struct {
        const char* asked;
        const char* path;
    } cases[] = {
        {"model3d.stl", "Model3D.STL"},
        {"Model3D.STL", "Model3D.STL"},
        {"rad.bmp", "rad.bmp"}, // two spellings: neither is taken, the name as asked
        {"sup.bmp", "sup.bmp"},
    };
    for (const auto& c : cases) {
        // Path takes a folder and a name, Resolve a full path, and both must give the same answer.
        // When no single file matches, the name comes back as asked, so a message can still name
        // it.
        EXPECT_EQ(FileLookup::Path(dir.Path(), QLatin1String(c.asked)), dir.FilePath(QLatin1String(c.path))) << c.asked;
        EXPECT_EQ(FileLookup::Resolve(dir.FilePath(QLatin1String(c.asked))), dir.FilePath(QLatin1String(c.path))) << c.asked;
    }
    // An empty path stays empty and does not turn into some folder.
    EXPECT_TRUE(FileLookup::Resolve(QString()).isEmpty());
    EXPECT_TRUE(FileLookup::MissingText(dir.FilePath(QStringLiteral("sup.bmp"))).contains(QStringLiteral("sup.bmp")));
}

// The dates of the archive under a month-first locale.
class DateTextTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process, so the American one must not stay set for
    // later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(DateTextTest, WritesTheFixedForm)
{
    // The day comes first even under this locale, where the same text would otherwise mean 3
    // April.
    EXPECT_EQ(DateText::ToText(QDate(2021, 3, 4)), QStringLiteral("04/03/2021"));
    EXPECT_EQ(DateText::ToText(QDate(2019, 12, 25)), QStringLiteral("25/12/2019"));
}

TEST_F(DateTextTest, ReadsUnderAMonthFirstLocale)
{
    // Taken from the locale set in SetUp instead of being written out, so it follows whatever
    // short form Qt uses, even one with a two-digit year.
    const QString usShort = QLocale().toString(QDate(2020, 7, 9), QLocale::ShortFormat);
    struct Row {
        const char* name;
        QString text;
        bool emptyOnFailure;
        QDate expected;
    };
    // The padded "04/03/2021" is read day first as 4 March, while "7/9/2020" follows the locale
    // and is 9 July. In "2/31/2021/x" the fourth part is ignored and day 31 runs over the 28 days
    // of February by 3, giving 3 March. The flag decides what an empty text becomes: a null date
    // or today.
    const Row rows[] = {
        {"the archive's fixed form", "04/03/2021", true, QDate(2021, 3, 4)},
        {"fixed form, day above twelve", "25/12/2019", true, QDate(2019, 12, 25)},
        {"the locale's own short form", usShort, true, QDate(2020, 7, 9)},
        {"the locale's order with four-digit year", "7/9/2020", true, QDate(2020, 7, 9)},
        {"four parts in the locale's order, carried over", "2/31/2021/x", true, QDate(2021, 3, 3)},
        {"empty text, empty date", "", true, QDate()},
        {"empty text, today", "", false, QDate::currentDate()},
        {"damaged text", "ab/cd", true, QDate()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DateText::FromText(row.text, row.emptyOnFailure), row.expected);
    }
}

TEST(FileVersionTest, OwnFileAndOtherFolder)
{
    // The running test program is itself the file with a known version.
    EXPECT_EQ(Older::FileVersion::Text(QCoreApplication::applicationFilePath()), QStringLiteral(ZELK_VERSION_STRING));
    ZelkTest::TempDir dir;
    // A file without a version and a file that does not exist give the same word, so callers
    // cannot tell the two apart.
    EXPECT_EQ(Older::FileVersion::Text(dir.WriteFile(QStringLiteral("plexa.so"), "x")), QStringLiteral("error"));
    EXPECT_EQ(Older::FileVersion::Text(dir.FilePath(QStringLiteral("missing"))), QStringLiteral("error"));
}

} // namespace
