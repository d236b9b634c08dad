#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Older {

// Finds existing files of a folder without regard to case: the Windows-born data spell one file
// several ways ("Model3D.VEXA", "Model3d.vexa"). Writers use one spelling of their own.
class FileLookup {
public:
    enum class Result { Found, Missing, Ambiguous };
    struct Match {
        Result result = Result::Missing;
        // The full path of the one matching file, when found.
        QString path;
    };
    // One match per name, in order, from one scan of the folder. Two files whose names differ only
    // in case are Ambiguous (and logged): neither is taken.
    static std::vector<Match> Find(const QString& folder, const QStringList& names);
    static Match Find(const QString& folder, const QString& name);

    // The folder's file of that name whatever its case; when there is none (or two), the path as
    // named, for a writer and for the message that names it.
    static QString Path(const QString& folder, const QString& name);
    // The same for a full path: its file name matched whatever its case, its folder as given.
    static QString Resolve(const QString& path);
    // The words telling the user that the file is not there, in the chosen language.
    static QString MissingText(const QString& path);
};

} // namespace Older
