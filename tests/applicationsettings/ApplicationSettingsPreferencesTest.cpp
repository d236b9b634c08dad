/*
 * Runs small tables of input and expected answer through the setters of the settings object and
 * reads the result back through its getters. `ApplicationSettings::Instance()` is one object for
 * the whole test process, so what one test sets is still there when the next one starts. For that
 * reason several tests clear or reset before using a table, or put a neutral value back at the
 * end. The translation, locale and style sheet lookups are static and take what they need as
 * arguments.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Reads the list slot by slot, newest first. Unused slots come back as empty strings, so the
// result has kLastOpenedCount entries however few paths were opened, and a row can compare it
// whole.
std::vector<std::wstring> LastOpened()
{
    auto& settings = ApplicationSettings::Instance();
    std::vector<std::wstring> list;
    for (unsigned i = 0; i < ApplicationSettings::kLastOpenedCount; ++i)
        list.push_back(settings.GetLastOpenedModel(i));
    return list;
}

void OpenInTurn(const std::vector<std::wstring>& paths)
{
    for (const std::wstring& path : paths)
        ApplicationSettings::Instance().AddLastOpenedModel(path);
}

} // namespace

TEST(ApplicationSettingsPreferencesTest, LastOpenedListKeepsFourMostRecentFirst)
{
    struct Row {
        const char* name;
        std::vector<std::wstring> opened;
        std::vector<std::wstring> expected;
    };
    // Traced for the second row: five paths leave E, D, C, B; opening B again takes it out of the
    // last slot and puts it first, giving B, E, D, C with no duplicate and nothing dropped.
    const Row rows[] = {
        { "five in turn drop the oldest", { L"A", L"B", L"C", L"D", L"E" }, { L"E", L"D", L"C", L"B" } },
        { "a listed path moves to the front", { L"A", L"B", L"C", L"D", L"E", L"B" }, { L"B", L"E", L"D", L"C" } },
        { "letter case makes another path", { L"A", L"B", L"C", L"D", L"E", L"B", L"b" },
            { L"b", L"B", L"E", L"D" } },
        { "the first path again changes nothing", { L"A", L"B", L"B" }, { L"B", L"A", L"", L"" } },
        { "the oldest entry comes forward", { L"A", L"B", L"C", L"D", L"A" }, { L"A", L"D", L"C", L"B" } },
    };
    auto& settings = ApplicationSettings::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the clear a row would start with the paths of the row before it, and the row
        // that opens just two paths could not expect two empty slots.
        settings.ClearLastOpenedModels();
        OpenInTurn(row.opened);
        EXPECT_EQ(LastOpened(), row.expected);
    }
    // An index past the end answers like the last slot. The last row left A, D, C, B, so both
    // calls give B here, not an empty string.
    EXPECT_EQ(settings.GetLastOpenedModel(9), settings.GetLastOpenedModel(3));

    settings.ClearLastOpenedModels();
    // A path opened while skipping is on is dropped, not held back: four empty slots remain after
    // the switch is off again. The switch has to return to false, or later additions to the shared
    // list would be ignored.
    settings.SetSkipLastOpenedModels(true);
    OpenInTurn({ L"X" });
    settings.SetSkipLastOpenedModels(false);
    EXPECT_EQ(LastOpened(), std::vector<std::wstring>(4));
}

TEST(ApplicationSettingsPreferencesTest, DefaultShortcutsByIndex)
{
    struct Row {
        int index;
        const char* keys;
    };
    // Empty texts are no shortcut, whether the index has an empty entry (13, 25) or none (60, 85).
    const Row rows[] = { { 0, "Ctrl+O" }, { 12, "Ctrl+Q" }, { 13, "" }, { 24, "Ctrl+X" }, { 25, "" },
        { 40, "Ctrl+Alt+O" }, { 60, "" }, { 81, "Shift+M" }, { 85, "" }, { 103, "Ctrl+Shift+P" },
        { 117, "Ctrl+N" }, { 118, "" }, { -1, "" } };
    auto& settings = ApplicationSettings::Instance();
    // One change hits an entry with a default, the other an index without one. The reset has to
    // undo both: 12 reads Ctrl+Q again and 60 reads empty.
    settings.SetShortcut(12, QStringLiteral("Ctrl+W"), 0);
    settings.SetShortcut(60, QStringLiteral("F5"), 0);
    settings.ResetShortcuts();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(settings.GetShortcut(row.index), QString::fromLatin1(row.keys));
    }
    // Counted after the lookups above, so reading 60 or 85, which have no entry, must not have
    // created one.
    EXPECT_EQ(settings.GetShortcuts().size(), 96u);
    int fixed = 0, withKeys = 0;
    for (const auto& entry : settings.GetShortcuts()) {
        // Each comparison adds 0 or 1. With keys on 51 of the 96 entries, 45 exist with an empty
        // text, so the number of entries says nothing about the number of usable shortcuts.
        fixed += entry.second.group == 2;
        withKeys += !entry.second.keys.isEmpty();
    }
    EXPECT_EQ(fixed, 14);
    EXPECT_EQ(withKeys, 51);
}

TEST(ApplicationSettingsPreferencesTest, ForceUnitsConvertBothWays)
{
    auto& settings = ApplicationSettings::Instance();
    // The unit is shared state that changes the result of both conversions, so it is saved here
    // and put back at the end.
    const int saved = settings.GetForceUnit();
    settings.SetForceUnit(1);
    // 100 gf is 0.980665 N, from the standard gravity of 9.80665 m/s². Unit 2 gives a tenth of
    // that number. Unit 0 passes the value through untouched, so its check can ask for exact
    // equality.
    EXPECT_FLOAT_EQ(settings.ConvertForceFromGf(100.0f), 0.980665f);
    EXPECT_NEAR(settings.ConvertForceToGf(settings.ConvertForceFromGf(100.0f)), 100.0f, 1e-4f);
    settings.SetForceUnit(2);
    EXPECT_FLOAT_EQ(settings.ConvertForceFromGf(100.0f), 0.0980665f);
    settings.SetForceUnit(0);
    EXPECT_EQ(settings.ConvertForceToGf(3.5f), 3.5f);
    settings.SetForceUnit(saved);
}

TEST(ApplicationSettingsPreferencesTest, LookupsGiveFallbacksWithoutInserting)
{
    auto& settings = ApplicationSettings::Instance();
    const int absent = 9999;
    EXPECT_FLOAT_EQ(settings.GetColor(absent).r, 127.0f / 255.0f);
    // 0.498 is above 0.49, so text over the fallback grey is black.
    EXPECT_EQ(settings.GetContrastColor(absent).r, 0.0f);
    // The average of this colour is bright, about 0.87 over red, green and blue taken with full
    // green and blue weight or 0.8 unweighted, yet the contrast colour has green 1. The red of
    // 0.4, below 0.49, decides, not the average.
    settings.SetColor(absent, Zelk::Geometry::Color(0.4f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(settings.GetContrastColor(absent).g, 1.0f);
    // The index has a colour by now but no entry of these other kinds, so each getter still
    // answers with its own fallback.
    EXPECT_EQ(settings.GetThickness(absent), 2);
    EXPECT_EQ(settings.GetPlaneSize(absent), 1);
    EXPECT_EQ(settings.GetPivotMeasurement(absent), 2.5);
    EXPECT_EQ(settings.GetToothValue(absent), 0.0);
}

TEST(ApplicationSettingsPreferencesTest, SkinsPrefixesAndStyleSheets)
{
    struct Row {
        int layout;
        int stored;
        const char* path;
        const char* styleSheet;
    };
    // Beige, moon and grey are not offered in this edition and fall back to dark.
    const Row rows[] = {
        { 0, 0, ":/layout_dark/toolbar/open.png", ":/dark.qss" },
        { 1, 1, ":/layout_light/toolbar/open.png", ":/light.qss" },
        { 3, 0, ":/layout_dark/toolbar/open.png", ":/dark.qss" },
        { 5, 5, ":/layout_tovan/toolbar/open.png", ":/tovan.qss" },
        { 7, 7, "toolbar/open.png", ":/light.qss" },
        { -1, -1, "toolbar/open.png", ":/light.qss" },
    };
    auto& settings = ApplicationSettings::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layout);
        settings.SetLayout(row.layout);
        // An edition's missing layout is replaced on storing (3 becomes 0), while 7 and -1 are
        // stored as given. For those two the resource path stays without a prefix and the style
        // sheet is the light one.
        EXPECT_EQ(settings.GetLayout(), row.stored);
        EXPECT_EQ(settings.GetLayoutResourcePath(QStringLiteral("toolbar/open.png")), QLatin1String(row.path));
        EXPECT_EQ(ApplicationSettings::GetStyleSheetPath(settings.GetLayout()), QLatin1String(row.styleSheet));
    }
    // Leaves the shared settings on the dark layout instead of the -1 of the last row.
    settings.SetLayout(0);
}

TEST(ApplicationSettingsPreferencesTest, OneLanguageTableForStartAndSwitch)
{
    struct Row {
        int language;
        const char* program;
        const char* qt;
    };
    // The endings of the two files differ for some languages: rus goes with ru, svk with sk, cz
    // with cs. Neither name can be derived from the other, so the table must hold both. An empty
    // Qt name, as for 10, means there is none to load; 15 is out of the table and falls back to
    // English.
    const Row rows[] = { { 0, "surgery_en", "" }, { 1, "surgery_en", "" }, { 2, "surgery_pl", "qtbase_pl" },
        { 4, "surgery_ar", "qtbase_ar" }, { 5, "surgery_rus", "qtbase_ru" }, { 7, "surgery_svk", "qtbase_sk" },
        { 8, "surgery_cz", "qtbase_cs" }, { 10, "surgery_vn", "" }, { 14, "surgery_de", "qtbase_de" },
        { 15, "surgery_en", "" } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const auto files = ApplicationSettings::GetTranslationFiles(row.language);
        EXPECT_EQ(files.program, QLatin1String(row.program));
        EXPECT_EQ(files.qt, QLatin1String(row.qt));
    }
}

TEST(ApplicationSettingsPreferencesTest, InterfaceLocaleIsTheSystemsOrUnderTheCLocaleTheLanguages)
{
    const QLocale c = QLocale::c();
    const QLocale austria(QLocale::German, QLocale::Austria);
    struct Row {
        const char* what;
        bool dot;
        int language;
        QLocale system;
        QLocale::Language expectedLanguage;
        QLocale::Country expectedCountry;
        const char* date; // 1 January 2027 in the short form
    };
    // The order of precedence, strongest first: the dot forces the C locale, then a system locale
    // other than C is kept, and under C the chosen language decides. A number that stands for no
    // language leaves C in place.
    const Row rows[] = {
        { "Polish chosen under C.UTF-8", false, 2, c, QLocale::Polish, QLocale::Poland, "01.01.2027" },
        { "German chosen under C.UTF-8", false, 14, c, QLocale::German, QLocale::Germany, "01.01.27" },
        { "English chosen under C.UTF-8", false, 1, c, QLocale::English, QLocale::UnitedStates, "1/1/27" },
        { "a country's locale stays the system's", false, 2, austria, QLocale::German, QLocale::Austria, "01.01.27" },
        { "no language chosen yet", false, 0, c, QLocale::C, QLocale::AnyCountry, "1 Jan 2027" },
        { "a number out of the table", false, 15, c, QLocale::C, QLocale::AnyCountry, "1 Jan 2027" },
        { "the dot wins over the language", true, 2, c, QLocale::C, QLocale::AnyCountry, "1 Jan 2027" },
        { "the dot wins over the system", true, 2, austria, QLocale::C, QLocale::AnyCountry, "1 Jan 2027" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QLocale locale = ApplicationSettings::GetInterfaceLocale(row.dot, row.language, row.system);
        EXPECT_EQ(locale.language(), row.expectedLanguage);
        EXPECT_EQ(locale.country(), row.expectedCountry);
        // The short date shows that the locale's formats came along with its name: Polish writes
        // the year with four digits, German with two.
        EXPECT_EQ(locale.toString(QDate(2027, 1, 1), QLocale::ShortFormat), QString::fromUtf8(row.date));
    }
}

TEST(ApplicationSettingsPreferencesTest, OpenPathFallsBackToTheModelsFolder)
{
    auto& settings = ApplicationSettings::Instance();
    EXPECT_EQ(settings.GetOpenPath(), settings.GetModelsDirectory());
    // The flag decides whether the path counts: the same folder is passed over with false and
    // returned with true.
    settings.SetOpenPath(L"/cases/", false);
    EXPECT_EQ(settings.GetOpenPath(), settings.GetModelsDirectory());
    settings.SetOpenPath(L"/cases/", true);
    EXPECT_EQ(settings.GetOpenPath(), L"/cases/");
    // Puts the shared settings back to the models folder, which the first check of this test needs
    // at its start.
    settings.SetOpenPath(std::wstring(), false);
}

TEST(ApplicationSettingsPreferencesTest, EditionAnswers)
{
    auto& settings = ApplicationSettings::Instance();
    EXPECT_EQ(settings.GetProductName(), L"Vexaplan");
    EXPECT_EQ(settings.GetCompanyName(), L"Norvane");
    EXPECT_EQ(settings.GetVersionText(), L"3.10.0_2026");
    const auto readable = settings.GetReadableStudySignatures();
    // A fatal check, because reading entry 1 of a shorter list would be out of bounds.
    ASSERT_EQ(readable.size(), 3u);
    EXPECT_EQ(readable[1].first, "qvr");
    // The letters lie low byte first: 0x51 is Q, 0x56 is V and 0x53 is S.
    EXPECT_EQ(readable[1].second, 0x535651u); // "QVS"
    EXPECT_EQ(settings.GetStudySignature(), 0x605856u);
}
