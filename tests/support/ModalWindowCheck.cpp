/*
 * Looks at modal windows at the moment they are shown and records a test failure for a wrong
 * button hint or transient parent. Every event still goes on to the base filter, so the check
 * swallows nothing.
 */
#include "support/ModalWindowCheck.h"

#include "zelk/utils/ModalWindowGuard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace ZelkTest {

bool ModalWindowCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const QWindow* handle = widget->windowHandle();
    const Qt::WindowType type = widget->windowType();
    // Both checks read the QWindow, so a widget without a native handle is passed over, as are
    // popups, tool tips and splash screens.
    if (!widget->isWindow() || !widget->isModal() || !handle || type == Qt::Popup || type == Qt::ToolTip
        || type == Qt::SplashScreen)
        return QObject::eventFilter(watched, event);
    const QString name = QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), widget->windowTitle());
    EXPECT_FALSE(handle->flags().testFlag(Qt::WindowMinimizeButtonHint))
        << "the modal window " << name.toStdString() << " offers a minimise button";
    const QWindow* parent = handle->transientParent();
    // A window without an opener may stand alone, so its parent is not checked.
    if (Zelk::Utils::ModalWindowGuard::Opener(widget)) {
        EXPECT_TRUE(parent && parent->isVisible())
            << "the modal window " << name.toStdString() << " is transient for no shown window";
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ZelkTest
