#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace Zelk::Utils {
class HelpWindow;
}

namespace Older {

// The help of an older program: a folder of HTML pages per language ("Byx_EN", "Byx_IT") beside the
// program, shown in the program's help window with the folder's start page "0.htm" as contents.
class HelpViewer {
public:
    // The help folder of the language beside the program: programFolder + "Byx_" + code.
    static QString Folder(const QString& programFolder, const QString& languageCode);
    // The page's full path in folder, or the empty text when the page does not exist.
    static QString PagePath(const QString& folder, const QString& page);
    // Shows the page in the one help window (made on first use, owned by parent when given);
    // false and a log line when the page does not exist. The window stays open.
    static bool Show(const QString& folder, const QString& page, QWidget* parent = nullptr);
    // Points an embedded browser at the page; "about:blank" empties it.
    static bool Navigate(QTextBrowser* browser, const QString& folder, const QString& page);
    // The help window, or null before the first Show and after it is closed.
    static Zelk::Utils::HelpWindow* Window();
};

} // namespace Older
