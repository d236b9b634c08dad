// Derived values, lookups, the last-opened list, the skin and the language of the settings object.
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <iterator>

namespace Zelk::ApplicationSettings {

namespace {

template <typename Map, typename Value>
Value LookUp(const Map& table, int index, Value fallback)
{
    const auto found = table.find(index);
    return found == table.end() ? fallback : found->second;
}

} // namespace

Math::Color ApplicationSettings::GetContrastColor(int index) const
{
    // Only red decides; the fallback grey (127/255) counts as light.
    if (static_cast<double>(GetColor(index).r) > 0.49)
        return Math::Color(0.0f, 0.0f, 0.0f, 1.0f);
    return Math::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

int ApplicationSettings::GetThickness(int index) const { return LookUp(m_thicknesses, index, 2); }
int ApplicationSettings::GetPlaneSize(int index) const { return LookUp(m_planeSizes, index, 1); }
double ApplicationSettings::GetPivotMeasurement(int index) const { return LookUp(m_pivotMeasurements, index, 2.5); }
double ApplicationSettings::GetToothValue(int tooth) const { return LookUp(m_toothValues, tooth, 0.0); }

std::wstring ApplicationSettings::GetOpenPath() const
{
    return m_useOpenPath ? m_openPath : GetWorkingDirectory();
}

void ApplicationSettings::SetOpenPath(const std::wstring& path, bool use)
{
    m_openPath = path;
    m_useOpenPath = use;
}

std::wstring ApplicationSettings::GetWorkingDirectory() const
{
    return m_workingDirectory.empty() ? GetModelsDirectory() : m_workingDirectory;
}

void ApplicationSettings::SetWorkingDirectory(const std::wstring& path) { m_workingDirectory = path; }

void ApplicationSettings::AddLastOpenedModel(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
    if (m_skipLastOpened)
        return;
    std::wstring* list = m_lastOpened;
    // Tested from the oldest entry up, so a path listed twice moves its older copy.
    int found = -1;
    for (int position = static_cast<int>(kLastOpenedCount) - 1; position >= 0; --position) {
        if (list[position] == path) {
            found = position;
            break;
        }
    }
    if (found == 0)
        return;
    const int last = found > 0 ? found : static_cast<int>(kLastOpenedCount) - 1;
    std::wstring moved = found > 0 ? list[found] : path;
    for (int position = last; position > 0; --position)
        list[position] = std::move(list[position - 1]);
    list[0] = std::move(moved);
}

std::wstring ApplicationSettings::GetLastOpenedModel(unsigned position) const
{
    std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
    return m_lastOpened[position < kLastOpenedCount ? position : kLastOpenedCount - 1];
}

void ApplicationSettings::ClearLastOpenedModels()
{
    std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
    for (std::wstring& entry : m_lastOpened)
        entry.clear();
}

void ApplicationSettings::SetSkipLastOpenedModels(bool skip)
{
    std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
    m_skipLastOpened = skip;
}

bool ApplicationSettings::IsSkippingLastOpenedModels() const
{
    std::lock_guard<std::mutex> lock(m_lastOpenedMutex);
    return m_skipLastOpened;
}

void ApplicationSettings::StoreLayout(int layout)
{
    const bool offered[] = { IsDarkLayoutAvailable(), IsLightLayoutAvailable(), IsBeigeLayoutAvailable(),
        IsMoonLayoutAvailable(), IsGreyLayoutAvailable() };
    if (layout >= 0 && layout <= 4 && !offered[layout])
        layout = GetDefaultLayout();
    m_layout = layout;
}

void ApplicationSettings::SetLayout(int layout)
{
    StoreLayout(layout);
    const int skin = m_layout;
    const bool darkBackground = skin == 0 || (skin >= 2 && skin <= 5);
    const auto recolour = [this](int role, int red, int green, int blue) {
        const auto found = m_colors.find(role);
        if (found != m_colors.end())
            found->second.SetRGB(std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue));
    };
    recolour(0, darkBackground ? 0 : 127, darkBackground ? 0 : 127, darkBackground ? 0 : 127);
    recolour(1, darkBackground ? 127 : 0, darkBackground ? 127 : 0, darkBackground ? 127 : 0);
    if (skin == 0)
        recolour(27, 202, 50, 129);
    else if (skin >= 2 && skin <= 5)
        recolour(27, 255, 204, 0);
    else
        recolour(27, 226, 220, 188);
}

QString ApplicationSettings::GetLayoutResourcePath(const QString& name) const
{
    static const char* const kPrefixes[] = { ":/layout_dark/", ":/layout_light/", ":/layout_beige/",
        ":/layout_moon/", ":/layout_grey/", ":/layout_tovan/" };
    if (m_layout < 0 || m_layout > 5)
        return name;
    return QLatin1String(kPrefixes[m_layout]) + name;
}

QString ApplicationSettings::GetStyleSheetPath(int layout)
{
    switch (layout) {
    case 0:
        return QStringLiteral(":/dark.qss");
    case 2:
        return QStringLiteral(":/beige.qss");
    case 3:
        return QStringLiteral(":/moon.qss");
    case 4:
        return QStringLiteral(":/grey.qss");
    case 5:
        return QStringLiteral(":/tovan.qss");
    default:
        return QStringLiteral(":/light.qss");
    }
}

void ApplicationSettings::SetLanguage(int language)
{
    m_language = language;
    SaveSettings();
}

ApplicationSettings::TranslationFiles ApplicationSettings::GetTranslationFiles(int language)
{
    struct Row {
        const char* program;
        const char* qt;
    };
    // Language numbers 1 to 14; Russian and German have files of their own here as well. Qt's own
    // texts come in every language Qt translates (none in Vietnamese).
    static const Row kRows[] = {
        { "surgery_en", "" }, { "surgery_pl", "qtbase_pl" }, { "surgery_it", "qtbase_it" },
        { "surgery_ar", "qtbase_ar" }, { "surgery_rus", "qtbase_ru" }, { "surgery_uk", "qtbase_uk" },
        { "surgery_svk", "qtbase_sk" }, { "surgery_cz", "qtbase_cs" }, { "surgery_dk", "qtbase_da" },
        { "surgery_vn", "" }, { "surgery_fr", "qtbase_fr" }, { "surgery_es", "qtbase_es" },
        { "surgery_tr", "qtbase_tr" }, { "surgery_de", "qtbase_de" },
    };
    const Row& row = (language >= 1 && language <= 14) ? kRows[language - 1] : kRows[0];
    return { QLatin1String(row.program), QLatin1String(row.qt) };
}

namespace {

// The languages in the order of their numbers.
const QLocale::Language kLanguagesByNumber[] = { QLocale::English, QLocale::Polish, QLocale::Italian, QLocale::Arabic,
    QLocale::Russian, QLocale::Ukrainian, QLocale::Slovak, QLocale::Czech, QLocale::Danish, QLocale::Vietnamese,
    QLocale::French, QLocale::Spanish, QLocale::Turkish, QLocale::German };

} // namespace

int ApplicationSettings::GetLanguageOfLocale(const QLocale& locale)
{
    for (int i = 0; i < static_cast<int>(std::size(kLanguagesByNumber)); ++i)
        if (locale.language() == kLanguagesByNumber[i])
            return i + 1;
    return 0;
}

QLocale ApplicationSettings::GetInterfaceLocale(bool dot, int language, const QLocale& system)
{
    if (dot)
        return QLocale::c();
    if (system.language() != QLocale::C || language < 1 || language > static_cast<int>(std::size(kLanguagesByNumber)))
        return system;
    // The language's own country (Poland for Polish, the United States for English).
    return QLocale(kLanguagesByNumber[language - 1]);
}

QLocale ApplicationSettings::GetInterfaceLocale() const
{
    return GetInterfaceLocale(GetDecimalSeparator(), m_language, QLocale::system());
}

void ApplicationSettings::InstallTranslators()
{
    if (!m_programTranslator)
        return;
    const TranslationFiles files
        = GetTranslationFiles(m_language >= 1 ? m_language : GetLanguageOfLocale(QLocale::system()));
    const QString folder = QStringLiteral(":/language/");
    // A missing file leaves the texts in English; the translator is installed all the same.
    (void)m_programTranslator->load(folder + files.program);
    QCoreApplication::installTranslator(m_programTranslator.get());
    if (!files.qt.isEmpty()) {
        (void)m_qtTranslator->load(folder + files.qt);
        QCoreApplication::installTranslator(m_qtTranslator.get());
    }
}

std::wstring ApplicationSettings::GetSupportEmail() const
{
    // A setting of the build; none is built in.
    return qEnvironmentVariable("ZELK_SUPPORT_EMAIL").toStdWString();
}

std::wstring ApplicationSettings::GetVersionText() const
{
    return std::to_wstring(m_versionMajor) + L"." + std::to_wstring(m_versionMinor) + L"."
        + std::to_wstring(m_versionPatch) + L"_" + std::to_wstring(m_versionYear) + GetEditionSuffix();
}

} // namespace Zelk::ApplicationSettings
