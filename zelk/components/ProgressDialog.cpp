/*
 * Shows progress without a way for the user to end it: the cancel button is removed, close
 * requests are ignored and key presses are swallowed before QProgressDialog sees them.
 */
#include "zelk/components/ProgressDialog.h"

#include <QCloseEvent>

namespace Zelk::Components {

ProgressDialog::ProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
    setCancelButton(nullptr);
}

void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

bool ProgressDialog::event(QEvent* event)
{
    // Escape would cancel a plain progress dialog.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        // Accepting the ShortcutOverride stops Qt from matching the key to a shortcut; it then
        // arrives as a KeyPress and ends here too.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Show)
        setCancelButton(nullptr);
    return QProgressDialog::event(event);
}

} // namespace Zelk::Components
