/*
 * Checks how settings turn into file text and back, first for single values and then for a whole
 * settings file. The fixture points the one shared ApplicationSettings object at a temporary
 * folder and an in-memory secret store; a test then sets values or writes a file by hand, saves or
 * loads, and looks at the getters or the XML. Because that object outlives each test, both set-up
 * and tear-down bring it back to its defaults. The cases run from the first save through irregular
 * input, recent models, passwords, a save killed part way and setters with side effects to the
 * seed files of the fuzzer.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/applicationsettings/SettingsValue.h"

#include "SettingsFileFuzzTarget.h"
#include "support/FuzzFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <csignal>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::ApplicationSettings::DatabaseConnection;
using Zelk::ApplicationSettings::MemorySecretStore;
using Zelk::ApplicationSettings::SettingsValueTarget;
using Zelk::ApplicationSettings::SettingsValueType;

namespace {

// Points the settings at a fresh documents folder with every value at its default, and puts the
// defaults back afterwards.
class ApplicationSettingsFileTest : public ::testing::Test {
protected:
    // The folder is set before the defaults because one default, the attachment path, is taken
    // from it. A failed assertion here makes GoogleTest skip the test body, though TearDown still
    // runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Settings().SetDocumentsDirectory(m_dir.Path().toStdWString());
        Settings().SetSecretStore(&m_secrets);
        Settings().SetDefaults();
        Settings().ClearLastOpenedModels();
    }
    // The interrupt hook goes first, so that nothing later in the tear-down can set it off. The
    // secret store has to be detached here, since the settings object lives on while m_secrets is
    // destroyed with the fixture.
    void TearDown() override
    {
        Settings().SetSaveInterruptForTests(nullptr);
        Settings().SetDefaults();
        Settings().ClearLastOpenedModels();
        Settings().SetSecretStore(nullptr);
        Settings().SetDocumentsDirectory(std::wstring());
    }
    static ApplicationSettings& Settings() { return ApplicationSettings::Instance(); }
    QString FilePath() const { return QString::fromStdWString(Settings().GetSettingsFilePath()); }
    // A file that can't be opened gives an empty array, the same as an empty file, so a caller
    // that checks for the absence of some text also needs a check that something was read.
    QByteArray ReadFile() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Creates the data folder if needed and replaces any earlier file. The text is on disk when
    // this returns, because the QFile closes as it goes out of scope. The assertion ends this
    // helper only, not the test that called it.
    void WriteFile(const QByteArray& text) const
    {
        QDir().mkpath(QString::fromStdWString(Settings().GetApplicationDataDirectory()));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Parses the file as it is now into m_document, whose tree the returned element belongs to.
    // Another call parses afresh and replaces the member's contents.
    QDomElement SavedRoot()
    {
        EXPECT_TRUE(m_document.setContent(ReadFile()));
        return m_document.documentElement();
    }

    ZelkTest::TempDir m_dir;
    MemorySecretStore m_secrets;
    QDomDocument m_document;
};

// Looks up root/section/key, or the section's own attribute when key is null. A missing element
// and a missing attribute both give "<missing>", because a null QDomElement returns the default;
// an attribute that is present but empty gives "". With repeated elements the first one is read.
QString Attribute(const QDomElement& root, const char* section, const char* key, const char* attribute = "Value")
{
    QDomElement element = root.firstChildElement(QLatin1String(section));
    if (key)
        element = element.firstChildElement(QLatin1String(key));
    return element.attribute(QLatin1String(attribute), QStringLiteral("<missing>"));
}

} // namespace

// Shows where the types part ways on the same text. Bool is true for "1" alone, so "01" gives 0,
// while Flag reads a number and takes "01" as 1. Byte wraps round: 300 - 256 = 44, and -1 becomes
// 255. IntViaFloat drops the fraction, so -1024.7 gives -1024. Float is written with six
// significant digits, which turns 1234567 into 1.23457e+06.
TEST(SettingsValueTest, EachTypeWritesAndReadsByItsRule)
{
    struct Row {
        const char* name;
        SettingsValueType type;
        const char* text;
        const char* writtenBack;
    };
    // Each text is read into a value of its type, which is then written again.
    const Row rows[] = {
        { "bool true word", SettingsValueType::Bool, "true", "0" },
        { "bool 01", SettingsValueType::Bool, "01", "0" },
        { "bool 1", SettingsValueType::Bool, "1", "1" },
        { "flag 01", SettingsValueType::Flag, "01", "1" },
        { "flag true word", SettingsValueType::Flag, "true", "0" },
        { "int", SettingsValueType::Int, "-42", "-42" },
        { "int junk", SettingsValueType::Int, "wide", "0" },
        { "unsigned negative", SettingsValueType::Unsigned, "-5", "0" },
        { "byte over", SettingsValueType::Byte, "300", "44" },
        { "byte minus one", SettingsValueType::Byte, "-1", "255" },
        { "int via float", SettingsValueType::IntViaFloat, "-1024.7", "-1024" },
        { "float comma", SettingsValueType::Float, "2,5", "0" },
        { "float big", SettingsValueType::Float, "1234567", "1.23457e+06" },
        { "float small", SettingsValueType::Float, "0.05", "0.05" },
        { "float tiny", SettingsValueType::Float, "0.000001", "1e-06" },
        { "float empty", SettingsValueType::Float, "", "0" },
        { "double", SettingsValueType::Double, "1.69", "1.69" },
        { "colour", SettingsValueType::Colour, "32767", "32767" },
        { "colour junk", SettingsValueType::Colour, "red", "0" },
        { "string", SettingsValueType::String, "a<b", "a<b" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The start values differ from what the junk rows expect, so a parser that left its target
        // alone would show: "wide" has to turn 99 into 0, and the word "true" has to turn the flag
        // off.
        bool flag = true;
        int whole = 99;
        float single = 9.0f;
        double real = 9.0;
        Zelk::Geometry::Color colour(0.2f, 0.2f, 0.2f, 0.25f);
        std::wstring text = L"old";
        // The target holds a pointer to one of the locals above, and its pointer type has to fit
        // the row's type. Parsing writes through it and formatting reads the same variable again.
        SettingsValueTarget target;
        switch (row.type) {
        case SettingsValueType::Bool:
        case SettingsValueType::Flag:
            target = &flag;
            break;
        case SettingsValueType::Float:
            target = &single;
            break;
        case SettingsValueType::Double:
            target = &real;
            break;
        case SettingsValueType::Colour:
            target = &colour;
            break;
        case SettingsValueType::String:
            target = &text;
            break;
        // Int, Unsigned, Byte and IntViaFloat all live in an int; the type passed along decides
        // which range rule applies.
        default:
            target = &whole;
        }
        Zelk::ApplicationSettings::ParseSettingsValue(row.type, QString::fromUtf8(row.text), target);
        EXPECT_EQ(Zelk::ApplicationSettings::FormatSettingsValue(row.type, target), QString::fromUtf8(row.writtenBack));
        if (row.type == SettingsValueType::Colour) {
            EXPECT_FLOAT_EQ(colour.a, 0.25f) << "alpha is not stored and keeps its value";
        }
    }
    // A colour is stored as red + 256 * green + 65536 * blue, each cut down to a whole byte. Here
    // red is 255 and green 0.5 * 255 = 127.5, cut to 127, so the sum is 255 + 256 * 127 = 32767.
    Zelk::Geometry::Color halfGreen(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Zelk::ApplicationSettings::FormatSettingsValue(SettingsValueType::Colour, &halfGreen), "32767");
}

// Loads with no file present, which has to leave the defaults standing, then saves and checks the
// XML section by section. The expected counts and order are part of the file format, so a new key
// or section means changing them here too.
TEST_F(ApplicationSettingsFileTest, FirstSaveWritesEverySectionWithItsDefaults)
{
    // Guards the premise: with a file left in the folder, the values below could come from it and
    // not from the defaults.
    ASSERT_FALSE(QFile::exists(FilePath()));
    Settings().LoadSettings();
    ASSERT_TRUE(Settings().SaveSettings());
    const QByteArray text = ReadFile();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE settings>\n"));
    const QDomElement root = SavedRoot();
    EXPECT_EQ(root.tagName(), "ApplicationSettings");

    // Tag names are collected in document order, so the comparison covers the order of the
    // sections as well as their presence.
    QStringList sections;
    for (QDomElement section = root.firstChildElement(); !section.isNull(); section = section.nextSiblingElement())
        sections << section.tagName();
    // DatabaseServer is left out while empty; the order-server account comes after all the others.
    EXPECT_EQ(sections.join(','),
        "General,Colors,Thickness,PlanesSize,Arches,PivotMeasurements,Paths,Tabs,Layout,LastOpenedModels,"
        "SmsApiLogin,SmsApiPass,ResetSoftwareGUI,WorkingDirectory,Shortcuts,Teeth,Language,Database,HalvecAPI,"
        "OrderServer");

    const QDomElement general = root.firstChildElement("General");
    EXPECT_EQ(general.childNodes().count(), 106);
    struct Row {
        const char* key;
        const char* value;
    };
    const Row defaults[] = { { "DecimalSeparator", "0" }, { "ShowInfoAboutNewVersion", "1" },
        { "MaxPicturesWidth", "1920" }, { "OffsetStep", "0.05" }, { "MaximumRedColorInStereoMode", "255" },
        { "AllowOnly1Copy", "1" }, { "ImagePath", "" }, { "ShowBracketsInArchTab", "1" }, { "GridZX", "1" },
        { "ConeSize", "3" }, { "RotationStep", "0.1" }, { "SafetyZoneSize", "1.5" }, { "imageRangeStart", "-1024" },
        { "volumeRangeStart", "700" }, { "customGizmosLineWidth", "0.1" }, { "UseUserPictureTag1", "1" },
        { "UserPictureTag1", "Set_Me_In_Settings" }, { "UseUserPictureTag2", "0" }, { "DoubleSleevesDiameter", "2.2" },
        { "MeasureementOpacity", "0.5" }, { "IncisorsExtrusionCritical", "3.5" }, { "MolarsCritical", "30" } };
    for (const Row& row : defaults)
        EXPECT_EQ(Attribute(root, "General", row.key), row.value) << row.key;
    // This default can't stand in the table above, because it depends on the temporary folder of
    // the run.
    EXPECT_EQ(Attribute(root, "General", "AttachementPath"), QString::fromStdWString(Settings().GetAttachmentsDirectory()));

    EXPECT_EQ(root.firstChildElement("Colors").childNodes().count(), 35);
    EXPECT_EQ(Attribute(root, "Colors", "Color_0"), "0");
    // The sums spell out the packed colour: three channels of 127 give 127 + 32512 + 8323072 =
    // 8355711.
    EXPECT_EQ(Attribute(root, "Colors", "Color_1"), QString::number(127 + 256 * 127 + 65536 * 127));
    EXPECT_EQ(Attribute(root, "Colors", "Color_27"), QString::number(202 + 256 * 50 + 65536 * 129));
    EXPECT_EQ(root.firstChildElement("Thickness").childNodes().count(), 17);
    EXPECT_EQ(Attribute(root, "PlanesSize", "PlaneSize_3"), "2");
    EXPECT_EQ(root.firstChildElement("Arches").childNodes().count(), 103);
    EXPECT_EQ(root.firstChildElement("PivotMeasurements").childNodes().count(), 28);
    EXPECT_EQ(Attribute(root, "PivotMeasurements", "Pivot_19"), "2.01");
    EXPECT_EQ(Attribute(root, "Paths", "OpenPath"), "0");
    EXPECT_EQ(Attribute(root, "Paths", "UpdatePath", "Path"), "");
    // A null key reads the attribute from the section element itself, as these sections have no
    // child for the value.
    EXPECT_EQ(Attribute(root, "Layout", nullptr), "0");
    // The empty string shows that the element is still written when no password is set; an absent
    // one would read "<missing>".
    EXPECT_EQ(Attribute(root, "SmsApiPass", nullptr), "");
    EXPECT_EQ(Attribute(root, "WorkingDirectory", nullptr, "Path"), QString::fromStdWString(Settings().GetModelsDirectory()));
    EXPECT_EQ(Attribute(root, "HalvecAPI", nullptr, "RememberLogin"), "0");

    // Fixed shortcuts (group 2) are not written.
    const QDomElement shortcuts = root.firstChildElement("Shortcuts");
    int written = 0;
    for (QDomElement entry = shortcuts.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        ++written;
        EXPECT_NE(entry.attribute("Index"), "10");
        if (entry.attribute("Index") == "12") {
            EXPECT_EQ(entry.attribute("Value"), "Ctrl+Q");
        }
    }
    // Counts the table's entries outside group 2. Matching this number shows that leaving out the
    // fixed shortcuts doesn't drop others with them.
    int groups01 = 0;
    for (const auto& entry : Settings().GetShortcutTable())
        groups01 += entry.second.group != 2 ? 1 : 0;
    EXPECT_EQ(written, groups01);
    EXPECT_EQ(root.firstChildElement("Teeth").childNodes().count(), 28);
}

// Puts many irregular entries in one file, checks what each becomes in memory, then saves and
// checks that the new file is in regular form. The root is named "settings" here, which is
// accepted on reading, and the save writes "ApplicationSettings" instead.
TEST_F(ApplicationSettingsFileTest, OddFilesReadByTheRules)
{
    WriteFile(R"(<?xml version="1.0" encoding="UTF-8"?>
<settings>
 <General>
  <OffsetStep Value="2,5"/>
  <ShowRuler Value="true"/>
  <UseUserPictureTag3 Value="01"/>
  <ConeSize Value="4"/>
  <ConeSize Value="7"/>
  <SharpenFactor Value="9"/>
  <MaximumRedColorInStereoMode Value="300"/>
  <MaxPicturesWidth Value="-5"/>
  <!-- a comment -->
  <NoSuchKey Value="1"/>
  <ImagePath Value="/general/"/>
  <BoneThickness/>
 </General>
 <General><RotationStep Value="9"/></General>
 <Colors>
  <Color_35 Index="35" Value="255"/>
  <Other Index="3" Value="255"/>
 </Colors>
 <PivotMeasurements><Pivot_4 Index="4" Value="1"/><Pivot_4 Index="4" Value="3"/></PivotMeasurements>
 <Arches><Arches_1 Index="1" Value="true"/></Arches>
 <Tabs><Tab Value="7"/><Tab Value="x"/><Tab/><tab Value="9"/><Tab Value="2"/></Tabs>
 <Paths><OpenPath Path="/open/" ImagePath="/paths/"/></Paths>
 <Layout Value="3"/>
 <LastOpenedModels><Model Index="2" Path="/m/two.vexa"/><Model Index="7" Path="/m/seven.vexa"/></LastOpenedModels>
 <Database>
  <A Index="k" DatabaseName="first" DatabaseAddress="a" DatabaseUsername="u" DatabasePassword=""/>
  <B Index="k" DatabaseName="second" DatabaseAddress="b" DatabaseUsername="u" DatabasePassword=""/>
  <C Index="short" DatabaseName="x" DatabaseAddress="b" DatabaseUsername="u"/>
 </Database>
 <HalvecAPI RememberLogin="01" Login="doctor"/>
 <Shortcuts><Shortcut Index="0" Value="Ctrl+K"/><Shortcut Index="10" Value="Ctrl+J" Membership="0"/>
  <Shortcut Index="1" Value="Ctrl+M" Membership="8"/></Shortcuts>
 <Teeth><Tooth Index="18" Value="3"/><Tooth Index="11" Value="4.5"/></Teeth>
 <Language Value="2"/>
</settings>
)");
    Settings().LoadSettings();
    const auto& general = Settings().GetGeneral();
    EXPECT_FLOAT_EQ(general.offsetStep, 0.0f) << "a decimal comma reads as 0, not the default";
    EXPECT_FALSE(general.showRuler);
    EXPECT_TRUE(general.useUserPictureTag[2]);
    EXPECT_EQ(general.coneSize, 7) << "the last occurrence wins";
    // The file says 9, and the factor is limited to 0 to 5.
    EXPECT_EQ(general.sharpenFactor, 5);
    // A byte value wraps round when it is too large: 300 - 256 = 44.
    EXPECT_EQ(general.maximumRedColorInStereoMode, 44);
    // An unsigned value reads a negative number as 0, not as the default of 1920.
    EXPECT_EQ(general.maxPicturesWidth, 0);
    EXPECT_FLOAT_EQ(general.boneThickness, 2.5f) << "no Value keeps the default";
    EXPECT_FLOAT_EQ(general.rotationStep, 0.1f) << "only the first General section is read";
    EXPECT_EQ(general.imagePath, L"/paths/") << "Paths is read after General";
    // The entry that sets this is named Other, so colours are found by their Index and not by
    // element name. Its value 255 fills the red byte alone, which leaves green at 0.
    EXPECT_FLOAT_EQ(Settings().GetColor(3).r, 1.0f);
    EXPECT_FLOAT_EQ(Settings().GetColor(3).g, 0.0f);
    // Two entries share Index 4, and as with the General keys the later one stands.
    EXPECT_DOUBLE_EQ(Settings().GetPivotMeasurement(4), 3.0);
    // Arch visibility follows the strict Bool rule, so the word "true" switches the arch off.
    EXPECT_FALSE(Settings().IsArchVisible(1));
    // Five entries give three tabs: "x" reads as 0, the Tab without a Value is skipped, and so is
    // the lower-case tab, because element names are case-sensitive.
    EXPECT_EQ(Settings().GetTabsOrder(), (std::vector<int> { 7, 0, 2 }));
    EXPECT_EQ(Settings().GetOpenPath(), Settings().GetModelsDirectory()) << "the flag stays off, so the working folder is offered";
    EXPECT_EQ(Settings().GetLayout(), 0) << "moon is not offered in this edition";
    // Index is the slot the path goes into. There are four slots, so the entry with Index 7 is
    // dropped and not moved to a free one.
    EXPECT_EQ(Settings().GetLastOpenedModel(2), L"/m/two.vexa");
    EXPECT_EQ(Settings().GetLastOpenedModel(3), L"");
    const auto databases = Settings().GetDatabaseConnections();
    // Connections differ from the General keys on duplicates: the first entry with Index "k" is
    // kept. The entry "short" has no DatabasePassword attribute and is left out as a whole.
    ASSERT_EQ(databases.count(L"k"), 1u);
    EXPECT_EQ(databases.at(L"k").name, L"first");
    EXPECT_EQ(databases.count(L"short"), 0u);
    // The file holds "01", which counts as true under the Flag rule but would be false under Bool.
    EXPECT_TRUE(Settings().GetOrderServiceRememberLogin());
    EXPECT_EQ(Settings().GetOrderServiceLogin(), L"doctor");
    EXPECT_EQ(Settings().GetShortcut(0), "Ctrl+O") << "an entry without Membership is passed over";
    // Index 10 is a fixed shortcut by default, yet an entry with Membership 0 may change it; the
    // check after the save shows that its group changes too.
    EXPECT_EQ(Settings().GetShortcut(10), "Ctrl+J");
    EXPECT_EQ(Settings().GetShortcut(1), "Ctrl+P") << "an entry of a group no save writes is passed over";
    // Tooth 18 has no entry in the default table and loading doesn't add one, so the 3 from the
    // file is ignored. Tooth 11 has an entry and takes its value.
    EXPECT_DOUBLE_EQ(Settings().GetToothValue(18), 0.0);
    EXPECT_DOUBLE_EQ(Settings().GetToothValue(11), 4.5);
    EXPECT_EQ(Settings().GetLanguage(), 2);

    ASSERT_TRUE(Settings().SaveSettings());
    const QDomElement root = SavedRoot();
    EXPECT_EQ(root.tagName(), "ApplicationSettings");
    // The image path came in through the Paths section but is saved under General, and the next
    // check shows that the old attribute is not written again.
    EXPECT_EQ(Attribute(root, "General", "ImagePath"), "/paths/");
    EXPECT_EQ(Attribute(root, "Paths", "OpenPath", "ImagePath"), "<missing>");
    EXPECT_TRUE(root.firstChildElement("General").firstChildElement("NoSuchKey").isNull());
    EXPECT_EQ(Attribute(root, "LastOpenedModels", "Model", "Index"), "2");
    // Empty slots are not written, and the used one keeps its Index 2 instead of being renumbered
    // from 0.
    EXPECT_EQ(root.firstChildElement("LastOpenedModels").childNodes().count(), 1);
    EXPECT_EQ(Attribute(root, "Shortcuts", "Shortcut_never", "Index"), "<missing>");
    bool fixedWritten = false;
    const QDomElement shortcuts = root.firstChildElement("Shortcuts");
    for (QDomElement entry = shortcuts.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        fixedWritten = fixedWritten || entry.attribute("Index") == "10";
    EXPECT_TRUE(fixedWritten) << "a fixed entry moved to group 0 by the file is written from then on";
}

// Five paths go in and four slots come back, newest first, so A is the one pushed out. Clearing
// the list before loading makes sure that the paths come from the file.
TEST_F(ApplicationSettingsFileTest, RecentModelsKeepTheLastFour)
{
    for (const wchar_t* path : { L"/s/A.vexa", L"/s/B.vexa", L"/s/C.vexa", L"/s/D.vexa", L"/s/E.vexa" })
        Settings().AddLastOpenedModel(path);
    ASSERT_TRUE(Settings().SaveSettings());
    Settings().ClearLastOpenedModels();
    Settings().LoadSettings();
    const wchar_t* expected[] = { L"/s/E.vexa", L"/s/D.vexa", L"/s/C.vexa", L"/s/B.vexa" };
    for (unsigned slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Settings().GetLastOpenedModel(slot), expected[slot]) << slot;
}

TEST_F(ApplicationSettingsFileTest, PasswordsLiveInTheSecretStoreOnly)
{
    // The three passwords share one ending, so a single search finds any of them, and their
    // differing starts show which one ended up where.
    const std::wstring sms = L"sms-secret-7Q";
    const std::wstring database = L"db-secret-7Q";
    const QString orderServer = QStringLiteral("ftp-secret-7Q");
    Settings().SetSmsApiPass(sms);
    Settings().SetOrderServerPassword(orderServer);
    Settings().AddDatabaseConnection(L"clinic", DatabaseConnection { L"db", L"10.0.0.1", L"dent", database });
    ASSERT_TRUE(Settings().SaveSettings());

    const QByteArray text = ReadFile();
    EXPECT_FALSE(text.contains("secret-7Q")) << text.constData();
    QString stored;
    EXPECT_TRUE(m_secrets.Read("SmsApiPass", stored));
    EXPECT_EQ(stored.toStdWString(), sms);
    EXPECT_TRUE(m_secrets.Read("OrderServerPassword", stored));
    EXPECT_EQ(stored, orderServer);
    // Each connection's password has a store key of its own, made of "DatabasePassword/" and the
    // connection's name.
    EXPECT_TRUE(m_secrets.Read("DatabasePassword/clinic", stored));
    EXPECT_EQ(stored.toStdWString(), database);
    // The user name belongs in the file. Finding it also shows that there was a file to search, as
    // an unreadable one would pass the search for passwords above.
    EXPECT_EQ(Attribute(SavedRoot(), "Database", "Database_0", "DatabaseUsername"), "dent");

    // Nothing the settings write to the log folder names a password either.
    const QDir logs(QString::fromStdWString(Settings().GetLogsDirectory()));
    for (const QString& name : logs.entryList(QDir::Files)) {
        QFile log(logs.filePath(name));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_FALSE(log.readAll().contains("secret-7Q")) << name.toStdString();
    }
}

// The store starts empty for each test, so the passwords read after loading can only come from the
// file. The save then has to do two things: put them into the store and take them out of the file.
TEST_F(ApplicationSettingsFileTest, PlainPasswordOfAnOlderFileMovesToTheStore)
{
    WriteFile(R"(<ApplicationSettings><SmsApiPass Value="older-plain-9"/>
 <Database><D Index="old" DatabaseName="n" DatabaseAddress="a" DatabaseUsername="u" DatabasePassword="older-db-9"/></Database>
</ApplicationSettings>)");
    Settings().LoadSettings();
    EXPECT_EQ(Settings().GetSmsApiPass(), L"older-plain-9");
    EXPECT_EQ(Settings().GetDatabaseConnections().at(L"old").password, L"older-db-9");
    ASSERT_TRUE(Settings().SaveSettings());
    EXPECT_FALSE(ReadFile().contains("older-")) << "the plain values are blanked";
    QString stored;
    EXPECT_TRUE(m_secrets.Read("SmsApiPass", stored));
    EXPECT_EQ(stored, "older-plain-9");
    EXPECT_TRUE(m_secrets.Read("DatabasePassword/old", stored));
    EXPECT_EQ(stored, "older-db-9");
}

// A save that dies part way must not damage the file already there. The first save leaves a known
// file, and the second one is killed from inside by the hook.
TEST_F(ApplicationSettingsFileTest, InterruptedSaveLeavesThePreviousFile)
{
    Settings().ChangeGeneral().offsetStep = 0.25f;
    ASSERT_TRUE(Settings().SaveSettings());
    const QByteArray before = ReadFile();
    ASSERT_TRUE(before.contains("<OffsetStep Value=\"0.25\"/>"));

    Settings().ChangeGeneral().offsetStep = 0.75f;
    Settings().SetSaveInterruptForTests([] { std::raise(SIGKILL); });
    // GoogleTest runs this statement in a child process, so the kill ends the child and the test
    // goes on. SIGKILL can't be caught, so no clean-up code or destructor runs in the child, and
    // the temporary folder is still there to look at.
    EXPECT_EXIT(Settings().SaveSettings(), ::testing::KilledBySignal(SIGKILL), "");
    Settings().SetSaveInterruptForTests(nullptr);
    // Comparing all the bytes rules out a shortened file as well as one that already holds 0.75.
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(ApplicationSettingsFileTest, SettersWithRulesOfTheirOwn)
{
    // Layout 3 is refused and the layout stays at 0, so the colours checked next are those of
    // layout 0.
    Settings().SetLayout(3);
    EXPECT_EQ(Settings().GetLayout(), 0);
    EXPECT_FLOAT_EQ(Settings().GetColor(1).r, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(Settings().GetColor(27).g, 50.0f / 255.0f);
    // Switching the layout brings in its own default colours at once: entry 0 goes from black to
    // 127 and entry 1 the other way.
    Settings().SetLayout(1);
    EXPECT_FLOAT_EQ(Settings().GetColor(0).r, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(Settings().GetColor(1).r, 0.0f);
    EXPECT_FLOAT_EQ(Settings().GetColor(27).r, 226.0f / 255.0f);
    Settings().SetLayout(5);
    EXPECT_EQ(Settings().GetLayout(), 5);
    EXPECT_FLOAT_EQ(Settings().GetColor(27).g, 204.0f / 255.0f);

    // Some arches have a partner that follows them. The partner of 5 is 38, so hiding 5 is enough
    // to hide both.
    Settings().SetArchVisible(5, false);
    EXPECT_FALSE(Settings().IsArchVisible(38));
    Settings().SetArchVisible(36, false);
    EXPECT_FALSE(Settings().IsArchVisible(5));
    Settings().SetSharpenFactor(-3);
    EXPECT_EQ(Settings().GetSharpenFactor(), 0);
    // The 9.0 is not taken up for pivot 7; reading it gives 2.5.
    Settings().SetPivotMeasurement(7, 9.0);
    EXPECT_DOUBLE_EQ(Settings().GetPivotMeasurement(7), 2.5);
    // Unlike loading, this setter adds an entry for a tooth that has none, and the save then
    // writes it.
    Settings().SetToothValue(18, 3.0);
    ASSERT_TRUE(Settings().SaveSettings());
    // Both attribute orders are accepted, because QDom doesn't promise the order in which it
    // writes them.
    EXPECT_TRUE(ReadFile().contains("<Tooth Index=\"18\" Value=\"3\"/>") || ReadFile().contains("<Tooth Value=\"3\" Index=\"18\"/>"));

    Settings().SetLanguage(5);
    EXPECT_TRUE(ReadFile().contains("<Language Value=\"5\"/>")) << "the language is saved at once";
}

TEST_F(ApplicationSettingsFileTest, CompletenessColoursStartFreshAndAreNeverStored)
{
    const QColor start[4] = { QColor(Qt::green), QColor(Qt::red), QColor(QStringLiteral("orange")), QColor(Qt::cyan) };
    for (int state = 0; state < 4; ++state)
        EXPECT_EQ(Settings().GetStatusColor(state), start[state]) << state;
    Settings().SetStatusColor(1, QColor(1, 2, 3));
    ASSERT_TRUE(Settings().SaveSettings());
    // Stands in for a new start of the program. If the save had stored the changed colour, the
    // load after it would bring it back.
    Settings().SetDefaults();
    Settings().LoadSettings();
    EXPECT_EQ(Settings().GetStatusColor(1), start[1]) << "a new run starts from the defaults";
}

// The settings files the fuzzer starts from, as the program saves them; with ZELK_FUZZ_SEEDS set
// they go to its "settings" subfolder.
TEST_F(ApplicationSettingsFileTest, FuzzSeedsKeepTheirPromises)
{
    // Three seeds: a file of plain defaults, one with changed values and a non-ASCII path, and one
    // in the older form with a "settings" root, repeated keys and out-of-range indexes.
    std::vector<QByteArray> seeds;
    Settings().LoadSettings();
    ASSERT_TRUE(Settings().SaveSettings());
    seeds.push_back(ReadFile());
    Settings().SetOpenPath(L"/home/user/modelli \u00E8", true);
    Settings().SetLayout(1);
    Settings().SetDecimalSeparator(false);
    Settings().SetDisableUpdate(true);
    ASSERT_TRUE(Settings().SaveSettings());
    seeds.push_back(ReadFile());
    // As an older program wrote it, with a plain password.
    seeds.push_back(R"(<?xml version="1.0" encoding="UTF-8"?>
<settings><General><OffsetStep Value="2,5"/><ConeSize Value="4"/><ConeSize Value="7"/></General>
<Colors><Color_35 Index="35" Value="255"/></Colors><Tabs><Tab Value="3"/><Tab Value="x"/></Tabs>
<Shortcuts><Shortcut Index="95" Membership="8" Value="Ctrl+H"/></Shortcuts>
<LastOpenedModels><Model Index="1" Path="/a.qvr"/><Model Index="9" Path="/b.qvr"/></LastOpenedModels>
<Database><Entry Index="1" DatabaseName="n" DatabaseAddress="a" DatabaseUsername="u" DatabasePassword="p"/></Database>
</settings>)");
    // The two variables are kept and put back, so that whatever the fuzz target does to them while
    // it runs doesn't reach later tests.
    const QByteArray documents = qgetenv("ZELK_DOCUMENTS_DIR");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzSettingsFile(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    qputenv("ZELK_DOCUMENTS_DIR", documents);
    qputenv("XDG_CONFIG_HOME", config);
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("settings", seeds));
}
