#pragma once

#include <QString>

namespace Zelk::Utils {

// A copy installed from the system's package: the package puts a marker file beside the programs.
// Such a copy is updated by the package manager alone, and nothing the programs do writes into
// their folder, which the package manager owns.
class PackagedInstall {
public:
    // The marker's name; packaging/CMakeLists.txt installs it under this name.
    static constexpr const char* kMarker = "installed-from-package";

    // Whether the marker lies in this program folder.
    static bool In(const QString& programFolder);
    // Whether the running program's folder holds the marker.
    static bool ThisProgram();
};

} // namespace Zelk::Utils
