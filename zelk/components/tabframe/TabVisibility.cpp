/*
 * Keeps the state the tabs share and passes their move requests on to the main window. The context
 * menu triggers MoveTabUp or MoveTabDown, which call the main window's slot of the same name with
 * the tab as argument. The visible flag and the dock area are only stored from the slots that
 * report them; they are separate from the widget's own isVisible(), which HideTemporarily uses.
 */
#include "zelk/components/tabframe/TabVisibility.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>

#include <memory>

namespace Zelk::Components {

namespace {

// Ids 1 to 18 have names; the later tabs were given none.
const char* const kTabTypeNames[] = { "ANALISYS_TABWIDGET", "ARCHES_TABWIDGET", "BRACKETS_TABWIDGET",
    "CEPHALOMETRY_TABWIDGET", "CONTOUR_TABWIDGET", "DRILLGUIDE_TABWIDGET", "FILTER_TABWIDGET",
    "FRANKFURT_TABWIDGET", "GRID_TABWIDGET", "GUIDE_TABWIDGET", "IMPLANTS_TABWIDGET", "MEASUREMENTS_TABWIDGET",
    "NOTES_TABWIDGET", "OBJECTS3D_TABWIDGET", "PICTURE_TABWIDGET", "SURGERY_TABWIDGET",
    "VIRTUALARTICULATOR_TABWIDGET", "WAFER_TABWIDGET" };

} // namespace

// A parent that is no QMainWindow leaves m_mainWindow null, and the move requests then do nothing.
// The pointer is set only here, so it does not follow a later change of parent.
TabVisibility::TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType)
    : QWidget(parent, flags)
    , m_mainWindow(qobject_cast<QMainWindow*>(parent))
    , m_tabType(tabType)
{
    // The title belongs to the dock that shows the tab; kept as the accessible name for tests and
    // screen readers.
    setAccessibleName(title);
    setWindowTitle(title);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.5);
}

QString TabVisibility::GetTabTypeName() const { return GetTabTypeName(m_tabType); }

QString TabVisibility::GetTabTypeName(int tabType)
{
    constexpr int count = static_cast<int>(sizeof(kTabTypeNames) / sizeof(kTabTypeNames[0]));
    // Ids count from 1 and the array from 0: id 1 reads entry 0, id 18 reads entry 17, while 0 and
    // 19 give "NoName".
    if (tabType < 1 || tabType > count)
        return QStringLiteral("NoName");
    return QLatin1String(kTabTypeNames[tabType - 1]);
}

// Calls belong in pairs, false and then true. A second false while the tab is hidden stores
// "hidden" over the remembered state, and true without an earlier false hides the tab.
void TabVisibility::HideTemporarily(bool restore)
{
    if (restore) {
        setVisible(m_savedVisibility);
        return;
    }
    m_savedVisibility = isVisible();
    hide();
}

void TabVisibility::visibilityChangedSlot(bool visible) { m_tabVisible = visible; }

void TabVisibility::dockLocationChanged(Qt::DockWidgetArea area) { m_dockArea = area; }

void TabVisibility::ContextTabMenuRequestedSlot(QPoint pPoint)
{
    // Each menu makes a new pair; the older pairs stay children of the tab.
    m_moveUpAction = new QAction(tr("Move tab up"), this);
    connect(m_moveUpAction, &QAction::triggered, this, &TabVisibility::MoveTabUp);
    m_moveDownAction = new QAction(tr("Move tab down"), this);
    connect(m_moveDownAction, &QAction::triggered, this, &TabVisibility::MoveTabDown);
    // The menu goes when the function returns, but its actions belong to the tab, so the getters'
    // pointers stay usable afterwards.
    const std::unique_ptr<QMenu> menu = std::make_unique<QMenu>(this);
    menu->addAction(m_moveUpAction);
    menu->addAction(m_moveDownAction);
    menu->exec(mapToGlobal(pPoint));
}

void TabVisibility::MoveTabUp()
{
    // The slot is found by name at run time, so the main window must declare it as a slot or
    // invokable taking a QWidget*; a mismatch shows only as a run-time warning. The direct
    // connection makes the move finish before this returns.
    if (m_mainWindow)
        QMetaObject::invokeMethod(m_mainWindow, "MoveTabUp", Qt::DirectConnection, Q_ARG(QWidget*, this));
}

void TabVisibility::MoveTabDown()
{
    if (m_mainWindow)
        QMetaObject::invokeMethod(m_mainWindow, "MoveTabDown", Qt::DirectConnection, Q_ARG(QWidget*, this));
}

} // namespace Zelk::Components
