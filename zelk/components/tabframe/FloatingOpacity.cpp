/*
 * Fades a window by swapping its opacity on the pointer's enter and leave events, through a filter
 * object that is the window's child and is deleted with it.
 */
#include "zelk/components/tabframe/FloatingOpacity.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace Zelk::Components {

FloatingOpacity::FloatingOpacity(QWidget* window)
    : QObject(window)
{
}

void FloatingOpacity::Install(QWidget* window)
{
    if (window)
        window->installEventFilter(new FloatingOpacity(window));
}

void FloatingOpacity::MakeFloating(QWidget* window)
{
    if (!window)
        return;
    // Replaces all earlier window flags and hides a window already shown, so the caller has to
    // show it afterwards.
    window->setWindowFlags(Qt::WindowStaysOnTopHint);
    window->setWindowOpacity(kRestingOpacity);
    Install(window);
}

void FloatingOpacity::ShareShortcuts(QWidget* window, const QWidget* mainWindow)
{
    if (!window || !mainWindow)
        return;
    // The search covers nested children too; wider shortcut contexts are left out, as they don't
    // depend on which window is active.
    for (QAction* action : mainWindow->findChildren<QAction*>())
        if (!action->shortcut().isEmpty() && action->shortcutContext() == Qt::WindowShortcut)
            window->addAction(action);
}

bool FloatingOpacity::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::Enter)
        window->setWindowOpacity(kHoverOpacity);
    else if (window && event->type() == QEvent::Leave)
        window->setWindowOpacity(kRestingOpacity);
    // The base class returns false, so the window still gets its enter and leave events.
    return QObject::eventFilter(watched, event);
}

} // namespace Zelk::Components
