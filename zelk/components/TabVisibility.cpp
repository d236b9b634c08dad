#include "zelk/components/TabVisibility.h"

#include <QMainWindow>

namespace Zelk::Components {

TabVisibility::TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType)
    : QWidget(parent, flags)
    , m_mainWindow(qobject_cast<QMainWindow*>(parent))
    , m_tabType(tabType)
{
    // The title belongs to the dock that shows the tab; kept as the accessible name for tests and
    // screen readers.
    setAccessibleName(title);
    setWindowTitle(title);
}

void TabVisibility::visibilityChangedSlot(bool visible) { m_tabVisible = visible; }

} // namespace Zelk::Components
