/*
 * Turns the comma-separated patterns and the two flags into one QDir query, then replaces the
 * caller's list with the names found, in an order that does not depend on the file system.
 */
#include "zelk/utils/ListDirectory.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cwctype>

namespace Zelk::Utils {

namespace {

std::wstring LowerCase(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

} // namespace

void ListDirectory(std::vector<std::wstring>& list, const std::wstring& directory, const std::wstring& patterns,
    bool files, bool directories)
{
    // Emptied first, so a directory that does not exist leaves no old names behind.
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
        // "A.txt" and "a.txt" tie in lower case; comparing them as they stand fixes their order,
        // which std::sort leaves open for equals.
        return la != lb ? la < lb : a < b;
    });
}

} // namespace Zelk::Utils
