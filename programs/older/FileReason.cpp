#include "programs/older/FileReason.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/Log.h"

#include <QFile>
#include <QFileDevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Older {

QString FileReason::Of(const QFileDevice& file)
{
    Zelk::Utils::Log("FileReason: %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    switch (file.error()) {
    case QFileDevice::ReadError:
        return LanguageTable::Pick("il file non si può leggere", "the file cannot be read");
    case QFileDevice::WriteError:
        return LanguageTable::Pick("il file non si può scrivere", "the file cannot be written");
    case QFileDevice::ResourceError:
        return LanguageTable::Pick("il disco è pieno o il sistema non ha risorse libere",
            "the disk is full or the system has no free resources");
    case QFileDevice::PermissionsError:
        return LanguageTable::Pick("accesso negato", "access denied");
    case QFileDevice::OpenError:
        return LanguageTable::Pick("il file non si apre", "the file cannot be opened");
    default:
        return LanguageTable::Pick("errore del file", "file error");
    }
}

QString FileReason::OfSystem(int code)
{
    Zelk::Utils::Log("FileReason: %s", std::strerror(code));
    switch (code) {
    case EACCES:
    case EPERM:
        return LanguageTable::Pick("accesso negato", "access denied");
    case ENOENT:
        return LanguageTable::Pick("il file o la cartella non esiste", "the file or folder does not exist");
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return LanguageTable::Pick("al suo posto c'è una cartella", "a folder stands in its place");
    case ENOSPC:
        return LanguageTable::Pick("il disco è pieno", "the disk is full");
    case EIO:
        return LanguageTable::Pick("il disco non si può leggere", "the disk cannot be read");
    case EROFS:
        return LanguageTable::Pick("il disco è di sola lettura", "the disk is read-only");
    case EXDEV:
        return LanguageTable::Pick("la destinazione è su un altro disco", "the destination is on another disk");
    default:
        return LanguageTable::Pick("errore di sistema (codice %1)", "system error (code %1)").arg(code);
    }
}

QString FileReason::ForReading(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return OfSystem(errno);
    struct stat status {};
    QString reason;
    if (::fstat(fd, &status) != 0) {
        reason = OfSystem(errno);
    } else if (S_ISDIR(status.st_mode)) {
        reason = LanguageTable::Pick("è una cartella", "it is a folder");
    } else if (!S_ISREG(status.st_mode)) {
        Zelk::Utils::Log("FileReason: %s is no regular file", qPrintable(path));
        reason = LanguageTable::Pick("non è un file ma una pipe, un dispositivo o un socket",
            "it is no file but a pipe, a device or a socket");
    } else {
        char first = 0;
        if (::read(fd, &first, 1) < 0)
            reason = OfSystem(errno);
    }
    ::close(fd);
    return reason;
}

} // namespace Older
