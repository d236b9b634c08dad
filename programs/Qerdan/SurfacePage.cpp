/*
 * Turns the raw events of the frame's drawing surface into the page's Press, Move, Release and
 * DeletePressed calls, once ListenToSurface has been called.
 */
#include "programs/Qerdan/SurfacePage.h"

#include "programs/Qerdan/WorkFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Qerdan {

SurfacePage::SurfacePage(WorkFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
{
}

void SurfacePage::ListenToSurface()
{
    m_frame.Surface()->setMouseTracking(true);
    m_frame.Surface()->setFocusPolicy(Qt::ClickFocus);
    m_frame.Surface()->installEventFilter(this);
}

bool SurfacePage::eventFilter(QObject* watched, QEvent* event)
{
    // The surface is asked for anew at each event, and other watched objects fall through to
    // QObject.
    if (watched != m_frame.Surface())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(*static_cast<QMouseEvent*>(event));
        // False lets the surface handle the mouse event too.
        return false;
    case QEvent::MouseMove:
        Move(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseButtonRelease:
        Release();
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key counts as consumed when it is one of these two and the page used it.
        return (key == Qt::Key_Delete || key == Qt::Key_Backspace) && DeletePressed();
    }
    default:
        return false;
    }
}

} // namespace Qerdan
