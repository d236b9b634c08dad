// The registry kept in settings files: value types as they are stored and read back, the user's
// file over the installation's, listing, and document types seen by the desktop.
#include "programs/older/Registry.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/QtTexts.h"

#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include "zelk/utils/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

using Older::Registry;

namespace {

// The user's configuration and data folders and the installation's configuration folder, fresh
// for each test.
class RegistryTest : public ::testing::Test {
protected:
    // The old values are all saved before the first is replaced. The folders are only named here;
    // a test that needs one on disk before the registry writes makes it itself.
    void SetUp() override
    {
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME" })
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", m_dir.FilePath(QStringLiteral("user")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", m_dir.FilePath(QStringLiteral("system")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dir.FilePath(QStringLiteral("data")).toLocal8Bit());
    }
    void TearDown() override
    {
        // A variable that was not set comes back empty, which the XDG rules treat the same as
        // unset.
        for (const auto& saved : m_saved)
            qputenv(saved.first, saved.second);
    }

    // Each root key has a file of its own: "HKEY_CURRENT_USER" gives
    // user/Corvane/registry/HKEY_CURRENT_USER.ini below the temporary folder.
    QString UserFile(const char* root) const
    {
        return m_dir.FilePath(QStringLiteral("user/Corvane/registry/%1.ini").arg(QLatin1String(root)));
    }
    // Puts a value in the installation's file without going through Registry, so both the key,
    // with slashes, and the text must already be in their stored form. The QSettings object writes
    // the file when it goes out of scope at the end of the method.
    void SystemValue(const QString& key, const QString& stored) const
    {
        QDir().mkpath(m_dir.FilePath(QStringLiteral("system/Corvane/registry")));
        QSettings file(m_dir.FilePath(QStringLiteral("system/Corvane/registry/HKEY_LOCAL_MACHINE.ini")), QSettings::IniFormat);
        file.setValue(key, stored);
    }
    // Reads past Registry to show the text as stored. A missing key gives an empty string, which
    // the tests take as "nothing written".
    QString StoredRaw(const char* root, const QString& key) const
    {
        return QSettings(UserFile(root), QSettings::IniFormat).value(key).toString();
    }
    // Fills in the fields that address one value. An empty name means the key's default value. The
    // type matters for writing; a read that finds the value replaces it with the type found.
    static Registry At(uint32_t root, const QString& section, const QString& name, int32_t type = 0)
    {
        Registry r;
        r.classKey = root;
        r.sectionKey = section;
        r.valueKey = name;
        r.valueType = type;
        return r;
    }

    // Destroyed with the fixture, after TearDown has already pointed the environment elsewhere.
    ZelkTest::TempDir m_dir;
    // The names are string literals, so keeping bare pointers to them is enough.
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

} // namespace

// One object writes, the file is checked raw, and a second object reads. The number in brackets is
// the stored type, which can differ from the one asked for: a REG_SZ with a %NAME% in it is kept
// as hex(2), and a REG_EXPAND_SZ with a lone percent sign as hex(1).
TEST_F(RegistryTest, ValuesAreStoredInTheFormTheirContentAsksFor)
{
    // The "expand" case names this variable, so its text "%ZELK_REGISTRY_PROBE%;x" must read back
    // as "here;x" while the file keeps the name.
    qputenv("ZELK_REGISTRY_PROBE", "here");
    struct Case {
        const char* name;
        int32_t type;
        QVariant value;
        QString raw;    // what the user's file holds, empty when nothing is written
        QVariant back;  // what reading gives
        int32_t backType;
    } cases[] = {
        { "expand", Registry::REG_SZ, QStringLiteral("%ZELK_REGISTRY_PROBE%;x"), QStringLiteral("hex(2):255a454c4b5f52454749535452595f50524f4245253b7800"),
            QStringLiteral("here;x"), Registry::REG_EXPAND_SZ },
        { "percent", Registry::REG_EXPAND_SZ, QStringLiteral("50%"), QStringLiteral("hex(1):35302500"), QStringLiteral("50%"), Registry::REG_SZ },
        { "two percents", Registry::REG_SZ, QStringLiteral("%%"), QStringLiteral("hex(1):252500"), QStringLiteral("%%"), Registry::REG_SZ },
        { "empty", Registry::REG_SZ, QString(QLatin1String("")), QStringLiteral("hex(1):"), QString(QLatin1String("")), Registry::REG_SZ },
        { "number", Registry::REG_DWORD, 256, QStringLiteral("hex(4):00010000"), 256, Registry::REG_DWORD },
        { "big endian written as machine order", Registry::REG_DWORD_BIG_ENDIAN, -2, QStringLiteral("hex(4):feffffff"), -2, Registry::REG_DWORD },
        { "bytes", Registry::REG_BINARY, QByteArray("\x01\x02", 2), QStringLiteral("hex(3):0102"), QByteArray("\x01\x02", 2), Registry::REG_BINARY },
        { "double as number", Registry::REG_DWORD, 1.5, QString(), QStringLiteral("default"), 99 },
        { "unknown type", 11, QStringLiteral("x"), QString(), QStringLiteral("default"), 99 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Registry writer = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Test"), QString::fromLatin1(c.name), c.type);
        // This holds for the last two cases too: a fraction as REG_DWORD and the type 11 write
        // nothing, yet SetValue reports success.
        EXPECT_TRUE(writer.SetValue(c.value));
        // The backslashes of the section become slashes in the file. Texts end in a zero byte, so
        // "%%" is 25 25 00, while an empty text has no bytes at all. Numbers are stored low byte
        // first: 256 is 0x00000100 and gives 00 01 00 00.
        EXPECT_EQ(StoredRaw("HKEY_CURRENT_USER", QStringLiteral("Software/Zelk/Test/") + QString::fromLatin1(c.name)), c.raw);
        // No stored value has the type 99, so finding it afterwards shows that the read left the
        // field alone.
        Registry reader = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Test"), QString::fromLatin1(c.name), 99);
        reader.defaultValue = QStringLiteral("default");
        EXPECT_EQ(reader.Value(), c.back);
        EXPECT_EQ(reader.valueType, c.backType) << "a missing value keeps the type";
    }
    // A byte array is the only binary value.
    Registry binary = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Test"), QStringLiteral("bin"), Registry::REG_BINARY);
    // Unlike the two cases above that are passed over, text offered as REG_BINARY is refused, and
    // the object keeps the error for LastError.
    EXPECT_FALSE(binary.SetValue(QStringLiteral("text")));
    EXPECT_EQ(binary.LastError().number, 26001);
    EXPECT_TRUE(binary.LastError().source.endsWith(QStringLiteral(".cRegistry")));
}

// The texts are put in the file with QSettings, as if typed. Missing bytes count as zeros at the
// end, so the byte order decides the result: hex(5):0102 is 01 02 00 00 with the high byte first,
// 0x01020000, while hex(4):01 is 01 00 00 00 with the low byte first, 1. The digits after "dword:"
// are hexadecimal, so 1f is 31.
TEST_F(RegistryTest, NumbersWrittenByHandWithFewerBytesReadAsIfZerosFollowed)
{
    // A big-endian number of one byte once read before its bytes.
    const struct {
        const char* stored;
        int32_t value;
        int32_t type;
    } cases[] = {
        {"hex(5):01", 0x01000000, Registry::REG_DWORD_BIG_ENDIAN},
        {"hex(5):0102", 0x01020000, Registry::REG_DWORD_BIG_ENDIAN},
        {"hex(5):", 0, Registry::REG_DWORD_BIG_ENDIAN},
        {"hex(4):01", 1, Registry::REG_DWORD},
        {"dword:1f", 31, Registry::REG_DWORD},
    };
    QDir().mkpath(QFileInfo(UserFile("HKEY_CURRENT_USER")).path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            // QSettings writes the file when it is destroyed, so this block must end before the
            // reader looks. Each turn overwrites the same key.
            QSettings file(UserFile("HKEY_CURRENT_USER"), QSettings::IniFormat);
            file.setValue(QStringLiteral("Software/Zelk/Test/hand"), QString::fromLatin1(c.stored));
        }
        // No type is given, so the one checked below can only come from the stored text.
        Registry reader = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Test"), QStringLiteral("hand"));
        EXPECT_EQ(reader.Value(), QVariant(c.value));
        EXPECT_EQ(reader.valueType, c.type);
    }
}

TEST_F(RegistryTest, TheInstallationsValuesAreReadAndTheUsersOnesWin)
{
    // Low byte first, 10 27 00 00 is 0x2710, which is 10000.
    SystemValue(QStringLiteral("Software/Corvane Applications/Programmi/DefLanguage"), QStringLiteral("hex(4):10270000"));
    SystemValue(QStringLiteral("Software/Corvane Applications/Programmi/Order"), QStringLiteral("hex(5):00000100"));
    SystemValue(QStringLiteral("Software/Corvane Applications/Programmi/Typed"), QStringLiteral("dword:0000000a"));
    // One object serves the whole test; changing valueKey alone moves it to another value under
    // the same key.
    Registry language = At(Registry::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Corvane Applications\\Programmi"), QStringLiteral("DefLanguage"));
    EXPECT_EQ(language.Value().toInt(), 10000);
    language.valueKey = QStringLiteral("Order");
    EXPECT_EQ(language.Value().toInt(), 256) << "big endian 00 00 01 00";
    EXPECT_EQ(language.valueType, Registry::REG_DWORD_BIG_ENDIAN);
    language.valueKey = QStringLiteral("Typed");
    EXPECT_EQ(language.Value().toInt(), 10);
    language.valueKey = QStringLiteral("Missing");
    // Without a default, a missing value is an invalid QVariant, and its toInt() is 0. Code that
    // asks only for the number cannot tell it from a stored zero.
    EXPECT_FALSE(language.Value().isValid());
    EXPECT_EQ(language.Value().toInt(), 0);

    // Writes land in the user's file and hide the installation's value; deleting brings it back.
    language.valueKey = QStringLiteral("DefLanguage");
    // Reading changes valueType, so the type is set again before a write.
    language.valueType = Registry::REG_DWORD;
    // Zero is the telling value here: it has to hide the installation's 10000 and not pass for a
    // missing one.
    ASSERT_TRUE(language.SetValue(0));
    EXPECT_EQ(language.Value().toInt(), 0);
    EXPECT_TRUE(language.DeleteValue());
    EXPECT_EQ(language.Value().toInt(), 10000);
    // Only the user's file is deleted from. With nothing left there the call fails, even though
    // the installation's value can still be read.
    EXPECT_FALSE(language.DeleteValue());
    EXPECT_EQ(language.LastError().number, 26001);
}

TEST_F(RegistryTest, KeysAreCreatedListedAndDeleted)
{
    Registry key = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Lists"), QString());
    EXPECT_FALSE(key.KeyExists());
    QStringList names;
    // Starts at -1 so that the zero below must have been set by the call.
    int count = -1;
    EXPECT_TRUE(key.EnumerateSections(names, count)) << "a key that is not there lists nothing";
    EXPECT_EQ(count, 0);
    // Created out of order, because the list is expected back sorted.
    for (const char* sub : { "Beta", "Alpha", "Gamma" }) {
        Registry child = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Lists\\") + QLatin1String(sub), QString());
        ASSERT_TRUE(child.CreateKey());
    }
    EXPECT_TRUE(key.KeyExists());
    ASSERT_TRUE(key.EnumerateSections(names, count));
    EXPECT_EQ(count, 3);
    // The names start at index 1, and count leaves out the entry before them: here count is 3 and
    // the list has four entries.
    EXPECT_EQ(names.mid(1), (QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma") }));
    EXPECT_TRUE(key.EnumerateValues(names, count));
    EXPECT_EQ(count, 0) << "sub-keys are no values";

    key.valueType = Registry::REG_SZ;
    key.valueKey = QStringLiteral("One");
    ASSERT_TRUE(key.SetValue(QStringLiteral("1")));
    // An empty valueKey addresses the key's default value, which is listed and counted beside
    // "One".
    key.valueKey.clear();
    ASSERT_TRUE(key.SetValue(QStringLiteral("default value")));
    ASSERT_TRUE(key.EnumerateValues(names, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(names.contains(QString())) << "the key's default value has no name";

    Registry alpha = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Lists\\Alpha"), QString());
    EXPECT_TRUE(alpha.DeleteKey());
    EXPECT_FALSE(alpha.KeyExists());
    // Deleting a key that is already gone is an error, while listing one that is not there
    // succeeds with nothing.
    EXPECT_FALSE(alpha.DeleteKey());
    EXPECT_EQ(alpha.LastError().number, 26001);
}

// A pipe where the user's registry file should be: nothing waits on it, nothing reads from it, no
// write replaces it.
TEST_F(RegistryTest, APipeForTheUsersFileIsLeftAlone)
{
    QDir().mkpath(QFileInfo(UserFile("HKEY_CURRENT_USER")).absolutePath());
    // Opening a pipe for reading normally blocks until something opens it for writing, so code
    // that simply opened the file would hang this test.
    ASSERT_TRUE(ZelkTest::MakeFifo(UserFile("HKEY_CURRENT_USER")));
    Registry key = At(Registry::HKEY_CURRENT_USER, QStringLiteral("Software\\Zelk\\Lists"), QStringLiteral("One"), Registry::REG_SZ);
    EXPECT_FALSE(key.KeyExists());
    // The pipe counts as a file without values: reads give the default and lists come back empty
    // but successful. Only calls that have to change the file fail.
    EXPECT_EQ(key.Value(), key.defaultValue);
    QStringList names;
    int count = -1;
    EXPECT_TRUE(key.EnumerateValues(names, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(key.SetValue(QStringLiteral("1")));
    EXPECT_FALSE(key.CreateKey());
    EXPECT_FALSE(key.DeleteValue());
    // isFile() holds for regular files only, so it would turn true if a write had put a new file
    // in the pipe's place.
    EXPECT_FALSE(QFileInfo(UserFile("HKEY_CURRENT_USER")).isFile());
}

TEST_F(RegistryTest, ADocumentTypeOpensWithTheProgramOnTheDesktop)
{
    // The space in the folder name makes the quotes around the program necessary in every command
    // checked below.
    const QString program = QStringLiteral("/opt/Zelk Suite/bin/Byx");
    Registry registry;
    ASSERT_TRUE(registry.CreateEXEAssociation(program, QStringLiteral("ZelkAbcFile"), QStringLiteral("Abc case"), QStringLiteral("abc"),
        QString(), true));

    Registry open = At(Registry::HKEY_CLASSES_ROOT, QStringLiteral("ZelkAbcFile\\shell\\open\\command"), QString());
    EXPECT_EQ(open.Value().toString(), QStringLiteral("\"/opt/Zelk Suite/bin/Byx\" \"%1\""));
    // The class was looked up through HKEY_CLASSES_ROOT; the extension is looked up through
    // SOFTWARE\Classes of the local machine. Both ways have to lead to the same association.
    Registry extension = At(Registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\.abc"), QString());
    EXPECT_EQ(extension.Value().toString(), QStringLiteral("ZelkAbcFile"));
    Registry icon = At(Registry::HKEY_CLASSES_ROOT, QStringLiteral("ZelkAbcFile\\DefaultIcon"), QString());
    EXPECT_FALSE(icon.KeyExists()) << "no icon index, no icon key";
    Registry print = At(Registry::HKEY_CLASSES_ROOT, QStringLiteral("ZelkAbcFile\\shell\\print"), QString());
    EXPECT_EQ(print.Value().toString(), QStringLiteral("&Print"));

    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // The checks on the desktop entry come after this point and are skipped along with the query;
    // the registry checks above have already run by then.
    if (xdgMime.isEmpty())
        GTEST_SKIP() << "xdg-mime (xdg-utils) is installed by scripts/install-deps.sh";
    QProcess query;
    // Taken from the process as it is now, so it carries the XDG folders that SetUp chose.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // xdg-mime picks a desktop's own tool by these variables. Without them the answer does not
    // depend on the session the tests run in.
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("DESKTOP_SESSION"));
    query.setProcessEnvironment(environment);
    // The type's name is made from the class name in lower case: ZelkAbcFile becomes
    // application/x-zelkabcfile.
    query.start(xdgMime, { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/x-zelkabcfile") });
    ASSERT_TRUE(query.waitForFinished(30000));
    EXPECT_EQ(QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed(), QStringLiteral("ZelkAbcFile.desktop"));

    QFile entry(m_dir.FilePath(QStringLiteral("data/applications/ZelkAbcFile.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The registry's "%1" has become %f, the desktop entry's field for one file. The newlines at
    // both ends make sure that the whole line matches.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/Zelk Suite/bin/Byx\" %f\n"))) << text.toStdString();
    // The caption "&Print" loses its ampersand here, since desktop entries do not mark a shortcut
    // letter that way.
    EXPECT_TRUE(text.contains(QStringLiteral("[Desktop Action print]\nName=Print\nExec=\"/opt/Zelk Suite/bin/Byx\" /p %f\n")));
}

TEST_F(RegistryTest, MoreVerbsComeInTriplesForARegisteredClass)
{
    Registry registry;
    registry.classKey = Registry::HKEY_CLASSES_ROOT;
    // Each verb takes three strings: its name, its caption and its command. Four strings leave one
    // over, and the whole list is refused before the complete triple is written.
    EXPECT_FALSE(registry.CreateAdditionalEXEAssociations(QStringLiteral("ZelkAbcFile"), { QStringLiteral("x") , QStringLiteral("X"), QStringLiteral("cmd"), QStringLiteral("extra") }));
    EXPECT_EQ(registry.LastError().number, Registry::kObjectErrorBase + 27052);
    EXPECT_FALSE(QFile::exists(UserFile("HKEY_CLASSES_ROOT"))) << "nothing written";
    // The triple is complete now, but the class has not been registered yet, which has an error
    // number of its own.
    EXPECT_FALSE(registry.CreateAdditionalEXEAssociations(QStringLiteral("ZelkAbcFile"), { QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("cmd") }));
    EXPECT_EQ(registry.LastError().number, Registry::kObjectErrorBase + 27053);
    EXPECT_FALSE(QFile::exists(UserFile("HKEY_CLASSES_ROOT")));

    ASSERT_TRUE(registry.CreateEXEAssociation(QStringLiteral("/bin/prog"), QStringLiteral("ZelkAbcFile"), QStringLiteral("Abc"), QStringLiteral("abc")));
    // Set again so that the call does not depend on what CreateEXEAssociation left in the object.
    registry.classKey = Registry::HKEY_CLASSES_ROOT;
    EXPECT_TRUE(registry.CreateAdditionalEXEAssociations(QStringLiteral("ZelkAbcFile"),
        { QStringLiteral("check"), QStringLiteral("&Check"), QStringLiteral("\"/bin/prog\" /c \"%1\"") }));
    // The verb's name becomes a key of its own below shell, with the command as the default value
    // of its "command" key.
    Registry verb = At(Registry::HKEY_CLASSES_ROOT, QStringLiteral("ZelkAbcFile\\shell\\check\\command"), QString());
    EXPECT_EQ(verb.Value().toString(), QStringLiteral("\"/bin/prog\" /c \"%1\""));
}

// The language an installation on Windows writes machine-wide is answered from the suite's chosen
// language (the "Lingua" of Byx.ini) when no file holds it; a stored value still wins.
TEST_F(RegistryTest, TheInstallationsLanguageFollowsTheSuitesChoice)
{
    // Builds a new object for every call and gives it no default value, so each answer is worked
    // out afresh from the files.
    const auto language = [] {
        Registry registry;
        registry.classKey = Registry::HKEY_LOCAL_MACHINE;
        registry.sectionKey = QStringLiteral("Software\\Corvane Applications\\Programmi");
        registry.valueKey = QStringLiteral("DefLanguage");
        registry.valueType = Registry::REG_DWORD;
        return registry.Value();
    };
    EXPECT_FALSE(language().isValid()) << "no choice made: missing, as the programs expect";
    const QString ini = m_dir.FilePath(QStringLiteral("user/TByx/Byx.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).path()));
    const struct {
        const char* code;
        // The number expected for the code: 10000 for English, 0 for Italian.
        int offset;
    } cases[] = { { "EN", 10000 }, { "IT", 0 }, { "en", 10000 } };
    // The same file is rewritten on every turn, so a read has to notice the change. The last case
    // shows that the code may also be in small letters.
    for (const auto& c : cases) {
        ASSERT_TRUE(Older::IniFile::Write(ini, QStringLiteral("Opzioni"), QStringLiteral("Lingua"), QLatin1String(c.code)));
        EXPECT_EQ(language().toInt(), c.offset) << c.code;
    }
    Registry stored;
    stored.classKey = Registry::HKEY_LOCAL_MACHINE;
    stored.sectionKey = QStringLiteral("Software\\Corvane Applications\\Programmi");
    stored.valueKey = QStringLiteral("DefLanguage");
    stored.valueType = Registry::REG_DWORD;
    // The last turn of the loop left "en" in Byx.ini, so without this stored zero the answer would
    // be 10000.
    ASSERT_TRUE(stored.SetValue(0));
    EXPECT_EQ(language().toInt(), 0) << "the stored value wins over the English of Byx.ini";
}

// Message boxes say Yes and No, and Qt's file dialog speaks, in the chosen language: Qt's own
// Italian translation, which the build puts beside the programs.
TEST(QtTextsTest, StandardButtonsAndDialogsFollowTheChosenLanguage)
{
    // Installed once; after that SetCode alone has to switch the texts.
    Older::QtTexts::Install(QStringLiteral(ZELK_LANGUAGE_DIR));
    const struct {
        const char* code;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* fileName;
        // The titles of the help window's two tabs, joined with a bar so that one comparison
        // covers both.
        const char* helpTabs;
    } cases[] = { { "IT", "&S\u00ec", "&No", "Annulla", "&Nome del file:", "Sommario|Cerca" },
        { "EN", "&Yes", "&No", "Cancel", "File &name:", "Contents|Search" } };
    // Italian comes first, so the English turn also shows that the Italian texts are taken away
    // again.
    for (const auto& c : cases) {
        Older::LanguageTable::SetCode(QLatin1String(c.code));
        // The box, the file dialog and the help window are made anew after SetCode, so each takes
        // its texts in the language just chosen.
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.code;
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.code;
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.code;
        QFileDialog dialog;
        // The desktop's own dialog has no Qt widgets inside, and the label looked up below would
        // not be found.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QString::fromUtf8(c.fileName)) << c.code;
        // The help window F1 opens, in the same language.
        Zelk::Utils::HelpWindow help;
        const auto* sides = help.findChild<QTabWidget*>();
        ASSERT_NE(sides, nullptr);
        EXPECT_EQ(sides->tabText(0) + QLatin1Char('|') + sides->tabText(1), QString::fromUtf8(c.helpTabs)) << c.code;
    }
    // The chosen language outlives this test, so English is set for the tests that follow, even if
    // the table above changes its order.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
