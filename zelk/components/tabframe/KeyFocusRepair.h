#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QPointer>

class QWidget;

namespace Zelk::Components {

// Keeps the keys going to the window a short-lived modal dialog came from, once the dialog is gone.
// Under X11 a dialog shown and hidden within moments leaves messages in flight: the focus it asked
// for when the window manager mapped it (a _NET_ACTIVE_WINDOW message to the root window, which Qt
// reads back as the news that the dialog has the focus) arrives after the hide, and the window
// below, given the focus back by the window manager, may have passed it on to the dialog while that
// was still shown. Qt then keeps the hidden dialog as the window of the keys while the X server has
// the focus on the window below, and no later report puts it right: every shortcut was dead. The
// repair drops the dialog's late activation and, when Qt's focus is on no shown window while the X
// server's is on the window the dialog came from, tells Qt so the way the window manager would: once
// the dialog is gone, at each change of the focus after, and at a key typed while Qt's focus is
// still on no shown window (two such dialogs in a row can pass the telling on to the second one,
// gone before the window manager maps it). It does nothing on other platforms.
class KeyFocusRepair : public QObject, public QAbstractNativeEventFilter {
public:
    // The dialog must outlive the repair.
    explicit KeyFocusRepair(QWidget* dialog);
    ~KeyFocusRepair() override;

    // The dialog shows: the window active now gets the focus back afterwards.
    void DialogShown();
    // The dialog is hidden; the focus is checked once the events of the moment are handled.
    void DialogHidden();

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    void CheckSoon();
    void Check();

    QWidget* m_dialog;
    QPointer<QWidget> m_cameFrom;
    quint32 m_activeWindowAtom = 0;
    bool m_checkPending = false;
};

} // namespace Zelk::Components
