#pragma once

#include <QString>

namespace Qerdan {

// The program's help: a short HTML document written beside the program by the build and shown by
// the main window's help page. It has a folder of its own: the help window lists the pages of the
// start page's folder, and the program folder holds the other programs' pages.
class QerdanHelp {
public:
    static constexpr const char* kFileName = "qerdan_help/index.html";
    static QString Document();
    // Makes the file's folder when missing; false with the reason, naming the file.
    static bool Write(const QString& path, QString& error);
};

} // namespace Qerdan
