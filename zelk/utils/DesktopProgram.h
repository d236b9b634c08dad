#pragma once

#include <QString>

namespace Zelk::Utils {

// What every program of the suite does as a desktop program: the high-DPI attributes, "--help" and
// "--version" on its command line, the desktop entry and icon the task bar shows, and the smoke run
// the install check starts it in.
class DesktopProgram {
public:
    struct Identity {
        const char* command;     // the command's name, as typed
        const char* desktopName; // the desktop entry's name without ".desktop"; its icon has the same name
        const char* summary;     // one line: what the program is
        const char* usage;       // the arguments after the command, as "--help" shows them
    };

    // Before the application object: sets the high-DPI attributes and answers "--help" and "--version"
    // (printed on standard output). True when the program is to end at once with exit code 0.
    static bool Prepare(int argc, char** argv, const Identity& identity);
    // After the application object: the desktop entry's name and the window icon; with
    // ZELK_SMOKE_QUIT set, the program quits once a shown window's title holds its text (any window when
    // empty), printing the titles, with exit code 2 when none came.
    static void Identify(const Identity& identity);

    // The icon file beside the program (an SVG), drawn at any scale.
    static QString IconPath(const QString& desktopName);
    // What the command line asks to be printed instead of starting ("--help", "-h", "--version"),
    // or the empty text.
    static QString Answer(int argc, char** argv, const Identity& identity);
};

} // namespace Zelk::Utils
