/*
 * Checks the settings key by key, mostly driven by tables. BindGeneralKeys gives each General key
 * its name, its type and a pointer to its value; the helpers use that list to change values and to
 * take snapshots as text, so the tests need no list of their own. The snapshots are compared
 * across a save and load, a reset, and a cancelled dialog. Other tests go through getters and
 * setters by hand, and the last two cover the indexed tables and values that are fixed or start
 * from defaults. The settings object is shared by the tests, so each one begins and ends with a
 * full reset.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/GeneralKeys.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/applicationsettings/SettingsValue.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <variant>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::ApplicationSettings::BindGeneralKeys;
using Zelk::ApplicationSettings::FormatSettingsValue;
using Zelk::ApplicationSettings::GeneralValues;
using Zelk::ApplicationSettings::MemorySecretStore;
using Zelk::ApplicationSettings::SettingsBinding;
using Zelk::ApplicationSettings::SettingsValueType;

namespace {

// Resets more than SetDefaults does, because the tests here change each General key, including
// those that SetDefaults leaves alone.
class ApplicationSettingsKeysTest : public ::testing::Test {
protected:
    // The documents folder comes first, since the default attachment path is taken from it when
    // the values are reset.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Settings().SetDocumentsDirectory(m_dir.Path().toStdWString());
        Settings().SetSecretStore(&m_secrets);
        SetEverythingToDefaults();
    }
    // The secret store is detached before m_secrets is destroyed with the fixture, as the settings
    // object would otherwise keep a pointer to it.
    void TearDown() override
    {
        SetEverythingToDefaults();
        Settings().SetSecretStore(nullptr);
        Settings().SetDocumentsDirectory(std::wstring());
    }
    static ApplicationSettings& Settings() { return ApplicationSettings::Instance(); }
    // As at construction: SetDefaults leaves the keys that only construction sets.
    static void SetEverythingToDefaults()
    {
        // Tests here switch the layout, and the default colours depend on it, so it is put back
        // along with the values.
        Settings().SetDefaultLayout();
        Settings().SetDefaults();
        // A freshly built GeneralValues carries the declared defaults, and the five keys below are
        // copied from it one by one. Another key that SetDefaults leaves alone has to be added
        // here, or its changed value would leak into the next test.
        const GeneralValues declared;
        GeneralValues& general = Settings().ChangeGeneral();
        general.imagePath = declared.imagePath;
        general.exportImagePath = declared.exportImagePath;
        general.rememberedLogin = declared.rememberedLogin;
        general.yPosGrid = declared.yPosGrid;
        general.zPosGrid = declared.zPosGrid;
    }
    QString FilePath() const { return QString::fromStdWString(Settings().GetSettingsFilePath()); }
    QByteArray ReadFile() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The current General values, key by key, as the file writes them.
    static std::map<std::string, QString> GeneralTexts(GeneralValues& values)
    {
        // The map holds copies of the texts, so a snapshot stays as it was when the values change
        // later. Two keys with the same name would fall together into one entry, which the size
        // check in the round trip test relies on.
        std::map<std::string, QString> texts;
        for (const SettingsBinding& binding : BindGeneralKeys(values))
            texts[binding.name] = FormatSettingsValue(binding.type, binding.target);
        return texts;
    }

    ZelkTest::TempDir m_dir;
    MemorySecretStore m_secrets;
};

// A value of the key's type that differs from its default and survives the file's rules.
void ChangeValue(const SettingsBinding& binding)
{
    // The branch is chosen by the type the key's pointer has. A type without a branch stays
    // unchanged, which the round trip test reports as a value equal to its default. Floats move by
    // 0.25, so 0.05 becomes 0.3. Strings get non-ASCII letters and characters that XML must
    // escape, and end in the key's name, so two text keys that were mixed up would show.
    std::visit(
        [&](auto* member) {
            using Member = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, bool>) {
                *member = !*member;
            } else if constexpr (std::is_same_v<Member, int>) {
                // 3 is inside every clamp (sharpen factor 0..5) and every byte.
                *member = *member == 3 ? 4 : 3;
                // These keys get a negative number of four digits, which neither a byte nor an
                // unsigned key could keep. It passes through a float without loss.
                if (binding.type == SettingsValueType::IntViaFloat)
                    *member = -1234;
            } else if constexpr (std::is_same_v<Member, float>) {
                *member = *member + 0.25f;
            } else if constexpr (std::is_same_v<Member, std::wstring>) {
                *member = L"/Ünïcode & <tags>/" + std::wstring(binding.name, binding.name + std::strlen(binding.name));
            }
        },
        binding.target);
}

} // namespace

// Changes each key, saves, resets and loads, and expects the changed texts again. A new key is
// covered as soon as BindGeneralKeys lists it; the count of 106 then has to follow.
TEST_F(ApplicationSettingsKeysTest, EveryGeneralKeyRoundTripsThroughTheFile)
{
    GeneralValues& general = Settings().ChangeGeneral();
    const std::map<std::string, QString> defaults = GeneralTexts(general);
    ASSERT_EQ(defaults.size(), 106u) << "every key has its own name";
    for (const SettingsBinding& binding : BindGeneralKeys(general))
        ChangeValue(binding);
    // Taken before the save, so the comparison is with what was in memory and not with what the
    // file made of it.
    const std::map<std::string, QString> changed = GeneralTexts(general);
    ASSERT_TRUE(Settings().SaveSettings());

    Settings().SetDefaults();
    // Shows that the reset really happened; without it, values still in memory could pass for
    // values read from the file.
    ASSERT_EQ(GeneralTexts(Settings().ChangeGeneral()).at("MolarsCritical"), "30");
    Settings().LoadSettings();
    const std::map<std::string, QString> read = GeneralTexts(Settings().ChangeGeneral());
    for (const auto& [key, text] : changed) {
        SCOPED_TRACE(key);
        EXPECT_NE(text, defaults.at(key)) << "the changed value differs from the default";
        EXPECT_EQ(read.at(key), text);
        // The snapshots on both sides come from memory, so this looks in the file itself for an
        // element with the key's name.
        EXPECT_TRUE(ReadFile().contains(QStringLiteral("<%1 Value=").arg(QString::fromStdString(key)).toUtf8()));
    }
}

// Covers two resets that differ: SetDefaults at the start, and SetGeneralDefaults, which spares a
// fixed set of keys.
TEST_F(ApplicationSettingsKeysTest, DefaultsAndResetOfEveryGeneralKey)
{
    GeneralValues declared;
    std::map<std::string, QString> expected = GeneralTexts(declared);
    // The declared default can't know the folder in use, so the expected text for this key is
    // taken from the settings.
    expected["AttachementPath"] = QString::fromStdWString(Settings().GetAttachmentsDirectory());
    EXPECT_EQ(GeneralTexts(Settings().ChangeGeneral()), expected) << "SetDefaults gives every declared default";

    // Keys a reset leaves alone keep what the file gave them; all others return to the default.
    const std::set<std::string> untouched = { "ImagePath", "AttachementPath", "ExportImagePath", "rememberedLogin",
        "YPosGrid", "ZPosGrid", "ForceRepresentation", "MeasureementPlaneSize", "MeasureementOpacity",
        "MeasureementDotSize" };
    // Each value is moved off its default first, so that a spared key and a reset key end up with
    // different texts. OffsetStep goes from 0.05 to 0.3 and back to 0.05, while
    // MeasureementOpacity goes from 0.5 to 0.75 and stays there.
    for (const SettingsBinding& binding : BindGeneralKeys(Settings().ChangeGeneral()))
        ChangeValue(binding);
    const std::map<std::string, QString> changed = GeneralTexts(Settings().ChangeGeneral());
    Settings().SetGeneralDefaults();
    const std::map<std::string, QString> reset = GeneralTexts(Settings().ChangeGeneral());
    for (const auto& [key, text] : reset) {
        SCOPED_TRACE(key);
        EXPECT_EQ(text, untouched.count(key) ? changed.at(key) : expected.at(key));
    }
}

// Follows a user who opens the settings dialog, presses reset and then cancels. Values from many
// different groups are changed first, because a snapshot that forgot one group would only show if
// that group was off its defaults.
TEST_F(ApplicationSettingsKeysTest, ResetThenCancelKeepsEveryValue)
{
    Settings().SetLayout(1);
    for (const SettingsBinding& binding : BindGeneralKeys(Settings().ChangeGeneral()))
        ChangeValue(binding);
    Settings().SetArchVisible(1, false);
    Settings().SetPivotMeasurement(4, 7.5);
    Settings().SetToothValue(18, 3.0);
    // Set after the layout, since SetLayout brings in default colours of its own.
    Settings().SetColor(6, Zelk::Geometry::Color(1.0f, 1.0f, 0.0f, 1.0f));
    Settings().SetOpenPath(L"/open/", true);
    Settings().SetToothNumbering(2);
    Settings().SetOrderServiceLogin(L"doctor", true);
    ASSERT_TRUE(Settings().SaveSettings());
    // The saved file serves as the record of the stored values, so the test needs no list of them.
    const QByteArray before = ReadFile();

    // The settings dialog: its snapshot at opening, the reset button, then Cancel.
    const ApplicationSettings::Preferences opened = Settings().TakePreferences();
    Settings().SetGeneralDefaults();
    // Makes sure that the reset changed something; if it did nothing, the restore would pass
    // without doing anything either.
    ASSERT_NE(Settings().GetToothNumbering(), 2);
    Settings().RestorePreferences(opened);

    EXPECT_EQ(Settings().GetToothNumbering(), 2);
    ASSERT_TRUE(Settings().SaveSettings());
    EXPECT_EQ(ReadFile(), before) << "every stored value is as it was before the reset";
}

// Writes a file with a single key for each row and asks the matching getter for the value, which
// ties the key's spelling to the getter that depends on it.
TEST_F(ApplicationSettingsKeysTest, ValuesTheSceneReadsComeFromTheFileUnderTheirKeys)
{
    struct Row {
        const char* key;
        const char* text;
        // Turns bool, int and float getters alike into a double, so one table can hold them all; a
        // bool reads as 0 or 1.
        std::function<double()> read;
        double expected;
    };
    ApplicationSettings& s = Settings();
    // The fractions used, such as 12.5 and -3.5, are exact in binary. A value like 0.1 would
    // differ once a float is widened to double, and the comparison below would fail. The texts are
    // also in the form the program writes, because the saved file has to repeat them.
    const Row rows[] = {
        { "customGizmosDesign", "0", [&] { return double(s.GetCustomGizmosDesign()); }, 0 },
        { "gizmosRadius", "12.5", [&] { return double(s.GetGizmosRadius()); }, 12.5 },
        { "customGizmosLineLength", "4", [&] { return double(s.GetCustomGizmosLineLength()); }, 4 },
        { "GridXY", "1", [&] { return double(s.GetGridXY()); }, 1 },
        { "GridZX", "0", [&] { return double(s.GetGridZX()); }, 0 },
        { "XPosGrid", "-3.5", [&] { return double(s.GetXPosGrid()); }, -3.5 },
        { "ZRotGrid", "45", [&] { return double(s.GetZRotGrid()); }, 45 },
        { "RootMovementWarning", "4.5", [&] { return double(s.GetMovementThresholds().rootWarning); }, 4.5 },
        { "MolarsCritical", "33", [&] { return double(s.GetMovementThresholds().molarsRotationCritical); }, 33 },
        { "SoftTissueMovementMultiplier", "1.5", [&] { return double(s.GetSoftTissueMovementMultiplier()); }, 1.5 },
        { "MoveAndRotateImplantsIn3DView", "1", [&] { return double(s.GetMoveAndRotateImplantsIn3DView()); }, 1 },
        { "AutoRotateModelBracket", "1", [&] { return double(s.GetAutoRotateModelBracket()); }, 1 },
        { "ShowBracketsInArchTab", "0", [&] { return double(s.GetShowBracketsInArchTab()); }, 0 },
        { "ForceRepresentation", "2", [&] { return double(s.GetForceUnit()); }, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        QDir().mkpath(QString::fromStdWString(s.GetApplicationDataDirectory()));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<ApplicationSettings><General><%1 Value=\"%2\"/></General></ApplicationSettings>")
                       .arg(QLatin1String(row.key), QLatin1String(row.text))
                       .toUtf8());
        // The QFile is still in scope, so it must be closed here for the text to reach the disk
        // before LoadSettings opens the same file.
        file.close();
        // Removes what the row before loaded, since a file with one key leaves the other values as
        // they are.
        s.SetDefaults();
        s.LoadSettings();
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
        ASSERT_TRUE(s.SaveSettings());
        // The same text has to come back under the same key, so reading and writing agree on the
        // name as well as on the value.
        EXPECT_TRUE(ReadFile().contains(QStringLiteral("<%1 Value=\"%2\"/>").arg(QLatin1String(row.key), QLatin1String(row.text)).toUtf8()));
    }
}

// Records for each setter whether it saves the file by itself or leaves that to a later save,
// which callers depend on. Changing a setter's habit means changing its row.
TEST_F(ApplicationSettingsKeysTest, SettersStoreOrSaveAtOnce)
{
    struct Row {
        const char* name;
        std::function<void(ApplicationSettings&)> set;
        // True when the setter alone has to leave a file on disk.
        bool saves;
        const char* key; // General key, or null
        const char* text;
    };
    // Rows without a key are about values stored outside General, for which just the saving is
    // checked here. The two SharpenFactor rows expect the limited value and not the one passed in:
    // 9 becomes 5, and -3 becomes 0.
    const Row rows[] = {
        { "AllowEditTabs", [](auto& s) { s.SetAllowEditTabs(true); }, false, "AllowEditTabs", "1" },
        { "AppendNameInPictureDialog", [](auto& s) { s.SetAppendNameInPictureDialog(true); }, true, "AppendNameInPictureDialog", "1" },
        { "AttachementPath", [](auto& s) { s.SetAttachementPath(L"/att/"); }, false, "AttachementPath", "/att/" },
        { "BoneThickness", [](auto& s) { s.SetBoneThickness(3.5f); }, false, "BoneThickness", "3.5" },
        { "ConeSize", [](auto& s) { s.SetConeSize(8); }, false, "ConeSize", "8" },
        { "CustomGizmosDesign", [](auto& s) { s.SetCustomGizmosDesign(false); }, false, "customGizmosDesign", "0" },
        { "CustomGizmosArrowheadLength", [](auto& s) { s.SetCustomGizmosArrowheadLength(1.5f); }, false, "customGizmosArrowheadLength", "1.5" },
        { "CustomGizmosArrowheadWidth", [](auto& s) { s.SetCustomGizmosArrowheadWidth(0.3f); }, false, "customGizmosArrowheadWidth", "0.3" },
        { "CustomGizmosLineLength", [](auto& s) { s.SetCustomGizmosLineLength(3.5f); }, false, "customGizmosLineLength", "3.5" },
        { "CustomGizmosLineWidth", [](auto& s) { s.SetCustomGizmosLineWidth(0.2f); }, false, "customGizmosLineWidth", "0.2" },
        { "DatabaseServer", [](auto& s) { s.SetDatabaseServer(L"db.example"); }, true, nullptr, nullptr },
        { "ExportImagePath", [](auto& s) { s.SetExportImagePath(L"/exp/"); }, true, "ExportImagePath", "/exp/" },
        { "FilterAdjustmentsColapse", [](auto& s) { s.SetFilterAdjustmentsColapse(true); }, true, "FilterAdjustmentsColapse", "1" },
        { "GizmosRadius", [](auto& s) { s.SetGizmosRadius(11.0f); }, false, "gizmosRadius", "11" },
        { "GridXY", [](auto& s) { s.SetGridXY(true); }, false, "GridXY", "1" },
        { "ImagePath", [](auto& s) { s.SetImagePath(L"/img/"); }, false, "ImagePath", "/img/" },
        { "Language", [](auto& s) { s.SetLanguage(5); }, true, nullptr, nullptr },
        { "Layout", [](auto& s) { s.SetLayout(1); }, false, nullptr, nullptr },
        { "OffsetStep", [](auto& s) { s.SetOffsetStep(0.5f); }, false, "OffsetStep", "0.5" },
        { "RememberLogin", [](auto& s) { s.SetRememberLogin(true); }, false, "rememberLogin", "1" },
        { "RememberedLogin", [](auto& s) { s.SetRememberedLogin(L"anna"); }, false, "rememberedLogin", "anna" },
        { "ResetSoftwareGUI", [](auto& s) { s.SetResetSoftwareGUI(true); }, false, nullptr, nullptr },
        { "RotationStep", [](auto& s) { s.SetRotationStep(0.5f); }, true, "RotationStep", "0.5" },
        { "SafetyZoneSize", [](auto& s) { s.SetSafetyZoneSize(2.0f); }, true, "SafetyZoneSize", "2" },
        { "SharpenFactor above 5", [](auto& s) { s.SetSharpenFactor(9); }, false, "SharpenFactor", "5" },
        { "SharpenFactor below 0", [](auto& s) { s.SetSharpenFactor(-3); }, false, "SharpenFactor", "0" },
        { "Show3DObjectsOutlineAnd2DProjection", [](auto& s) { s.SetShow3DObjectsOutlineAnd2DProjection(true); }, true, "Show3DObjectsOutlineAnd2DProjection", "1" },
        { "ShowInfoAboutNewVersion", [](auto& s) { s.SetShowInfoAboutNewVersion(false); }, false, "ShowInfoAboutNewVersion", "0" },
        { "SoftTissueMovementMultiplier", [](auto& s) { s.SetSoftTissueMovementMultiplier(1.25f); }, true, "SoftTissueMovementMultiplier", "1.25" },
        { "TabsOrder", [](auto& s) { s.SetTabsOrder({ 3, 1 }); }, true, nullptr, nullptr },
        { "TranslationStep", [](auto& s) { s.SetTranslationStep(2.0f); }, true, "TranslationStep", "2" },
        { "ValueRanges", [](auto& s) { s.SetValueRanges(-500, 3000, 100, 4000); }, false, "volumeRangeEnd", "4000" },
        { "XRotGrid", [](auto& s) { s.SetXRotGrid(15.0f); }, false, "XRotGrid", "15" },
        { "PivotMeasurement", [](auto& s) { s.SetPivotMeasurement(4, 1.5); }, false, nullptr, nullptr },
        { "ToothValue", [](auto& s) { s.SetToothValue(18, 3.0); }, false, nullptr, nullptr },
        { "ArchVisible", [](auto& s) { s.SetArchVisible(5, false); }, false, nullptr, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Settings().SetDefaults();
        // With the old file gone, a file found after the call can only come from the setter.
        QFile::remove(FilePath());
        row.set(Settings());
        // Checked before the rows without a key are passed over, so it applies to them as well.
        EXPECT_EQ(QFile::exists(FilePath()), row.saves);
        if (!row.key)
            continue;
        // Setters that don't save need this to bring their value into the file; for the others it
        // writes the same values again.
        ASSERT_TRUE(Settings().SaveSettings());
        EXPECT_TRUE(ReadFile().contains(QStringLiteral("<%1 Value=\"%2\"/>").arg(QLatin1String(row.key), QLatin1String(row.text)).toUtf8()))
            << ReadFile().constData();
    }
}

// Changes one or more entries in each indexed table, takes them through the file, and then checks
// that the tables have kept their sizes and that a reset undoes the changes.
TEST_F(ApplicationSettingsKeysTest, IndexedTablesRoundTripAndKeepTheirEntrySet)
{
    ApplicationSettings& s = Settings();
    s.SetColor(6, Zelk::Geometry::Color(1.0f, 0.5f, 0.0f, 0.25f));
    // The table is copied, changed and handed back whole; changing the copy alone would not reach
    // the settings.
    auto thicknesses = s.GetThicknessTable();
    thicknesses[9] = 4;
    s.SetThicknessTable(thicknesses);
    auto planes = s.GetPlaneSizeTable();
    planes[5] = 6;
    s.SetPlaneSizeTable(planes);
    s.SetArchVisible(1, false);
    s.SetPivotMeasurement(19, 2.25);
    // The two teeth behave differently on purpose: 47 is in the default table and survives the
    // load, while 18 is there only because this setter adds it.
    s.SetToothValue(47, 1.75);
    s.SetToothValue(18, 3.0);
    s.SetShortcut(0, QStringLiteral("Ctrl+K"), 1);
    ASSERT_TRUE(s.SaveSettings());

    // Takes the added tooth 18 out again and undoes the other changes, so what is read below comes
    // from the file.
    s.SetDefaults();
    s.LoadSettings();
    const Zelk::Geometry::Color colour = s.GetColor(6);
    // 0.5 * 255 = 127.5 is cut to 127 on saving, so the colour comes back as 127 / 255, slightly
    // below the value that was set.
    EXPECT_FLOAT_EQ(colour.g, 127.0f / 255.0f) << "a colour keeps only whole bytes";
    EXPECT_FLOAT_EQ(colour.a, 1.0f) << "alpha is not stored";
    EXPECT_EQ(s.GetThickness(9), 4);
    EXPECT_EQ(s.GetPlaneSize(5), 6);
    EXPECT_FALSE(s.IsArchVisible(1));
    EXPECT_FALSE(s.IsArchVisible(33)) << "the partner form was switched with it";
    EXPECT_DOUBLE_EQ(s.GetPivotMeasurement(19), 2.25);
    EXPECT_DOUBLE_EQ(s.GetToothValue(47), 1.75);
    EXPECT_EQ(s.GetToothTable().count(18), 0u) << "reading never adds an entry";
    EXPECT_EQ(s.GetShortcut(0), "Ctrl+K");
    // The group is stored together with the key text, so the 1 given to SetShortcut comes back as
    // well.
    EXPECT_EQ(s.GetShortcutTable().at(0).group, 1);

    // These sizes are those of the default tables, so neither the setters nor the load have left
    // extra entries behind.
    EXPECT_EQ(s.GetColorTable().size(), 35u);
    EXPECT_EQ(s.GetThicknessTable().size(), 17u);
    EXPECT_EQ(s.GetPlaneSizeTable().size(), 2u);
    EXPECT_EQ(s.GetArchTable().size(), 103u);
    EXPECT_EQ(s.GetPivotTable().size(), 28u);
    EXPECT_EQ(s.GetToothTable().size(), 28u);

    // A reset brings every table back to its defaults, in the current skin.
    s.SetLayout(1);
    // Unlike SetDefaults in this fixture's reset, this runs with layout 1 on, and the colours
    // below are the ones that belong to it.
    s.SetGeneralDefaults();
    EXPECT_FLOAT_EQ(s.GetColor(0).r, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(s.GetColor(1).r, 0.0f);
    EXPECT_FLOAT_EQ(s.GetColor(27).g, 220.0f / 255.0f);
    // Colour 6 was set with no blue, so full blue here shows that the change is gone.
    EXPECT_FLOAT_EQ(s.GetColor(6).b, 1.0f);
    EXPECT_EQ(s.GetThickness(9), 1);
    EXPECT_EQ(s.GetThickness(7), 2) << "no entry: the fallback";
    EXPECT_EQ(s.GetPlaneSize(5), 2);
    // The table has two entries, 3 and 5, so plane 4 gets the fallback of 1 and not the default of
    // 2.
    EXPECT_EQ(s.GetPlaneSize(4), 1);
    EXPECT_TRUE(s.IsArchVisible(1));
    EXPECT_DOUBLE_EQ(s.GetPivotMeasurement(19), 2.01);
    EXPECT_DOUBLE_EQ(s.GetPivotMeasurement(23), 2.5);
    EXPECT_DOUBLE_EQ(s.GetToothValue(47), 2.5);
}

// Pins down tables that the code relies on but the General keys don't cover: which arches exist,
// which one follows which, and the setup factors.
TEST_F(ApplicationSettingsKeysTest, FixedTablesAndUnstoredDefaults)
{
    ApplicationSettings& s = Settings();
    for (const int absent : { 11, 31, 32, 90 })
        EXPECT_EQ(s.GetArchTable().count(absent), 0u) << absent;
    // Partners go one way. Arch 5 leads to 38 and 36 leads to 5, but 38 has no partner, so a
    // lookup for it must allow for a missing entry.
    EXPECT_EQ(s.GetArchPartners().size(), 73u);
    EXPECT_EQ(s.GetArchPartners().at(5), 38);
    EXPECT_EQ(s.GetArchPartners().at(36), 5);
    EXPECT_EQ(s.GetArchPartners().count(38), 0u);

    struct Row {
        int table;
        int tooth;
        float factor;
    };
    const Row rows[] = { { 0, 21, 2.0f }, { 0, 22, 1.0f }, { 0, 41, 2.0f }, { 0, 42, 1.0f }, { 1, 11, 1.0f },
        { 1, 18, 10.0f }, { 2, 32, 1.0f }, { 2, 48, 10.0f }, { 3, 11, 10.0f }, { 3, 36, 10.0f } };
    // Factors are looked up by a code and not by the tooth number, so the number has to be
    // converted first.
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(s.GetSetupFactor(row.table, ApplicationSettings::GetSetupFactorToothCode(row.tooth)), row.factor)
            << row.table << " " << row.tooth;
    // The code is the tooth number times 256: 18 is 0x12, which gives 0x1200. For 41, which is
    // 0x29, the bit 0x10000 is added on top, giving 0x12900.
    EXPECT_EQ(ApplicationSettings::GetSetupFactorToothCode(18), 0x1200);
    EXPECT_EQ(ApplicationSettings::GetSetupFactorToothCode(41), 0x12900);
    // 0x1600 holds 0x16, which is tooth 22, whose default in table 0 is 1. The changed factor of 3
    // has to be gone after SetDefaults.
    s.SetSetupFactor(0, 0x1600, 3.0f);
    s.SetDefaults();
    EXPECT_FLOAT_EQ(s.GetSetupFactor(0, 0x1600), 1.0f);

    EXPECT_EQ(s.GetStatusColor(0), QColor(Qt::green));
    EXPECT_EQ(s.GetStatusColor(2), QColor(QStringLiteral("orange")));
    EXPECT_EQ(s.GetStatusColor(3), QColor(Qt::cyan));
}

