#include "programs/older/FileLookup.h"

#include "programs/older/LanguageTable.h"

#include "zelk/utils/ListDirectory.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>

namespace Older {

std::vector<FileLookup::Match> FileLookup::Find(const QString& folder, const QStringList& names)
{
    std::vector<Match> matches(static_cast<std::size_t>(names.size()));
    if (names.isEmpty())
        return matches;
    // The names become literal patterns: the folder is listed once for all of them.
    QStringList patterns;
    for (const QString& name : names) {
        QString literal;
        for (const QChar c : name)
            literal += (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
                ? QStringLiteral("[") + c + QStringLiteral("]")
                : QString(c);
        patterns << literal;
    }
    std::vector<std::wstring> entries;
    Zelk::Utils::ListDirectory(entries, folder.toStdWString(), patterns.join(QLatin1Char(',')).toStdWString(), true,
        false);
    const QDir dir(folder);
    for (int i = 0; i < names.size(); ++i) {
        Match& match = matches[static_cast<std::size_t>(i)];
        for (const std::wstring& entry : entries) {
            const QString name = QString::fromStdWString(entry);
            if (name.compare(names[i], Qt::CaseInsensitive) != 0)
                continue;
            if (match.result == Result::Found) {
                Zelk::Utils::Log("FileLookup: %s and %s in %s differ only in case; neither is taken",
                    qPrintable(QDir(match.path).dirName()), qPrintable(name), qPrintable(folder));
                match = Match{Result::Ambiguous, QString()};
                break;
            }
            match = Match{Result::Found, dir.filePath(name)};
        }
    }
    return matches;
}

FileLookup::Match FileLookup::Find(const QString& folder, const QString& name)
{
    return Find(folder, QStringList{name}).front();
}

QString FileLookup::Path(const QString& folder, const QString& name)
{
    const Match match = Find(folder, name);
    return match.result == Result::Found ? match.path : QDir(folder).filePath(name);
}

QString FileLookup::Resolve(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    return Path(info.path(), info.fileName());
}

QString FileLookup::MissingText(const QString& path)
{
    return LanguageTable::Pick("Il file %1 non è stato trovato", "The file %1 was not found").arg(QDir::toNativeSeparators(path));
}

} // namespace Older
