#pragma once

#include <QString>

namespace Older {

// Opens a file with the desktop's program for its type, as the Windows shell did.
class DesktopOpen {
public:
    // False, with the words for the user in error, when the file is not there (its name matched
    // whatever its case) or no program for its type is installed.
    static bool File(const QString& path, QString& error);
    // Shows the folder in the desktop's file manager; false, with the words for the user in error,
    // when no file manager is installed or it does not start.
    static bool Folder(const QString& path, QString& error);
    // The desktop file of the program that opens this type ("org.gnome.eog.desktop"); empty: none.
    static QString DefaultProgram(const QString& mimeType);
};

} // namespace Older
