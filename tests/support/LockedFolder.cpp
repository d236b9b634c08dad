/*
 * Takes write permission from a folder for the helper's lifetime: through the mode bits for an
 * ordinary user, through the immutable inode flag for root, whom mode bits do not stop.
 */
#include "support/LockedFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZelkTest {

LockedFolder::LockedFolder(const QString& path)
    : m_path(path.toLocal8Bit())
{
    m_locked = geteuid() != 0 ? chmod(m_path.constData(), 0555) == 0 : SetImmutable(true);
}

LockedFolder::~LockedFolder()
{
    if (!m_locked)
        return;
    if (geteuid() != 0)
        chmod(m_path.constData(), 0755);
    else
        SetImmutable(false);
}

bool LockedFolder::SetImmutable(bool on)
{
    const int fd = open(m_path.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The set call replaces the whole flag word, so the flags read before are kept and just
        // this bit changes.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

} // namespace ZelkTest
