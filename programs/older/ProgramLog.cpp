/*
 * Points the program's day log at the settings folder and heads its lines with title and version,
 * through prefixes kept by the shared log code; TodayPath reads the resulting file name back from
 * there.
 */
#include "programs/older/ProgramLog.h"

#include "programs/older/FileVersion.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/LogLinePrefix.h"
#include "zelk/utils/ProgramLogPrefix.h"

namespace Older {

void ProgramLog::Start(const QString& name, const QString& title, const QString& ownVersion)
{
    Zelk::Utils::SetProgramLogFilePrefix((SettingsFolder::Path() + name).toStdWString());
    // A version passed in spares the lookup in the executable; the lookup's "error" text is
    // replaced below.
    QString version = !ownVersion.isEmpty() ? ownVersion
                                            : FileVersion::Text(QString::fromStdWString(Zelk::Utils::FileUtils::GetExecutablePath()));
    // A build without its version file still says which program wrote the line.
    if (version == QLatin1String("error"))
        version = QStringLiteral("0.0.0.0");
    Zelk::Utils::SetLogLinePrefix((title + QStringLiteral(" version ") + version).toStdWString());
    SettingsFolder::Ensure();
}

QString ProgramLog::TodayPath() { return QString::fromStdWString(Zelk::Utils::GetLogFileName()); }

} // namespace Older
