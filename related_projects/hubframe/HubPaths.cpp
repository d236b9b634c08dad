#include "related_projects/hubframe/HubPaths.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <cwctype>

namespace Zelk::Hubs {

namespace {

std::wstring LowerCase(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

} // namespace

std::wstring GetPathDirectory(const std::wstring& path)
{
    std::size_t last = path.rfind(L'\\');
    if (last == std::wstring::npos)
        last = path.rfind(L'/');
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

void ListDirectory(std::vector<std::wstring>& list, const std::wstring& directory, const std::wstring& patterns,
    bool files, bool directories)
{
    list.clear();
    const QDir dir(QString::fromStdWString(directory));
    const QStringList filters = QString::fromStdWString(patterns).split(QLatin1Char(','));
    QDir::Filters kinds = QDir::NoDotAndDotDot;
    if (files)
        kinds |= QDir::Files;
    if (directories)
        kinds |= QDir::Dirs;
    // Without QDir::CaseSensitive the patterns match without regard to case; without QDir::Hidden
    // hidden entries stay out.
    const QStringList names = dir.entryList(filters, kinds, QDir::NoSort);
    list.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        list.push_back(name.toStdWString());
    std::sort(list.begin(), list.end(), [](const std::wstring& a, const std::wstring& b) {
        const std::wstring la = LowerCase(a), lb = LowerCase(b);
        return la != lb ? la < lb : a < b;
    });
}

std::wstring GetProgramDirectory()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::wstring();
    return GetPathDirectory(QFile::decodeName(QByteArray(buffer, static_cast<int>(length))).toStdWString());
}

} // namespace Zelk::Hubs
