/*
 * Fixes how settings files are read and written: lookups fall back to a default, and a write
 * changes only the lines it has to. Each test puts a file in a scratch folder, passes its path to
 * static functions, and compares the value returned or the bytes of the whole file. Comparing
 * bytes matters because the text is stored in code page 1252, one byte per character, and because
 * untouched lines must keep their own line ends. A refused or failed write must leave what was
 * there.
 */
#include "programs/older/IniFile.h"

#include "support/ReadFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Older::IniFile;

// Each line serves a case below: Lingua stands twice to show which one wins, Long exceeds the
// length limit, and the accents are raw bytes (\xf2, \xe0) that would be wrong if read as UTF-8.
const QByteArray kFixture = "; settings shared by the older programs\r\n"
                            "[Opzioni]\r\n"
                            "Spaced= 12 \r\n"
                            "Empty=\r\n"
                            "Lingua=IT\r\n"
                            "Long=" + QByteArray(300, 'x') + "\r\n"
                            "Curante=Nicol\xf2 Perin\xe0\r\n"
                            "Half=0.5\r\n"
                            "Comma=2,5\r\n"
                            "Lingua=EN\r\n"
                            "\r\n"
                            "[Archivi]\r\n"
                            "PathArchivi=/archive\r\n";

TEST(IniFileTest, ReadsValuesAsTheOlderProgramsDo)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("Byx.ini"), kFixture);
    struct Row {
        const char* name;
        QString section, key, defaultValue;
        QString expected;
    };
    // The default is trimmed like a value from the file, so " 7 " comes back as "7". It also
    // replaces a value that is present but empty.
    const Row rows[] = {
        {"blanks trimmed", "Opzioni", "Spaced", "", "12"},
        {"empty value takes the default", "Opzioni", "Empty", "0", "0"},
        {"empty value without default", "Opzioni", "Empty", "", ""},
        {"key in other case", "opzioni", "LINGUA", "", "IT"},
        {"first match wins", "Opzioni", "Lingua", "EN", "IT"},
        {"cut at 254 characters", "Opzioni", "Long", "", QString(254, QLatin1Char('x'))},
        {"code page 1252 accents", "Opzioni", "Curante", "", QString::fromUtf8("Nicolò Perinà")},
        {"missing key", "Opzioni", "Nothing", " 7 ", "7"},
        {"missing section", "Altro", "Lingua", "EN", "EN"},
        {"key of another section", "Archivi", "Lingua", "", ""},
        {"other section", "Archivi", "PathArchivi", "", "/archive"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IniFile::Read(path, row.section, row.key, row.defaultValue), row.expected);
    }
    // The last argument replaces the limit of 254 characters, so the same 300 letters are cut at
    // 31.
    EXPECT_EQ(IniFile::Read(path, "Opzioni", "Long", "", 31), QString(31, QLatin1Char('x')));
    EXPECT_EQ(IniFile::Read(dir.FilePath("missing.ini"), "Opzioni", "Lingua", "EN"), QStringLiteral("EN"));
}

TEST(IniFileTest, ReadSingleFallsBackOutsideItsRange)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("Byx.ini"), kFixture);
    struct Row {
        const char* name;
        QString key, defaultValue;
        float minimum, maximum, expected;
    };
    // Half is 0.5: with a range of 1 to 5 it is too small and the default 1.5 is returned, with
    // 0.2 to 4 it is taken. A value out of range is not moved to the nearest limit. Defaults may
    // use a comma as well, as "1,5" shows.
    const Row rows[] = {
        {"below the range", "Half", "1.5", 1.f, 5.f, 1.5f},
        {"inside the range", "Half", "1.5", 0.2f, 4.f, 0.5f},
        {"written with a comma", "Comma", "1.5", 0.2f, 4.f, 2.5f},
        {"no number", "Lingua", "1.5", 0.f, 4.f, 1.5f},
        {"missing key", "Nothing", "1,5", 0.f, 4.f, 1.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(IniFile::ReadSingle(path, "Opzioni", row.key, row.defaultValue, row.minimum, row.maximum),
            row.expected);
    }
}

TEST(IniFileTest, WriteCreatesFileAndSection)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("new.ini"));
    ASSERT_TRUE(IniFile::Write(path, "Opzioni", "Curante", QString::fromUtf8("Dr. Nicolò")));
    EXPECT_EQ(ZelkTest::ReadAll(path), QByteArray("[Opzioni]\r\nCurante=Dr. Nicol\xf2\r\n"));
    ASSERT_TRUE(IniFile::Write(path, "Archivi", "PathArchivi", "/a"));
    // The section is found whatever its case, so no second one is made. The key goes to the end of
    // [Opzioni], before [Archivi], and the header keeps its first spelling.
    ASSERT_TRUE(IniFile::Write(path, "opzioni", "Lingua", "IT"));
    EXPECT_EQ(ZelkTest::ReadAll(path), QByteArray("[Opzioni]\r\nCurante=Dr. Nicol\xf2\r\nLingua=IT\r\n"
                                          "[Archivi]\r\nPathArchivi=/a\r\n"));
    EXPECT_EQ(IniFile::Read(path, "Opzioni", "Curante"), QString::fromUtf8("Dr. Nicolò"));
}

TEST(IniFileTest, WriteKeepsEveryOtherLineByteForByte)
{
    ZelkTest::TempDir dir;
    // The line "Other = a" ends with a bare LF and has blanks around its sign; both must survive a
    // write to another key.
    const QByteArray before = "; keep me\r\n[Opzioni]\r\nLingua=IT\r\nOther = a\n\r\n[Archivi]\r\nPathArchivi=/x\r\n";
    const QString path = dir.WriteFile(QStringLiteral("Byx.ini"), before);
    // The replaced line stays in its place but takes the spelling of the call, "lingua", while the
    // header keeps its own.
    ASSERT_TRUE(IniFile::Write(path, "OPZIONI", "lingua", "EN"));
    EXPECT_EQ(ZelkTest::ReadAll(path),
        QByteArray("; keep me\r\n[Opzioni]\r\nlingua=EN\r\nOther = a\n\r\n[Archivi]\r\nPathArchivi=/x\r\n"));
    // A new key goes after the section's last key, before the blank line.
    ASSERT_TRUE(IniFile::Write(path, "Opzioni", "DPI", "150"));
    EXPECT_EQ(ZelkTest::ReadAll(path), QByteArray("; keep me\r\n[Opzioni]\r\nlingua=EN\r\nOther = a\nDPI=150\r\n\r\n"
                                          "[Archivi]\r\nPathArchivi=/x\r\n"));
}

TEST(IniFileTest, SeveralKeysAreWrittenInOneGoInTheirOrder)
{
    ZelkTest::TempDir dir;
    // The flag came first once; written last now, it ends the section, after the data it stands for.
    const QString path = dir.WriteFile(QStringLiteral("Project.IN3"),
        "[E31]\r\nWS_ID1=0\r\nIS_N=3\r\nWS_ID2=1\r\n\r\n[E310]\r\nWS_ID=1\r\n");
    // The old lines of IS_N and WS_ID1 are taken out, WS_ID2 stays, and the three pairs follow it
    // in the order given, before the blank line. The name must match as a whole, so [E310] is left
    // alone. The blank in " 4" is written as it is.
    ASSERT_TRUE(IniFile::Write(path, "e31", { { "IS_N", " 4" }, { "IS_X0", " 5" }, { "WS_ID1", "1" } }));
    EXPECT_EQ(ZelkTest::ReadAll(path),
        QByteArray("[E31]\r\nWS_ID2=1\r\nIS_N= 4\r\nIS_X0= 5\r\nWS_ID1=1\r\n\r\n[E310]\r\nWS_ID=1\r\n"));
    // A section that does not exist yet is added at the end of the file with its keys in order.
    ASSERT_TRUE(IniFile::Write(path, "E320", { { "WS_ID1", "0" }, { "WS_ID2", "0" } }));
    EXPECT_TRUE(ZelkTest::ReadAll(path).endsWith("[E310]\r\nWS_ID=1\r\n[E320]\r\nWS_ID1=0\r\nWS_ID2=0\r\n"));
    // A file that cannot be written is reported.
    EXPECT_FALSE(IniFile::Write(dir.FilePath(QStringLiteral("missing/Project.IN3")), "E31", { { "IS_N", " 4" }, { "WS_ID1", "1" } }));
}

TEST(IniFileTest, WriteWithoutLastLineEnd)
{
    ZelkTest::TempDir dir;
    // The last line has no line end. One must be added first, or the new header would be joined to
    // the value as "x=1[B]".
    const QString path = dir.WriteFile(QStringLiteral("Byx.ini"), "[A]\r\nx=1");
    ASSERT_TRUE(IniFile::Write(path, "B", "y", "2"));
    EXPECT_EQ(ZelkTest::ReadAll(path), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
}

TEST(IniFileTest, FailedWriteKeepsTheOldFile)
{
    ZelkTest::TempDir dir;
    // The folder "sub" does not exist, and a write does not create it.
    const QString path = dir.FilePath(QStringLiteral("sub/Byx.ini"));
    EXPECT_FALSE(IniFile::Write(path, "A", "x", "1"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniFileTest, NumbersWithPointReadWithPointOrComma)
{
    EXPECT_EQ(IniFile::FormatNumber(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(IniFile::FormatNumber(-0.25), QStringLiteral("-0.25"));
    double value = 0;
    EXPECT_TRUE(IniFile::ParseNumber(QStringLiteral("2,25"), value));
    EXPECT_DOUBLE_EQ(value, 2.25);
    EXPECT_TRUE(IniFile::ParseNumber(QStringLiteral(" 3.5 "), value));
    EXPECT_DOUBLE_EQ(value, 3.5);
    // Text that is no number returns false and leaves the variable alone, so it still holds 3.5
    // from the call before.
    EXPECT_FALSE(IniFile::ParseNumber(QStringLiteral("abc"), value));
    EXPECT_DOUBLE_EQ(value, 3.5);
}

} // namespace

TEST(IniFileTest, LineBreaksAndSeparatorsAreRefusedAndWriteNothing)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("Byx.ini"), kFixture);
    struct Row {
        const char* name;
        QString section, key, value;
    };
    // A line break inside a name or value would begin a new line of the file: the first row would
    // add a second [Opzioni] with a key Num. An "=" in a key or a "]" in a section name would move
    // the point where the name ends.
    const Row rows[] = {
        {"a value with CR LF", "Cmd", "Cmd", "x\r\n[Opzioni]\r\nNum="},
        {"a value with LF", "Cmd", "Cmd", "x\n[Opzioni]\nNum="},
        {"a value with CR", "Cmd", "Cmd", "x\r[Opzioni]\rNum="},
        {"a key with LF", "Cmd", "Cmd\n[Opzioni]\nNum", "x"},
        {"a section with LF", "Cmd]\n[Opzioni", "Num", "x"},
        {"a key with =", "Opzioni", "Num=", "x"},
        {"a section with ]", "Opzioni]x", "Num", "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(IniFile::Write(path, row.section, row.key, row.value));
        // The first pair is valid, yet it must not be written either: one bad pair refuses the
        // whole call.
        EXPECT_FALSE(IniFile::Write(path, row.section, {{QStringLiteral("Fine"), QStringLiteral("1")}, {row.key, row.value}}));
        EXPECT_EQ(ZelkTest::ReadAll(path), kFixture);
        EXPECT_EQ(IniFile::Read(path, QStringLiteral("Opzioni"), QStringLiteral("Num")), QString());
    }
}

// A pipe, a socket or a link to a device named for a settings file: every reader gives what it gives
// for a missing file at once (opening a pipe would wait for a writer for good), every writer refuses
// and leaves it there.
TEST(IniFileTest, NoPlainFileIsReadOrReplaced)
{
    ZelkTest::TempDir dir;
    const QString fifo = dir.FilePath(QStringLiteral("fifo.ini"));
    ASSERT_TRUE(ZelkTest::MakeFifo(fifo));
    const QString socket = dir.FilePath(QStringLiteral("socket.ini"));
    ASSERT_TRUE(ZelkTest::MakeSocket(socket));
    // A link is judged by what it points to, so links to a pipe and to a device are tried as well
    // as the pipe and the socket themselves.
    const QString fifoLink = dir.FilePath(QStringLiteral("fifo-link.ini"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString deviceLink = dir.FilePath(QStringLiteral("device-link.ini"));
    ASSERT_TRUE(QFile::link(ZelkTest::DeviceFile(), deviceLink));
    for (const QString& path : {fifo, socket, fifoLink, deviceLink}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(IniFile::Read(path, "Opzioni", "Lingua", "IT"), QStringLiteral("IT"));
        EXPECT_TRUE(IniFile::Sections(path).isEmpty());
        EXPECT_TRUE(IniFile::ReadSections(path).empty());
        EXPECT_FLOAT_EQ(IniFile::ReadSingle(path, "Opzioni", "Half", "0.25", 0.F, 1.F), 0.25F);
        // A reader only gives its default here, which looks the same as a missing key; this call
        // is the one that tells the caller something is wrong.
        EXPECT_FALSE(IniFile::Unreadable(path).isEmpty());
        EXPECT_FALSE(IniFile::Write(path, "Opzioni", "Lingua", "EN"));
        // Had a write put a new file in its place, the path would now be a plain file.
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    // The link itself must survive too, not just the pipe behind it.
    EXPECT_TRUE(QFileInfo(fifoLink).isSymLink());
}
