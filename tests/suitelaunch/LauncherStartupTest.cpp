// The launcher's start-up: the command lines that only set the language, the language read with its
// comment cut, and the shared settings file copied from the program folder once.
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/suite/LauncherStartup.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using Suite::LauncherStartup;

// Checks LauncherStartup's static functions without opening a window: the command line, the stored
// language and the preparation of the settings file. The language numbers are the same throughout,
// 1 for EN and 0 for IT, both as CommandLineLanguage returns them and as SetLanguage takes them.
// The tests that need files work in a temporary folder of their own and compare what is on disk
// afterwards.
TEST(LauncherStartupTest, OnlyAnExactCodeIsALanguageCommandLine)
{
    const std::pair<QStringList, int> cases[] = {
        { { QStringLiteral("EN") }, 1 },
        { { QStringLiteral("IT") }, 0 },
        { { QStringLiteral("en") }, LauncherStartup::kNoLanguage },
        { { QStringLiteral(" EN") }, LauncherStartup::kNoLanguage },
        { { QStringLiteral("EN"), QStringLiteral("x") }, LauncherStartup::kNoLanguage },
        { {}, LauncherStartup::kNoLanguage },
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(LauncherStartup::CommandLineLanguage(arguments), expected) << arguments.join(QLatin1Char('|')).toStdString();
}

TEST(LauncherStartupTest, LanguageIsReadWithItsCommentCutAndWrittenBack)
{
    ZelkTest::TempDir dir;
    // A null expectation stands for the desktop's language. " EN ; x" is cut at the semicolon to "
    // EN " and then trimmed to "EN", while FR comes back as stored although the launcher has no
    // texts of its own for it.
    const std::pair<const char*, const char*> cases[] = { { "EN;comment", "EN" }, { "", nullptr }, { "FR", "FR" }, { " EN ; x", "EN" } };
    for (const auto& [stored, expected] : cases) {
        const QString file = dir.WriteFile(QStringLiteral("Byx.ini"), QByteArray("[Opzioni]\r\nLingua=") + stored + "\r\n");
        // None chosen: the desktop's.
        EXPECT_EQ(LauncherStartup::ReadLanguage(file), expected ? QString::fromLatin1(expected) : Older::LanguageTable::DesktopCode()) << stored;
    }
    Suite::LauncherContext context;
    context.settingsFile = dir.FilePath(QStringLiteral("new/Byx.ini"));
    context.language = QStringLiteral("FR");
    // The folder is made but not the file, so the first SetLanguage has to create Byx.ini.
    QDir().mkpath(dir.FilePath(QStringLiteral("new")));
    // One context runs through all rows, from FR to EN and then IT; the unknown number 7 also ends
    // with IT. Each change writes two keys, the code in Lingua and the language's name in Set.
    const std::tuple<int, const char*, const char*> changes[] = { { 1, "EN", "English" }, { 0, "IT", "Italiano" }, { 7, "IT", "Italiano" } };
    for (const auto& [number, lingua, set] : changes) {
        ASSERT_TRUE(LauncherStartup::SetLanguage(number, context));
        EXPECT_EQ(context.language, QString::fromLatin1(lingua));
        EXPECT_EQ(Older::IniFile::Read(context.settingsFile, QStringLiteral("Opzioni"), QStringLiteral("Lingua")), QString::fromLatin1(lingua));
        EXPECT_EQ(Older::IniFile::Read(context.settingsFile, QStringLiteral("Language"), QStringLiteral("Set")), QString::fromLatin1(set)) << number;
    }
}

TEST(LauncherStartupTest, TheShippedSettingsFileIsCopiedOnlyWhenThereIsNone)
{
    ZelkTest::TempDir dir;
    Suite::LauncherContext context;
    context.programFolder = dir.FilePath(QStringLiteral("program/"));
    context.settingsFolder = dir.FilePath(QStringLiteral("config/TByx/"));
    context.settingsFile = context.settingsFolder + QStringLiteral("Byx.ini");
    // Only the program's file exists here. The settings folder has not been created, so
    // PrepareSettings has to make it before copying.
    dir.WriteFile(QStringLiteral("program/Byx.ini"), "[Opzioni]\r\nLingua=EN\r\n");
    QString error;
    ASSERT_TRUE(LauncherStartup::PrepareSettings(context, error)) << error.toStdString();
    EXPECT_EQ(LauncherStartup::ReadLanguage(context.settingsFile), QStringLiteral("EN"));

    dir.WriteFile(QStringLiteral("config/TByx/Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
    // Both files now differ from the first copy and from each other, so copying again would show
    // in the result.
    dir.WriteFile(QStringLiteral("program/Byx.ini"), "[Opzioni]\r\nLingua=EN\r\n; newer\r\n");
    ASSERT_TRUE(LauncherStartup::PrepareSettings(context, error));
    // Compared byte by byte: the user's IT stays, and not even the "; newer" line is merged in.
    EXPECT_EQ(ZelkTest::ReadAll(context.settingsFile), QByteArray("[Opzioni]\r\nLingua=IT\r\n"));
}
