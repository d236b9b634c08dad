// The default keyboard shortcuts of the main window's commands, by shortcut index.
#include "zelk/applicationsettings/ApplicationSettings.h"

namespace Zelk::ApplicationSettings {

namespace {

struct DefaultShortcut {
    int index;
    const char* keys;
    int group;
};

// Redo is Ctrl+X here, not Ctrl+Y; index 13 has an entry of its own that is empty.
constexpr DefaultShortcut kDefaultShortcuts[] = {
    { 0, "Ctrl+O", 0 }, { 1, "Ctrl+P", 0 }, { 2, "Ctrl+1", 0 }, { 3, "Ctrl+2", 0 }, { 4, "Ctrl+3", 0 },
    { 5, "Ctrl+4", 0 }, { 6, "Ctrl+S", 0 }, { 7, "Ctrl+A", 0 }, { 8, "Ctrl+C", 0 }, { 9, "Ctrl+E", 0 },
    { 10, "Ctrl+R", 2 }, { 11, "Ctrl+I", 2 }, { 12, "Ctrl+Q", 0 }, { 13, "", 1 }, { 14, "Shift+P", 0 },
    { 15, "Shift+W", 0 }, { 16, "Shift+O", 1 }, { 17, "Shift+F", 1 }, { 18, "Shift+L", 1 },
    { 19, "Shift+R", 1 }, { 20, "Shift+T", 1 }, { 21, "Shift+B", 1 }, { 22, "Ctrl+B", 1 },
    { 23, "Ctrl+Z", 0 }, { 24, "Ctrl+X", 0 }, { 25, "", 0 }, { 26, "", 2 }, { 27, "T", 0 }, { 28, "R", 0 },
    { 29, "S", 0 }, { 30, "P", 0 }, { 31, "", 0 }, { 32, "", 0 }, { 33, "", 0 }, { 34, "Alt+7", 2 },
    { 35, "Alt+8", 2 }, { 36, "Alt+6", 1 }, { 37, "Alt+4", 0 }, { 38, "Alt+1", 0 }, { 39, "Alt+2", 0 },
    { 40, "Ctrl+Alt+O", 0 }, { 41, "Ctrl+Alt+F", 0 }, { 42, "Ctrl+Alt+B", 0 }, { 43, "Ctrl+Alt+L", 0 },
    { 44, "Ctrl+Alt+R", 0 }, { 45, "Ctrl+Alt+T", 0 }, { 46, "Ctrl+Alt+V", 0 }, { 47, "Ctrl+Alt+G", 1 },
    { 48, "Ctrl+Alt+S", 0 }, { 49, "Ctrl+Alt+Z", 0 }, { 50, "Ctrl+Alt+D", 0 },
    { 69, "", 0 }, { 70, "", 0 }, { 71, "", 0 }, { 72, "", 0 }, { 73, "", 0 }, { 74, "", 0 }, { 75, "", 0 },
    { 76, "", 0 }, { 77, "", 0 }, { 78, "", 0 }, { 79, "", 1 }, { 80, "", 1 }, { 81, "Shift+M", 1 },
    { 82, "", 1 }, { 83, "", 0 }, { 84, "", 1 },
    { 87, "", 2 }, { 88, "", 2 }, { 89, "", 2 }, { 90, "", 2 }, { 91, "", 2 }, { 92, "", 2 }, { 93, "", 0 },
    { 94, "", 0 }, { 95, "Ctrl+H", 0 }, { 96, "", 1 }, { 97, "", 0 }, { 98, "", 0 }, { 99, "", 1 },
    { 100, "", 1 }, { 101, "Ctrl+Shift+A", 0 }, { 102, "", 0 }, { 103, "Ctrl+Shift+P", 0 }, { 104, "", 0 },
    { 105, "", 2 }, { 106, "", 0 }, { 107, "", 2 }, { 108, "", 2 }, { 109, "", 0 }, { 110, "", 0 },
    { 111, "", 0 }, { 112, "", 0 },
    { 115, "", 0 }, { 116, "Ctrl+U", 1 }, { 117, "Ctrl+N", 1 },
};

} // namespace

void ApplicationSettings::ResetShortcuts()
{
    m_shortcuts.clear();
    for (const DefaultShortcut& row : kDefaultShortcuts)
        m_shortcuts[row.index] = Shortcut { QString::fromLatin1(row.keys), row.group };
}

QString ApplicationSettings::GetShortcut(int index) const
{
    const auto found = m_shortcuts.find(index);
    return found == m_shortcuts.end() ? QString() : found->second.keys;
}

} // namespace Zelk::ApplicationSettings
