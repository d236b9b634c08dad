/*
 * Looks for the marker as a file, so a folder of that name does not count.
 */
#include "zelk/utils/PackagedInstall.h"

#include "zelk/utils/FileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace Zelk::Utils {

bool PackagedInstall::In(const QString& programFolder)
{
    // Without the first test, QDir would take an empty name as the current directory.
    return !programFolder.isEmpty() && QFileInfo(QDir(programFolder).filePath(QLatin1String(kMarker))).isFile();
}

bool PackagedInstall::ThisProgram()
{
    return In(QString::fromLocal8Bit(FileUtils::GetDirectory(FileUtils::GetExecutablePathLocal8Bit()).c_str()));
}

} // namespace Zelk::Utils
