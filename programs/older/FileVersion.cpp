#include "programs/older/FileVersion.h"

#include "zelk/utils/FileUtils.h"

namespace Older {

QString FileVersion::Text(const QString& path)
{
    int major = 0, minor = 0, build = 0, revision = 0;
    if (!Zelk::Utils::FileUtils::GetFileVersion(path.toStdWString(), major, minor, build, revision))
        return QStringLiteral("error");
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

QString FileVersion::ReleaseText(const QString& path)
{
    int major = 0, minor = 0, year = 0, revision = 0;
    if (!Zelk::Utils::FileUtils::GetFileVersion(path.toStdWString(), major, minor, year, revision))
        return QString();
    return QStringLiteral("%1.%2.%3_%4").arg(major).arg(minor).arg(revision).arg(year);
}

} // namespace Older
