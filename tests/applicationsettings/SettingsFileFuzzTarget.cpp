/*
 * Feeds arbitrary bytes to the settings loader as its file and checks that saving settles after
 * one round: bytes are loaded and saved, then that result is loaded and saved again and must not
 * change. The comparison is between the two saved files, not with the input, which may hold
 * anything.
 */
#include "SettingsFileFuzzTarget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>
#include <QFile>

namespace ZelkTest {

namespace {

using Zelk::ApplicationSettings::ApplicationSettings;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the file at the defaults and saves it; false when it could not be saved.
bool LoadAndSave(ApplicationSettings& settings)
{
    // The settings object outlives the call. Without this reset, values absent from the file would
    // carry over from the previous input, and a result could not be repeated from its bytes alone.
    settings.SetDefaults();
    settings.ClearLastOpenedModels();
    settings.LoadSettings();
    return settings.SaveSettings();
}

} // namespace

bool FuzzSettingsFile(const std::uint8_t* data, std::size_t size)
{
    // Static, because the settings object keeps using the address handed to it in later calls.
    static Zelk::ApplicationSettings::MemorySecretStore secrets;
    static ApplicationSettings& settings = [] () -> ApplicationSettings& {
        // The settings and the platform store in the scratch folder, before the settings first read.
        const QString documents = QDir(FuzzScratchFolder()).filePath(QStringLiteral("documents"));
        qputenv("ZELK_DOCUMENTS_DIR", documents.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(FuzzScratchFolder()).filePath(QStringLiteral("config")).toLocal8Bit());
        // The first call may already read the environment, so both variables are set before it.
        ApplicationSettings& instance = ApplicationSettings::Instance();
        instance.SetDocumentsDirectory(documents.toStdWString());
        instance.SetSecretStore(&secrets);
        QDir().mkpath(QString::fromStdWString(instance.GetApplicationDataDirectory()));
        return instance;
    }();
    const QString path = QString::fromStdWString(settings.GetSettingsFilePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        file.write(FuzzBytes(data, size));
    }
    // An input that cannot be saved the first time proves nothing and passes; after one successful
    // save, a second failure counts as a broken promise.
    if (!LoadAndSave(settings))
        return true;
    const QByteArray first = ReadAll(path);
    if (!LoadAndSave(settings))
        return false;
    return ReadAll(path) == first;
}

} // namespace ZelkTest
