#include "zelk/components/tabframe/KeyFocusRepair.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Zelk::Components {

namespace {

// A connection of the program's own beside Qt's: atoms and the input focus are the same for every
// client of a display, and an event sent to a window goes to the client that made it.
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection Connect()
{
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        connection.reset();
    return connection;
}

quint32 ActiveWindowAtom()
{
    static const quint32 atom = [] {
        const Connection connection = Connect();
        if (!connection)
            return quint32(0);
        const char name[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection.get(),
            xcb_intern_atom(connection.get(), 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const quint32 found = reply ? reply->atom : 0;
        std::free(reply);
        return found;
    }();
    return atom;
}

} // namespace

KeyFocusRepair::KeyFocusRepair(QWidget* dialog)
    : m_dialog(dialog)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_activeWindowAtom = ActiveWindowAtom();
    if (m_activeWindowAtom)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyFocusRepair::~KeyFocusRepair()
{
    if (m_activeWindowAtom && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void KeyFocusRepair::DialogShown()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != m_dialog)
        m_cameFrom = active;
}

void KeyFocusRepair::DialogHidden() { CheckSoon(); }

bool KeyFocusRepair::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (!m_activeWindowAtom || eventType != "xcb_generic_event_t" || m_dialog->isVisible())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type != m_activeWindowAtom || !m_dialog->internalWinId()
            || client->window != m_dialog->internalWinId())
            return false;
        CheckSoon();
        return true;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        CheckSoon();
        return false;
    case XCB_KEY_PRESS:
        // A key while Qt has the focus on no shown window: the moments above went by without a
        // repair (its activation went to a dialog that has gone meanwhile, or the window manager
        // was between two windows). The key tells that the user is typing into the window below.
        if (!QGuiApplication::focusWindow() || !QGuiApplication::focusWindow()->isVisible())
            CheckSoon();
        return false;
    default:
        return false;
    }
}

void KeyFocusRepair::CheckSoon()
{
    if (m_checkPending || !m_activeWindowAtom)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        Check();
    });
}

void KeyFocusRepair::Check()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (m_dialog->isVisible() || (focus && focus->isVisible()))
        return;
    QWidget* target = m_cameFrom ? m_cameFrom.data() : (m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr);
    if (!target || !target->isVisible() || !target->internalWinId())
        return;
    const Connection connection = Connect();
    if (!connection)
        return;
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr);
    const bool onTarget = reply && reply->focus == target->internalWinId();
    std::free(reply);
    if (!onTarget)
        return;
    xcb_client_message_event_t activate;
    std::memset(&activate, 0, sizeof(activate));
    activate.response_type = XCB_CLIENT_MESSAGE;
    activate.format = 32;
    activate.window = static_cast<xcb_window_t>(target->internalWinId());
    activate.type = m_activeWindowAtom;
    activate.data.data32[0] = 1;
    // Checked: a message sent unchecked on a connection closed at once was seen never to arrive.
    std::free(xcb_request_check(connection.get(),
        xcb_send_event_checked(connection.get(), 0, activate.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&activate))));
}

} // namespace Zelk::Components
