#pragma once

#include <QString>
#include <QStringList>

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
    // (printed on standard output). True when the program is to end at once with exit code 0. An
    // unknown option (UnknownOption) prints the usage on standard error and ends the process with exit
    // code 2, as QCommandLineParser does, before anything is read or made.
    static bool Prepare(int argc, char** argv, const Identity& identity);
    // After the application object: the desktop entry's name, the window icon and the guard that keeps
    // modal windows with their openers (ModalWindowGuard); with
    // ZELK_SMOKE_QUIT set, the program quits once a shown window's title holds its text (any window when
    // empty), printing the titles, with exit code 2 when none came.
    static void Identify(const Identity& identity);

    // The icon file beside the program (an SVG), drawn at any scale.
    static QString IconPath(const QString& desktopName);
    // What the command line asks to be printed instead of starting ("--help", "-h", "--version"),
    // or the empty text.
    static QString Answer(int argc, char** argv, const Identity& identity);
    // The first argument after Qt's own options when it begins with "-" and names no existing file (a
    // file of that name is opened as any other); empty otherwise. Only the first is looked at: the
    // programs take it as their file or the start of a hand-over line, whose later parts may begin
    // with anything. "--" is none: it ends the options, as everywhere ("vexaplan -- -scan.stl").
    static QString UnknownOption(int argc, char** argv);
    // The argument count to give the application object, which then sees only what stands before
    // "--": after it, "-style=x.stl" or "-platformpluginpath" is a file's name, never Qt's option.
    // Set by Prepare; the object keeps the reference for its life.
    static int& QtArgumentCount();
    // After the application object: its arguments, the program first, then the files after "--"
    // without the "--".
    static QStringList Arguments();
    // How many arguments from index make one of Qt's own options ("-platform offscreen", "-reverse",
    // "--style=fusion"), which the application object takes out; 0 when argv[index] is none.
    static int QtOptionLength(int argc, char** argv, int index);
};

} // namespace Zelk::Utils
