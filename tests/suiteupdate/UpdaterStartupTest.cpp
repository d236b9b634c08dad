// The updater's start-up: its settings file, the language and the backup folder.
#include "programs/older/LanguageTable.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "support/TempDir.h"

#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Suite::UpdateOptions;
using Suite::UpdaterContext;
using Suite::UpdaterStartup;

TEST(UpdaterStartupTest, MissingSettingsFileGivesTheDefaults)
{
    ZelkTest::TempDir dir;
    // The folder is empty, so every value below is a default and not something read.
    const UpdateOptions options(dir.Path());
    EXPECT_EQ(options.AccessType(), 0);
    EXPECT_EQ(options.Proxy(), QString());
    EXPECT_EQ(options.ServerWeb(), 0);
    // The user's own folder, not the temporary folder every user shares.
    EXPECT_EQ(options.RedistFolder(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/TByx/"));
    EXPECT_EQ(options.LogFile(), QStringLiteral("AutomaticUpdate.LOG"));
    EXPECT_FALSE(QFileInfo::exists(options.FilePath())) << "reading must not create the file";
}

TEST(UpdaterStartupTest, SettingsAreReadFromTheFileEachTime)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("AutomaticUpdate.ini"),
        "[Opzioni]\r\nServerWeb=1;second site\r\nAccessType=2x\r\nProxy=proxy.local:3128\r\nLogFile=U.LOG\r\n");
    UpdateOptions options(dir.Path());
    // Numbers are read from the start of the value up to the first character that does not belong:
    // "1;second site" gives 1 and "2x" gives 2.
    EXPECT_EQ(options.ServerWeb(), 1);
    EXPECT_EQ(options.AccessType(), 2);
    EXPECT_EQ(options.Proxy(), QStringLiteral("proxy.local:3128"));
    EXPECT_EQ(options.LogFile(), QStringLiteral("U.LOG"));
    ASSERT_TRUE(options.SetRedistFolder(QStringLiteral("/srv/redist/")));
    // A second object reads the folder back, which shows that the setter wrote it to the file and
    // did not just keep it in the first object.
    EXPECT_EQ(UpdateOptions(dir.Path()).RedistFolder(), QStringLiteral("/srv/redist/"));
    // A hand edit in between is seen by the next read.
    dir.WriteFile(QStringLiteral("AutomaticUpdate.ini"), "[Opzioni]\r\nServerWeb=3\r\n");
    // The same object is asked again after the whole file was replaced. It answered 1 before and
    // must answer 3 now, so a value must not be cached between reads.
    EXPECT_EQ(options.ServerWeb(), 3);
}

TEST(UpdaterStartupTest, LanguageComesFromByxIniWithTheCommentCut)
{
    ZelkTest::TempDir dir;
    // The first case has a remark right behind the code, which must not become part of the
    // language. In the other two the key is empty or stands in a section that is not read, and
    // both count as no choice.
    const std::pair<QByteArray, QString> cases[] = {
        { "[Opzioni]\r\nLingua=EN;x\r\n", QStringLiteral("EN") },
        // None chosen: the desktop's language, else English.
        { "[Opzioni]\r\nLingua=\r\n", Older::LanguageTable::DesktopCode() },
        { "[Other]\r\nLingua=EN\r\n", Older::LanguageTable::DesktopCode() },
    };
    // WriteFile gives back the path of the file it wrote, which goes straight to ReadLanguage.
    // Each round replaces the Byx.ini of the round before.
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(UpdaterStartup::ReadLanguage(dir.WriteFile(QStringLiteral("Byx.ini"), content)), expected) << content.constData();
    // A settings file that does not exist is treated like one without a choice, not as an error.
    EXPECT_EQ(UpdaterStartup::ReadLanguage(dir.FilePath(QStringLiteral("none.ini"))), Older::LanguageTable::DesktopCode());
}

TEST(UpdaterStartupTest, FirstStartCreatesTheBackupFolderAndALaterOneKeepsIt)
{
    ZelkTest::TempDir dir;
    UpdaterContext context;
    QString error;
    // Byx.ini is not there on purpose: a missing language file must not make the start fail.
    ASSERT_TRUE(UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error)) << error.toStdString();
    // Both folders in the context end with a slash, so a file name can be appended directly; the
    // journal path is a complete file name.
    EXPECT_EQ(context.programFolder, dir.Path() + QLatin1Char('/'));
    EXPECT_EQ(context.journalPath, dir.FilePath(QStringLiteral("AU_Backup.ini")));
    EXPECT_EQ(context.backupFolder, dir.FilePath(QStringLiteral("OLD/")));
    ASSERT_TRUE(QFileInfo(context.backupFolder).isDir());
    dir.WriteFile(QStringLiteral("OLD/kept.zip"), "zip");
    // The second call finds OLD already there. It has to succeed and leave the content alone,
    // since that folder holds the backups of earlier updates.
    ASSERT_TRUE(UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error));
    EXPECT_TRUE(QFileInfo::exists(dir.FilePath(QStringLiteral("OLD/kept.zip"))));
}

TEST(UpdaterStartupTest, ABackupFolderThatCannotBeMadeIsNamed)
{
    ZelkTest::TempDir dir;
    // A plain file called OLD takes the name the folder needs, so creating the folder fails
    // whatever rights the test runs with.
    dir.WriteFile(QStringLiteral("OLD"), "a file in the way");
    UpdaterContext context;
    QString error;
    EXPECT_FALSE(UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error));
    EXPECT_TRUE(error.contains(QStringLiteral("OLD"))) << error.toStdString();
}
