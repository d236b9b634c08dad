#include "zelk/utils/ModalWindowGuard.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Zelk::Utils {

namespace {

QPointer<ModalWindowGuard> g_installed;

// Windows that come and go by themselves and are never anyone's opener.
bool Passing(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop
        || type == Qt::SubWindow;
}

// Whether the window's chain of transient parents reaches the given one.
bool LeadsTo(const QWindow* window, const QWindow* target)
{
    for (const QWindow* one = window; one; one = one->transientParent())
        if (one == target)
            return true;
    return false;
}

// A shown window that can stand behind the modal one without closing a loop of parents.
bool CanOpen(const QWidget* candidate, const QWidget* window)
{
    if (!candidate)
        return false;
    const QWidget* top = candidate->window();
    if (top == window || !top->isVisible() || Passing(top) || window->isAncestorOf(top) || !top->windowHandle())
        return false;
    return !window->windowHandle() || !LeadsTo(top->windowHandle(), window->windowHandle());
}

} // namespace

ModalWindowGuard::ModalWindowGuard(QObject* parent)
    : QObject(parent)
{
}

void ModalWindowGuard::Install()
{
    if (g_installed || !qApp)
        return;
    g_installed = new ModalWindowGuard(qApp);
    qApp->installEventFilter(g_installed);
}

Qt::WindowFlags ModalWindowGuard::ModalFlags(Qt::WindowFlags flags)
{
    const bool plainWindow = (flags & Qt::WindowType_Mask) == Qt::Window;
    Qt::WindowFlags result = flags & ~Qt::WindowMinimizeButtonHint;
    // The window system keeps a transient parent for dialogs only: a plain window made modal
    // becomes one.
    if (plainWindow)
        result = (result & ~Qt::WindowType_Mask) | Qt::Dialog;
    // Without its own choice a dialog gets a title and a close button; a plain window keeps its
    // maximise button as well.
    if (!(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint))) {
        result |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (plainWindow)
            result |= Qt::WindowMaximizeButtonHint;
    }
    return result;
}

QWidget* ModalWindowGuard::Opener(const QWidget* window)
{
    if (!window)
        return nullptr;
    if (QWidget* parent = window->parentWidget(); CanOpen(parent, window))
        return parent->window();
    for (QWidget* candidate : { QApplication::activeModalWidget(), QApplication::activeWindow(),
             QApplication::focusWidget() })
        if (CanOpen(candidate, window))
            return candidate->window();
    // Nothing has the focus (the window manager has not given it yet): the shown main window, else
    // any shown window.
    QWidget* any = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (!CanOpen(candidate, window))
            continue;
        if (qobject_cast<QMainWindow*>(candidate))
            return candidate;
        if (!any)
            any = candidate;
    }
    return any;
}

bool ModalWindowGuard::Keep(QWidget* window)
{
    if (!window || !window->isWindow() || !window->isModal() || Passing(window))
        return false;
    bool changed = false;
    const Qt::WindowFlags flags = ModalFlags(window->windowFlags());
    QWindow* handle = window->windowHandle();
    if (flags != window->windowFlags() || (handle && handle->flags() != flags)) {
        // The flags reach the window system through its window; setting them on the widget would
        // make it again and hide it while it is being shown.
        window->overrideWindowFlags(flags);
        if (handle)
            handle->setFlags(flags);
        changed = true;
    }
    if (!handle)
        return changed;
    const QWindow* parent = handle->transientParent();
    if (parent && parent->isVisible())
        return changed;
    QWidget* opener = Opener(window);
    if (!opener)
        return changed;
    handle->setTransientParent(opener->windowHandle());
    qWarning().noquote() << QStringLiteral("The modal window %1 \"%2\" came without a shown parent; it stays with \"%3\".")
                                .arg(QLatin1String(window->metaObject()->className()), window->windowTitle(),
                                    opener->windowTitle());
    return true;
}

bool ModalWindowGuard::KeepInView(QWidget* window)
{
    if (!window || !window->isWindow() || Passing(window) || !window->isMinimized())
        return false;
    QWidget* modal = window->isModal() ? window : ModalOn(window);
    if (!modal)
        return false;
    // A question asked from the modal window stands on it and keeps the focus.
    while (QWidget* higher = ModalOn(modal))
        modal = higher;
    // After the state change has been handled, so the window system sees a request of its own.
    QPointer<QWidget> guarded(modal);
    QTimer::singleShot(0, modal, [guarded] {
        if (guarded)
            BringBack(guarded);
    });
    qWarning().noquote() << QStringLiteral("The window %1 \"%2\" was minimised while the modal window \"%3\" held the "
                                           "program; both come back.")
                                .arg(QLatin1String(window->metaObject()->className()), window->windowTitle(),
                                    modal->windowTitle());
    return true;
}

QWidget* ModalWindowGuard::ModalOn(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate != window && candidate->isVisible() && candidate->isModal() && !Passing(candidate)
            && candidate->windowHandle() && LeadsTo(candidate->windowHandle(), handle))
            return candidate;
    return nullptr;
}

void ModalWindowGuard::BringBack(QWidget* modal)
{
    // Owners first, so the modal window comes up on a shown owner and keeps the focus.
    QList<QWidget*> chain;
    for (const QWindow* one = modal->windowHandle(); one; one = one->transientParent())
        for (QWidget* candidate : QApplication::topLevelWidgets())
            if (candidate->windowHandle() == one && candidate->isVisible())
                chain.prepend(candidate);
    if (chain.isEmpty())
        chain << modal;
    for (QWidget* one : chain)
        if (one->isMinimized()) {
            one->setWindowState(one->windowState() & ~Qt::WindowMinimized);
            one->show();
        }
    modal->raise();
    modal->activateWindow();
}

bool ModalWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes after the window is made and before the window system maps it.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        Keep(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType())
        KeepInView(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace Zelk::Utils
