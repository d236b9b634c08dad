#include "zelk/utils/FileReplacing.h"

#include "zelk/utils/Log.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Zelk::Utils {

bool WriteFileReplacing(const std::wstring& path, const char* bytes, std::size_t size,
    const ReplaceWriteFunction& write, ReplaceFailure* failure)
{
    const auto fail = [failure](ReplaceFailure stage) {
        if (failure)
            *failure = stage;
        return false;
    };
    if (failure)
        *failure = ReplaceFailure::None;
    const QString target = QString::fromStdWString(path);
    const QString temporary = target + QStringLiteral(".save");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log("Can not open file '%ls' for writting", temporary.toStdWString().c_str());
        return fail(ReplaceFailure::Create);
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < size) {
        const long long written = write
            ? write(fd, bytes + done, size - done)
            : static_cast<long long>(::write(fd, bytes + done, size - done));
        if (written < 0 && errno == EINTR && !write)
            continue;
        // A short write of nothing is a full disk as well.
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    // The data must be on the disk before the rename makes it the file.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        Log("Error during writing '%ls'", temporary.toStdWString().c_str());
        ::unlink(temporaryName.constData());
        return fail(ReplaceFailure::Write);
    }
    if (std::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
        Log("Error during moving '%ls' to '%ls'", temporary.toStdWString().c_str(), path.c_str());
        return fail(ReplaceFailure::Move);
    }
    return true;
}

} // namespace Zelk::Utils
