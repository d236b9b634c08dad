#pragma once

#include <QObject>

class QWidget;

namespace Zelk::Utils {

// Keeps every modal window with the window it was opened from. A modal window's loop holds the
// windows behind it, so one that could hide alone (minimised, or below its opener when the window
// manager sees no link between them) would leave the program frozen with nothing on screen to answer:
// when it is shown, a modal window without a shown transient parent gets the window the user worked
// in as its parent, and it offers no minimise button. Installed once for the application.
class ModalWindowGuard : public QObject {
    Q_OBJECT
public:
    // Installs the guard on the running application, once; later calls do nothing.
    static void Install();

    // What a modal window is shown with: its own flags without the minimise button, and with the
    // title and close button a dialog has when it names no buttons of its own; a plain window
    // becomes a dialog that keeps its maximise button.
    static Qt::WindowFlags ModalFlags(Qt::WindowFlags flags);
    // The window a modal window being shown was opened from: the modal window in front, else the
    // active window, else the shown main window; null when no other window is shown.
    static QWidget* Opener(const QWidget* window);
    // Gives a modal window its opener as transient parent, when it has no shown one, and its modal
    // flags. False when the window is left as it is (not a modal window, or nothing to change).
    static bool Keep(QWidget* window);
    // A modal window holds the windows it stands on, so the window manager minimising it or one of
    // them (openbox takes a dialog's owner down with it, and offers the button whatever the window
    // asks) would leave nothing on screen to answer: the modal window and its owners come back at
    // once. True when they are brought back.
    static bool KeepInView(QWidget* window);
    // The shown modal window standing on the window (through its transient parents); null when none.
    static QWidget* ModalOn(const QWidget* window);
    // Shows the modal window's minimised owners, then the window itself, in front with the focus.
    static void BringBack(QWidget* modal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModalWindowGuard(QObject* parent);
};

} // namespace Zelk::Utils
