#pragma once

#include <QWidget>

namespace Zelk::Components {

// Base of every right-panel tab: the main window it belongs to, its type id (the key of the stored
// tab order) and whether it is the tab on show.
class TabVisibility : public QWidget {
    Q_OBJECT
public:
    TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType);

    int GetTabType() const { return m_tabType; }
    bool IsTabVisible() const { return m_tabVisible; }
    QWidget* GetMainWindow() const { return m_mainWindow; }

public slots:
    // The main window brings the tab to the front (true) or puts another one there (false).
    virtual void visibilityChangedSlot(bool visible);

private:
    QWidget* m_mainWindow;
    int m_tabType;
    bool m_tabVisible = false;
};

} // namespace Zelk::Components
