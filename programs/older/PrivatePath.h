#pragma once

#include <QString>

namespace Older {

// Files that hold patient data, passwords or keys are for their user alone: folders 0700, files 0600.
class PrivatePath {
public:
    // Makes the folder (and its missing parents) and leaves it open to its owner only; false with a
    // log line when it cannot be made.
    static bool MakeFolder(const QString& folder);
    // Leaves the file (or folder) open to its owner only.
    static bool Restrict(const QString& path);
};

} // namespace Older
