#pragma once

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace ZelkTest {

// Files that are no regular files, as a user may name one: a pipe and a socket at the path given (a
// socket's name stays after its end), and a character device every system has. Opening the first
// two blocks or fails; reading the device gives nothing, or without end.
inline bool MakeFifo(const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

inline bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (name.size() >= static_cast<int>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFd < 0)
        return false;
    const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    return bound;
}

inline QString DeviceFile() { return QStringLiteral("/dev/zero"); }

// A regular file the test's user cannot read, made in the folder: one without permissions, or, for
// the superuser, whom no permission stops, a file that opens and fails at its first read (the test
// process's own memory, read at address 0).
inline QString UnreadableFile(const QString& folder)
{
    if (geteuid() == 0)
        return QStringLiteral("/proc/self/mem");
    const QString path = folder + QStringLiteral("/unreadable.png");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("\x89PNG\r\n") < 0)
        return QString();
    file.close();
    file.setPermissions(QFileDevice::Permissions());
    return path;
}

} // namespace ZelkTest
