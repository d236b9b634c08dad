#pragma once

#include <QString>

namespace Qerdan {

// The program's help: a short HTML document written beside the program by the build and shown by
// the main window's help page.
class QerdanHelp {
public:
    static constexpr const char* kFileName = "qerdan_help.html";
    static QString Document();
    // False with the reason, naming the file.
    static bool Write(const QString& path, QString& error);
};

} // namespace Qerdan
