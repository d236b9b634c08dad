/*
 * Checks how the settings are read from an INI file, held to their ranges, written back, and how
 * the password is kept and compared. Each test works on files in its own temporary folder and goes
 * through Options::Load, apart from checks made directly on a record. The language table and the
 * environment belong to the whole process, so tests that change them put a value back at the end.
 */
#include "programs/Byx/Options.h"

#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Byx::Options;
using Byx::OptionsRecord;

// Window positions are judged against this size. The default position of the tooth-measures form
// is its half: 19200 / 2 = 9600 and 14400 / 2 = 7200.
const QSize kScreen(19200, 14400);

TEST(OptionsTest, MissingFileGivesTheDefaults)
{
    ZelkTest::TempDir dir;
    const OptionsRecord o = Options::Load(dir.FilePath("Byx.ini"), dir.Path(), kScreen);
    EXPECT_EQ(o.lingua, Older::LanguageTable::DesktopCode()) << "none chosen: the desktop's language, else English";
    EXPECT_EQ(o.curante, QStringLiteral("Nome e Cognome del medico"));
    EXPECT_EQ(o.spessoreLinea, 1);
    EXPECT_EQ(o.spessorePunto, 6);
    EXPECT_FLOAT_EQ(o.offsetCanino, 1.5f);
    EXPECT_FLOAT_EQ(o.distanzaArchi, 1.5f);
    EXPECT_EQ(o.misureDentiFormLeft, QStringLiteral("9600"));
    EXPECT_EQ(o.misureDentiFormTop, QStringLiteral("7200"));
    EXPECT_EQ(o.showViewFormTop, QStringLiteral("9600"));
    EXPECT_EQ(o.showViewFormLeft, QStringLiteral("7200"));
    EXPECT_FALSE(Options::PasswordIsSet(o));
    // With no password set, the empty text is the one that matches.
    EXPECT_TRUE(Options::PasswordMatches(o, QString()));
    EXPECT_EQ(Older::LanguageTable::Current(), Older::Language::English);
}

// The force-system program is looked for under the name the package installs it by: beside Byx
// when the folder the settings name does not hold it.
TEST(OptionsTest, TheInstalledQerdanBesideByxIsFound)
{
    ZelkTest::TempDir dir;
    const QString programs = dir.FilePath(QStringLiteral("lib/vexa"));
    const QString elsewhere = dir.FilePath(QStringLiteral("old copy"));
    ASSERT_TRUE(QDir().mkpath(programs) && QDir().mkpath(elsewhere));
    const QString path = dir.FilePath(QStringLiteral("Byx.ini"));
    ASSERT_TRUE(Older::IniFile::Write(path, QStringLiteral("Opzioni"), QStringLiteral("PathQerdan"), elsewhere));
    EXPECT_EQ(Options::Load(path, programs, kScreen).pathQerdan, elsewhere) << "nothing to find yet";
    // The name comes in as a string macro. An empty file is enough: its presence alone turns the
    // second result from the folder in the settings to the programs folder.
    QFile program(QDir(programs).filePath(QStringLiteral(QERDAN_PROGRAM_NAME)));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    EXPECT_EQ(Options::Load(path, programs, kScreen).pathQerdan, programs);
}

TEST(OptionsTest, ValuesReadWithTheirRanges)
{
    // The three last fields are what Load must give. Each row writes one key but states all three,
    // so it also shows that the other two keep their defaults of 1.5, 9600 and 1.
    struct Row {
        const char* name;
        QByteArray line;
        float offsetCanino;
        QString left;
        int16_t spessoreLinea;
    };
    // A value out of range is not clamped to the nearest limit. An offset of 5 falls back to the
    // default 1.5, not to 4, while a bad position becomes 0, not the default 9600. The position
    // 18500 is refused although it is below the width of 19200, so the limit lies before the
    // screen's edge.
    const Row rows[] = {
        {"offset above the range", "OffsetCanino=5", 1.5f, "9600", 1},
        {"offset at the low end", "OffsetCanino=0.2", 0.2f, "9600", 1},
        {"offset at the high end", "OffsetCanino=4", 4.f, "9600", 1},
        {"offset with a comma", "OffsetCanino=2,5", 2.5f, "9600", 1},
        {"negative position", "MisureDentiFormLeft=-300", 1.5f, "0", 1},
        {"position past the screen", "MisureDentiFormLeft=18500", 1.5f, "0", 1},
        {"leading digits of a thickness", "SpessoreLinea=3px", 1.5f, "9600", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::TempDir dir;
        // The file holds the section header and this single key; the other settings are absent
        // from it.
        const QString path = dir.WriteFile("Byx.ini", "[Opzioni]\r\n" + row.line + "\r\n");
        const OptionsRecord o = Options::Load(path, dir.Path(), kScreen);
        EXPECT_FLOAT_EQ(o.offsetCanino, row.offsetCanino);
        EXPECT_EQ(o.misureDentiFormLeft, row.left);
        EXPECT_EQ(o.spessoreLinea, row.spessoreLinea);
    }
}

TEST(OptionsTest, SaveWritesNumbersWithAPointAndReadsBack)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Byx.ini");
    OptionsRecord o;
    o.lingua = QStringLiteral("IT");
    o.offsetCanino = 2.5f;
    o.distanzaArchi = 0.75f;
    o.spessorePunto = 10;
    ASSERT_TRUE(Options::Save(o, path));
    const QByteArray bytes = ZelkTest::ReadAll(path);
    // The decimal sign is a point even though the record's language is Italian; the reader takes a
    // comma as well, as the table of the test before shows.
    EXPECT_TRUE(bytes.contains("OffsetCanino=2.5\r\n"));
    EXPECT_TRUE(bytes.contains("DistanzaArchi=0.75\r\n"));
    // Num is the key that holds the password. This record has none, and Save must not write the
    // key.
    EXPECT_FALSE(bytes.contains("Num="));
    const OptionsRecord back = Options::Load(path, dir.Path(), kScreen);
    EXPECT_FLOAT_EQ(back.offsetCanino, 2.5f);
    EXPECT_FLOAT_EQ(back.distanzaArchi, 0.75f);
    EXPECT_EQ(back.spessorePunto, 10);
    // The language from the record is now in force for the whole process, hence the return to
    // English on the next line.
    EXPECT_EQ(Older::LanguageTable::Current(), Older::Language::Italian);
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST(OptionsTest, PasswordDigestAndEarlierForm)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath("Byx.ini");
    OptionsRecord o;
    o.password = Options::PasswordDigest(QStringLiteral("Segreto1"));
    EXPECT_FALSE(o.password.contains(QStringLiteral("Segreto1")));
    // The same password gives another text each time, so two digests can't be compared with each
    // other; PasswordMatches has to judge.
    EXPECT_NE(o.password, Options::PasswordDigest(QStringLiteral("Segreto1")));
    ASSERT_TRUE(Options::SavePassword(o, path));
    const OptionsRecord back = Options::Load(path, dir.Path(), kScreen);
    EXPECT_TRUE(Options::PasswordIsSet(back));
    EXPECT_TRUE(Options::PasswordMatches(back, QStringLiteral("Segreto1")));
    EXPECT_FALSE(Options::PasswordMatches(back, QStringLiteral("segreto1")));
    EXPECT_FALSE(Options::PasswordMatches(back, QString()));

    OptionsRecord earlier;
    // The earlier form is three decimal digits for each character: 065 is A, 098 is b, 232 is è.
    // The shorter "Ab" would be 065098, and matching the beginning alone must not be enough.
    earlier.password = QStringLiteral("065098232");
    EXPECT_TRUE(Options::PasswordMatches(earlier, QString::fromUtf8("Abè")));
    EXPECT_FALSE(Options::PasswordMatches(earlier, QStringLiteral("Ab")));
    // An empty password has an empty digest, the same value that stands for no password set.
    EXPECT_EQ(Options::PasswordDigest(QString()), QString());
}

TEST(OptionsTest, EarlierPasswordFormsAreRewrittenAsPbkdf2)
{
    // The salted form joins a tag, the salt in hex and the hash in hex with dollar signs. The hash
    // runs over the raw salt bytes followed by the password, not over the salt's hex text.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QString sha = QStringLiteral("sha256$") + QString::fromLatin1(salt.toHex()) + QLatin1Char('$')
        + QString::fromLatin1(QCryptographicHash::hash(salt + QByteArray("Segreto1"), QCryptographicHash::Sha256).toHex());
    struct Case {
        const char* what;
        QString stored;
        QString password;
        // Rewritten as the file is read, not only at the first right password.
        bool onReading;
    };
    // The digit form can be turned back into the password, so reading the file is enough to
    // rewrite it. A hash can't be turned back, so that form has to wait until the right password
    // is typed.
    const Case cases[] = {
        { "three digits a character", QStringLiteral("065098232"), QString::fromUtf8("Ab\u00e8"), true },
        { "salted SHA-256", sha, QStringLiteral("Segreto1"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZelkTest::TempDir dir;
        const QString path = dir.FilePath("Byx.ini");
        ASSERT_TRUE(Older::IniFile::Write(path, QStringLiteral("Opzioni"), QStringLiteral("Num"), c.stored));
        // Reads the file again at each call, so it shows what is on disk and not what the record
        // holds.
        const auto stored = [&] { return Older::IniFile::Read(path, QStringLiteral("Opzioni"), QStringLiteral("Num"), QString(), 512); };
        OptionsRecord o = Options::Load(path, dir.Path(), kScreen);
        EXPECT_EQ(stored().startsWith(QStringLiteral("pbkdf2-sha256$")), c.onReading) << stored().toStdString();
        // The wrong password goes first; the right one must still be accepted after it and bring
        // the rewriting.
        EXPECT_FALSE(Options::CheckPassword(o, QStringLiteral("wrong")));
        EXPECT_TRUE(Options::CheckPassword(o, c.password));
        const QString rewritten = stored();
        EXPECT_TRUE(rewritten.startsWith(QStringLiteral("pbkdf2-sha256$600000$"))) << rewritten.toStdString();
        // The earlier text must be gone from the whole file, not just from its key.
        EXPECT_FALSE(ZelkTest::ReadAll(path).contains(c.stored.toLatin1()));
        const OptionsRecord back = Options::Load(path, dir.Path(), kScreen);
        // A password already in the new form is read back unchanged.
        EXPECT_EQ(back.password, rewritten);
        EXPECT_TRUE(Options::PasswordMatches(back, c.password));
        EXPECT_FALSE(Options::PasswordMatches(back, QString()));
    }
}

TEST(OptionsTest, TheInstallationsPasswordComesFirstAndStays)
{
    ZelkTest::TempDir system;
    const QString systemIni = system.FilePath(QStringLiteral("TByx/Byx.ini"));
    ASSERT_TRUE(QDir().mkpath(system.FilePath(QStringLiteral("TByx"))));
    OptionsRecord admin;
    admin.password = Options::PasswordDigest(QStringLiteral("Admin1"));
    ASSERT_TRUE(Options::SavePassword(admin, systemIni));
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    // From here on Load finds the installation's settings, in TByx/Byx.ini below the folder this
    // variable names.
    qputenv("XDG_CONFIG_DIRS", system.Path().toLocal8Bit());

    // The user's own file says there is no password, or another one.
    for (const QString& own : { QString(), Options::PasswordDigest(QStringLiteral("Mine")) }) {
        ZelkTest::TempDir dir;
        const QString path = dir.FilePath("Byx.ini");
        ASSERT_TRUE(Older::IniFile::Write(path, QStringLiteral("Opzioni"), QStringLiteral("Num"), own));
        // Taken before Load, so the last comparison covers both the reading and the refused
        // saving.
        const QByteArray before = ZelkTest::ReadAll(path);
        OptionsRecord o = Options::Load(path, dir.Path(), kScreen);
        EXPECT_TRUE(o.passwordFromSystem);
        EXPECT_TRUE(Options::PasswordIsSet(o));
        EXPECT_FALSE(Options::PasswordMatches(o, QString()));
        EXPECT_FALSE(Options::PasswordMatches(o, QStringLiteral("Mine")));
        EXPECT_TRUE(Options::CheckPassword(o, QStringLiteral("Admin1")));
        // Clearing the password in the record must not get round the installation's one:
        // SavePassword returns false and the user's file keeps its bytes.
        o.password.clear();
        EXPECT_FALSE(Options::SavePassword(o, path));
        EXPECT_EQ(ZelkTest::ReadAll(path), before);
    }
    qputenv("XDG_CONFIG_DIRS", oldDirs);
}

} // namespace
