/*
 * Holds the program's settings in one shared object and derives from them the working folders, the
 * file signatures, the force units and the settings store. Folder paths build on each other: the
 * documents folder, then the product's data folder in it, then a named subfolder, each call
 * working the path out anew so that a changed documents folder takes effect at once. Forces are
 * converted to and from gram-force by the representation code in m_general, which also picks the
 * unit names. The mutex guards the documents override alone.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace Zelk::ApplicationSettings {

namespace {

constexpr wchar_t kProductName[] = L"Vexaplan";
constexpr wchar_t kCompanyName[] = L"Norvane";

// Can be applied twice without doubling the separator. An empty path stays empty, since adding one
// would turn it into the root folder.
void AddSeparator(std::wstring& path)
{
    if (!path.empty() && path.back() != L'/' && path.back() != L'\\')
        path += L'/';
}

} // namespace

ApplicationSettings& ApplicationSettings::Instance()
{
    // Built on the first call, which also loads the settings; C++ guarantees that this happens
    // once even when threads call together.
    static ApplicationSettings instance;
    return instance;
}

ApplicationSettings::ApplicationSettings()
{
    // The first character goes into the lowest byte and the top byte stays 0: Q, V, S (0x51, 0x56,
    // 0x53) give 0x00535651.
    const auto signature = [](unsigned char a, unsigned char b, unsigned char c) {
        return std::uint32_t(a) | std::uint32_t(b) << 8 | std::uint32_t(c) << 16;
    };
    m_fileSignatures = {
        { "k4m", signature('K', '4', 'M') },
        { "vexa", signature('V', 'X', 0x60) },
        { "vexa2", signature('V', 'X', 0x05) },
        { "lite", signature('L', 'T', 'E') },
        { "qvs", signature('Q', 'V', 'S') },
    };
    // Defaults come first, so a setting that the load leaves alone still has a value.
    SetDefaults();
    LoadSettings();
}

// The translators go first: they must not outlive the members they were loaded with.
ApplicationSettings::~ApplicationSettings()
{
    m_programTranslator.reset();
    m_qtTranslator.reset();
}

std::wstring ApplicationSettings::GetProductTitle() const { return kProductName; }

// The key must match exactly. No row has the signature 0, so 0 means the key is unknown.
std::uint32_t ApplicationSettings::GetFileSignature(const std::string& key) const
{
    for (const auto& row : m_fileSignatures)
        if (row.first == key)
            return row.second;
    return 0;
}

std::vector<std::pair<std::string, std::uint32_t>> ApplicationSettings::GetReadableStudySignatures() const
{
    return { { "vexa", GetFileSignature("vexa") }, { "qvr", GetFileSignature("qvs") },
             { "vexa2", GetFileSignature("vexa2") } };
}

std::wstring ApplicationSettings::GetProductName() const { return kProductName; }

std::wstring ApplicationSettings::GetCompanyName() const
{
    // A test may name an organisation of its own to keep its store apart.
    const QString organisation = QCoreApplication::organizationName();
    // Asked anew on each call, so the organisation name in force when OpenStore runs decides which
    // store is opened.
    return organisation.isEmpty() ? std::wstring(kCompanyName) : organisation.toStdWString();
}

void ApplicationSettings::SetVersionNumbers(int major, int minor, int year, int patch)
{
    m_versionMajor = major;
    m_versionMinor = minor;
    m_versionYear = year;
    m_versionPatch = patch;
}

bool ApplicationSettings::IsVersionOutdated() const
{
    // A fixed year of 0 means the system clock is used. Only years count: a version of 2025 is
    // outdated from 1 January 2026.
    const int year = m_fixedCalendarYear != 0 ? m_fixedCalendarYear : QDate::currentDate().year();
    return year > m_versionYear;
}

// The override wins over the environment variable, and that over the system's documents folder. A
// variable set to an empty text counts as not set.
std::wstring ApplicationSettings::GetDocumentsDirectory() const
{
    {
        // The lock covers the copy made for the return value; the slower lookups below run without
        // it.
        std::lock_guard<std::mutex> lock(m_documentsMutex);
        if (!m_documentsOverride.empty())
            return m_documentsOverride;
    }
    const QString fromEnvironment = qEnvironmentVariable("ZELK_DOCUMENTS_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.toStdWString();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdWString();
}

// An empty path removes the override.
void ApplicationSettings::SetDocumentsDirectory(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(m_documentsMutex);
    m_documentsOverride = path;
}

std::wstring ApplicationSettings::GetApplicationDataDirectory() const
{
    std::wstring path = GetDocumentsDirectory();
    AddSeparator(path);
    path += GetProductName();
    AddSeparator(path);
    return path;
}

// The name is appended directly because the data folder already ends in a separator. The result
// ends in one too, so callers can append a file name.
std::wstring ApplicationSettings::GetSubDirectory(const wchar_t* name) const
{
    std::wstring path = GetApplicationDataDirectory() + name;
    AddSeparator(path);
    return path;
}

std::wstring ApplicationSettings::GetImagesDirectory() const { return GetSubDirectory(L"images"); }
std::wstring ApplicationSettings::GetAutosaveDirectory() const { return GetSubDirectory(L"autosave"); }
std::wstring ApplicationSettings::GetLogsDirectory() const { return GetSubDirectory(L"logs"); }
std::wstring ApplicationSettings::GetModelsDirectory() const { return GetSubDirectory(L"models"); }
std::wstring ApplicationSettings::GetDBModelsDirectory() const { return GetSubDirectory(L"dbmodels"); }
std::wstring ApplicationSettings::GetTemporaryDirectory() const { return GetSubDirectory(L"temporary"); }
std::wstring ApplicationSettings::GetMacroDirectory() const { return GetSubDirectory(L"macro"); }
std::wstring ApplicationSettings::GetInterviewDirectory() const { return GetSubDirectory(L"interview"); }
std::wstring ApplicationSettings::GetCephalometryDirectory() const { return GetSubDirectory(L"cephalometry"); }
std::wstring ApplicationSettings::GetAttachmentsDirectory() const { return GetSubDirectory(L"attachments"); }
std::wstring ApplicationSettings::GetUploadDirectory() const { return GetSubDirectory(L"upload"); }
std::wstring ApplicationSettings::GetPalettesDirectory() const { return GetSubDirectory(L"palettes"); }

// Makes the data folder and nine subfolders, and fills each new one from the shipped folder of the
// same name. The attachments, upload and palettes folders are not among them.
void ApplicationSettings::CreateWorkingDirectories(const std::wstring& shippedRoot) const
{
    // Single-level makes in this order: each folder's parent is made by an earlier step.
    const std::wstring folders[] = {
        GetApplicationDataDirectory(), GetImagesDirectory(), GetAutosaveDirectory(),
        GetLogsDirectory(), GetModelsDirectory(), GetDBModelsDirectory(),
        GetTemporaryDirectory(), GetMacroDirectory(), GetInterviewDirectory(),
        GetCephalometryDirectory(),
    };
    // The program's folder; the start-up makes the folders before the application object exists.
    const QString programFolder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QDir shipped(shippedRoot.empty() ? programFolder : QString::fromStdWString(shippedRoot));
    // A fresh account may have no documents folder yet.
    QDir().mkpath(QString::fromStdWString(GetDocumentsDirectory()));
    for (const std::wstring& folder : folders) {
        const QString path = QString::fromStdWString(folder);
        // mkdir returns false both when the folder exists and when it cannot be made; either way
        // nothing is copied and the loop goes on.
        if (!QDir().mkdir(path))
            continue;
        // Only into a folder made now: what the user removed later stays removed.
        const QDir source(shipped.filePath(QDir(path).dirName()));
        // Equal when the shipped root is the very folder that holds the new one, so the files
        // would be copied onto themselves. The path texts are compared, without resolving links.
        if (source.path() == QDir(path).path())
            continue;
        // Takes plain files only, not subfolders. A shipped folder that does not exist gives an
        // empty list, and QFile::copy does not overwrite a file already there.
        for (const QString& name : source.entryList(QDir::Files, QDir::Name))
            QFile::copy(source.filePath(name), QDir(path).filePath(name));
    }
}

} // namespace Zelk::ApplicationSettings

namespace Zelk::ApplicationSettings {

// Code 1 stands for N*mm and 2 for N*cm; any other value passes through as gram-force. With code
// 1, 9.80665 becomes 1000. The division is done in double and rounded to float once.
float ApplicationSettings::ConvertForceToGf(float value) const
{
    if (m_general.forceRepresentation == 1)
        return static_cast<float>(static_cast<double>(value) / 0.00980665003);
    if (m_general.forceRepresentation == 2)
        return static_cast<float>(static_cast<double>(value) / 0.000980665003);
    return value;
}

// The inverse of ConvertForceToGf, so both must use the same factors. 1000 gives 9.80665 with code
// 1 and 0.980665 with code 2.
float ApplicationSettings::ConvertForceFromGf(float gramForce) const
{
    if (m_general.forceRepresentation == 1)
        return static_cast<float>(static_cast<double>(gramForce) * 0.00980665003);
    if (m_general.forceRepresentation == 2)
        return static_cast<float>(static_cast<double>(gramForce) * 0.000980665003);
    return gramForce;
}

std::wstring ApplicationSettings::GetForceUnitShortName() const
{
    // The codes must mean the same here, in GetForceUnitName and in both conversions; a new unit
    // has to be added to all four.
    return m_general.forceRepresentation == 1 ? L"Nmm" : m_general.forceRepresentation == 2 ? L"Ncm" : L"gf";
}

std::wstring ApplicationSettings::GetForceUnitName() const
{
    return m_general.forceRepresentation == 1 ? L"N*mm" : m_general.forceRepresentation == 2 ? L"N*cm" : L"gf-mm";
}

void ApplicationSettings::SetSoftTissueMovementMultiplier(float multiplier)
{
    // Every study load hands the stored value back; an equal one needs no write at all.
    if (multiplier == m_general.softTissueMovementMultiplier)
        return;
    m_general.softTissueMovementMultiplier = multiplier;
    SaveSettings();
}

// The caller owns the store, and QSettings writes pending changes at the latest when it is
// destroyed.
std::unique_ptr<QSettings> ApplicationSettings::OpenStore() const
{
    return std::make_unique<QSettings>(
        QString::fromStdWString(GetCompanyName()), QString::fromStdWString(GetProductName()));
}

void ApplicationSettings::WriteIfChanged(QSettings& store, const QString& key, const QVariant& value)
{
    // Setting an equal value would still mark the store as changed and cause a write.
    if (store.value(key) != value)
        store.setValue(key, value);
}

} // namespace Zelk::ApplicationSettings
