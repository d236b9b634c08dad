/*
 * Finds the folder the program runs from by reading the /proc/self/exe link and cutting that path
 * after its last separator.
 */
#include "related_projects/hubframe/HubPaths.h"

#include <QFile>

#include <unistd.h>

namespace Zelk::Hubs {

std::wstring GetPathDirectory(const std::wstring& path)
{
    std::size_t last = path.rfind(L'\\');
    if (last == std::wstring::npos)
        last = path.rfind(L'/');
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

std::wstring GetProgramDirectory()
{
    char buffer[4096];
    // readlink writes no terminating zero, so the returned length bounds the name below.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::wstring();
    return GetPathDirectory(QFile::decodeName(QByteArray(buffer, static_cast<int>(length))).toStdWString());
}

} // namespace Zelk::Hubs
