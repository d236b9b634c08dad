// The helpers both suite programs share: INI values with and without comments, leading numbers,
// the folder choice and the version text.
#include "programs/suite/CommonCode.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using Suite::CommonCode;

TEST(SuiteCommonCodeTest, IniReadCutsTrimsAndStripsComments)
{
    ZelkTest::TempDir dir;
    const QString ini = dir.WriteFile(QStringLiteral("a.ini"),
        "[Opzioni]\r\nLong=" + QByteArray(300, 'x') + "\r\nCommented=  EN ; the language\r\nOnlyComment=;nothing\r\n"
        "Padded=   value   \r\n");
    struct Case {
        const char* key;
        bool strip;
        QString expected;
    };
    const Case cases[] = {
        { "Long", false, QString(254, QLatin1Char('x')) },
        { "Commented", true, QStringLiteral("EN") },
        { "Commented", false, QStringLiteral("EN ; the language") },
        { "OnlyComment", true, QString() },
        { "Padded", false, QStringLiteral("value") },
        { "Missing", true, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QString::fromLatin1(c.key), ini, c.strip), c.expected) << c.key;
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Other"), QStringLiteral("Padded"), ini, false), QString());
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Padded"), dir.FilePath(QStringLiteral("none.ini")), false), QString());
}

TEST(SuiteCommonCodeTest, IniWriteCreatesFileAndSection)
{
    ZelkTest::TempDir dir;
    const QString ini = dir.FilePath(QStringLiteral("new.ini"));
    ASSERT_TRUE(CommonCode::IniWrite(QStringLiteral("Opzioni"), QStringLiteral("RedistFolder"), QStringLiteral("/tmp/r/"), ini));
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("RedistFolder"), ini, true), QStringLiteral("/tmp/r/"));
    EXPECT_FALSE(CommonCode::IniWrite(QStringLiteral("Opzioni"), QStringLiteral("K"), QStringLiteral("v"), dir.FilePath(QStringLiteral("no/such/dir/x.ini"))));
}

TEST(SuiteCommonCodeTest, LeadingNumberReadsTheNumberAtTheStart)
{
    const std::pair<const char*, int> cases[] = {
        { "1;comment", 1 }, { "2x", 2 }, { "x2", 0 }, { "", 0 }, { " 3", 3 }, { "-2", -2 }, { "2.6", 3 }, { ".4", 0 },
        { "99999999", 0 },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CommonCode::LeadingNumber(QString::fromLatin1(text)), expected) << text;
}

TEST(SuiteCommonCodeTest, GetFolderEndsWithOneSeparatorAndKeepsTheStartOnCancel)
{
    FakeUserDialogs dialogs;
    dialogs.nextDirectory = QStringLiteral("/");
    EXPECT_EQ(CommonCode::GetFolder(QStringLiteral("/start/"), nullptr), QStringLiteral("/"));
    dialogs.nextDirectory = QStringLiteral("/data/redist");
    EXPECT_EQ(CommonCode::GetFolder(QStringLiteral("/start/"), nullptr), QStringLiteral("/data/redist/"));
    dialogs.nextDirectory.clear();
    EXPECT_EQ(CommonCode::GetFolder(QStringLiteral("/start/"), nullptr), QStringLiteral("/start/"));
    // The title as the user reads it, without a mnemonic marker.
    EXPECT_EQ(dialogs.captions.value(0), QStringLiteral("Selezionare una cartella"));
}

TEST(SuiteCommonCodeTest, FileVersionIsTheWholeVersion)
{
    ZelkTest::TempDir dir;
    const QString program = dir.WriteFile(QStringLiteral("Byx"), "program");
    const QString noVersion = QStringLiteral("Informazioni sulla versione non disponibili");
    // Every field as written: the third is what tells 3.10.2026.0 from 3.10.2025.0.
    const std::pair<const char*, QString> cases[] = {
        { "2.1.0.5", QStringLiteral("2.1.0.5") },
        { "2.10.00", QStringLiteral("2.10.00") },
        { "3.10.2026.0", QStringLiteral("3.10.2026.0") },
        { "3.11", QStringLiteral("3.11") },
        { "not a version", noVersion },
    };
    for (const auto& [text, expected] : cases) {
        dir.WriteFile(QStringLiteral("Byx.version"), QByteArray(text) + "\n");
        EXPECT_EQ(CommonCode::FileVersion(program), expected) << text;
    }
    EXPECT_EQ(CommonCode::FileVersion(dir.FilePath(QStringLiteral("missing.exe"))), noVersion);
}
