#pragma once

#include <QString>

namespace Older {

class FileVersion {
public:
    // "major.minor.build.revision" of a file of the program's own folder (the build's version), or
    // "error" for a missing file or one outside that folder.
    static QString Text(const QString& path);
    // The release as the suite's windows name it: "major.minor.revision_year", the build number
    // being the release's year (3.10.2026.0 reads "3.10.0_2026", as the planning program's title and
    // About box have it). Empty for a file without a version.
    static QString ReleaseText(const QString& path);
};

} // namespace Older
