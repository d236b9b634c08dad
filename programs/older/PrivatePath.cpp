/*
 * Creates folders and cuts permissions down to the owner's, logging each failure and returning
 * false.
 */
#include "programs/older/PrivatePath.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Older {

bool PrivatePath::MakeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        Zelk::Utils::Log("PrivatePath: cannot create the folder %s", qPrintable(folder));
        return false;
    }
    // mkpath also succeeds on a folder that already exists, so its permissions are tightened too.
    return Restrict(folder);
}

bool PrivatePath::Restrict(const QString& path)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser;
    // A folder needs the execute bit for its owner to enter it; files go without.
    const QFileDevice::Permissions search = QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (QFile::setPermissions(path, QFileInfo(path).isDir() ? owner | search : owner))
        return true;
    Zelk::Utils::Log("PrivatePath: cannot make %s private", qPrintable(path));
    return false;
}

} // namespace Older
