#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace Zelk::Utils {

// A program's help: the HTML pages shipped beside the program, shown in a window of the program
// itself, so no outside viewer is needed. Its contents list the folder's pages (the start page's
// links in their order, then the others), Back and Forward walk the pages seen, and Search lists
// the pages holding a text and marks it on the page shown.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The program's one help window, made on first use (a window of its own, deleted when closed).
    static HelpWindow* Instance(QWidget* parent = nullptr);
    // The help window while it exists, else null.
    static HelpWindow* Current();
    // Shows page (a file) in the one help window, its contents taken from start (the folder's start
    // page; page itself when empty), and raises it. False and a log line when the page is missing.
    // Asked from a modal dialog (parent), the window becomes that dialog's.
    static bool ShowPage(const QString& page, const QString& start = QString(), QWidget* parent = nullptr);
    // F1, the desktop's help key, and Ctrl+H, the programs' Help command, on window call open; withCtrlH
    // false where a menu command of the window already holds Ctrl+H.
    static void AddHelpKeys(QWidget* window, const std::function<void()>& open, bool withCtrlH = true);

    // A page may end in "#anchor", the place on it to show.
    static QString PageFile(const QString& page);
    // Shows page with the contents of start; false when the page is missing.
    bool Open(const QString& page, const QString& start = QString());
    // Fills the search list with the pages holding text (whatever its case) and marks its first
    // place on the page shown; the number of pages found.
    int Search(const QString& text);

    QTextBrowser* Browser() const { return m_browser; }
    QListWidget* Contents() const { return m_contents; }
    QListWidget* SearchResults() const { return m_results; }
    QLineEdit* SearchField() const { return m_searchField; }

private:
    void FillContents(const QString& start);
    void ShowListedPage(const QString& path);

    QTextBrowser* m_browser = nullptr;
    QTabWidget* m_sideTabs = nullptr;
    QListWidget* m_contents = nullptr;
    QListWidget* m_results = nullptr;
    QLineEdit* m_searchField = nullptr;
    QString m_start;
    QString m_lastSearch;
};

} // namespace Zelk::Utils
