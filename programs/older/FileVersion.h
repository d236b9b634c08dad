#pragma once

#include <QString>

namespace Older {

class FileVersion {
public:
    // "major.minor.build.revision" of a file of the program's own folder (the build's version), or
    // "error" for a missing file or one outside that folder.
    static QString Text(const QString& path);
};

} // namespace Older
