#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace Vexa {

// Which handbook page answers F1: the page of the tab, wizard or dialog that holds the focus.
// Installed on the application, it takes F1 in every window of the program but the help window,
// modal dialogs included, and hands the page (a file name in the language's folder, with an anchor
// where the page has one for it) to open.
class HelpTopics : public QObject {
    Q_OBJECT
public:
    // tabOf gives the tab index of a widget that is one of the window's tabs, or -1; shownTab the
    // index of the tab in front, or -1; open shows a page.
    HelpTopics(QObject* parent, std::function<int(const QWidget*)> tabOf, std::function<int()> shownTab,
        std::function<void(const QString&)> open);

    // The page of a tab index of the main window; empty for an index it does not know.
    static QString TabPage(int tabIndex);
    // The page of a dialog or wizard class (its QMetaObject class name); empty when it has none.
    static QString DialogPage(const char* className);
    // Every dialog class with a page, for the checks of the handbook.
    static QStringList DialogClasses();
    // The page F1 opens with the focus on widget (null: no focus in the program's windows).
    QString PageFor(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<int(const QWidget*)> m_tabOf;
    std::function<int()> m_shownTab;
    std::function<void(const QString&)> m_open;
};

} // namespace Vexa
