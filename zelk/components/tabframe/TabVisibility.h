#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>
#include <QWidget>

class QAction;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Base of every right-panel tab: the main window it belongs to, its type id (the key of the stored
// tab order), whether it is the tab on show, the study it edits, the "Move tab" context menu, and
// the margins and spacing all tabs share.
class TabVisibility : public QWidget {
    Q_OBJECT
public:
    // The main window is the parent when that is a main window; it is never owned. The title is the
    // dock's business and kept only as the widget's window title.
    TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType);

    int GetTabType() const { return m_tabType; }
    // "NoName" for the tabs that have no name of their own.
    QString GetTabTypeName() const;
    static QString GetTabTypeName(int tabType);
    bool IsTabVisible() const { return m_tabVisible; }
    QWidget* GetMainWindow() const { return m_mainWindow; }
    int GetDockArea() const { return m_dockArea; }
    static QMargins GetContentsMargins() { return QMargins(5, 3, 5, 3); }
    static int GetSpacing() { return 2; }
    // False remembers whether the tab is shown and hides it; true puts that back.
    void HideTemporarily(bool restore);
    // The actions of the newest context menu; null before the first one.
    QAction* GetMoveUpAction() const { return m_moveUpAction; }
    QAction* GetMoveDownAction() const { return m_moveDownAction; }

    // The study the tab shows, or none; the main window detaches every tab before it deletes a
    // study. Tabs that keep more than the pointer override this and call the base.
    virtual void SetStudy(Studies::Study* study) { m_study = study; }
    Studies::Study* GetStudy() const { return m_study; }
    // The study's tab notification; most tabs have nothing to do on it.
    virtual void TabsChanged() { }

public slots:
    // The main window brings the tab to the front (true) or puts another one there (false).
    // Overrides store the flag first, then do their own work.
    virtual void visibilityChangedSlot(bool visible);
    void dockLocationChanged(Qt::DockWidgetArea area);
    // Shows "Move tab up" and "Move tab down" at the point (tab coordinates) and waits for a choice.
    void ContextTabMenuRequestedSlot(QPoint pPoint);
    // Forwarded to the main window with this tab; nothing without one.
    void MoveTabUp();
    void MoveTabDown();

protected:
    void SetTabVisibleFlag(bool visible) { m_tabVisible = visible; }

private:
    QWidget* m_mainWindow;
    bool m_tabVisible = false;
    bool m_savedVisibility = false;
    int m_dockArea = Qt::RightDockWidgetArea;
    QAction* m_moveUpAction = nullptr;
    QAction* m_moveDownAction = nullptr;
    int m_tabType;
    Studies::Study* m_study = nullptr;
};

} // namespace Zelk::Components
