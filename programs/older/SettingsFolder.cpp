/*
 * Builds the paths the older programs share and creates the settings folder on demand. The path
 * methods only compose text and create nothing, so the folder has to exist, as Ensure sees to,
 * before a file is written under Path().
 */
#include "programs/older/SettingsFolder.h"

#include "programs/older/PrivatePath.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Older {

QString SettingsFolder::Path()
{
    // The generic location carries no application name, so programs with different names get the
    // same folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .filePath(QStringLiteral("TByx"))
        + QLatin1Char('/');
}

// An existing folder is taken as it is; MakeFolder runs only when none is there.
bool SettingsFolder::Ensure()
{
    // It holds the password digest and the programs' hand-over files of patients.
    if (QFileInfo(Path()).isDir() || PrivatePath::MakeFolder(Path()))
        return true;
    Zelk::Utils::Log("SettingsFolder: cannot create the settings folder %s", qPrintable(Path()));
    return false;
}

QString SettingsFolder::IniFilePath() { return Path() + QStringLiteral("Byx.ini"); }

QString SettingsFolder::ErrorLogPath() { return Path() + QStringLiteral("Error.log.txt"); }

QString SettingsFolder::DefaultArchiveFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("tByx"))
        + QLatin1Char('/');
}

QString SettingsFolder::ProgramFolder()
{
    const QString exe = QString::fromStdWString(Zelk::Utils::FileUtils::GetExecutablePath());
    return QFileInfo(exe).absolutePath() + QLatin1Char('/');
}

} // namespace Older
