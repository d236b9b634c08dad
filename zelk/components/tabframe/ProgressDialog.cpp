#include "zelk/components/tabframe/ProgressDialog.h"

#include <QCloseEvent>

namespace Zelk::Components {

ProgressDialog::ProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
    , m_keyFocus(this)
{
    setCancelButton(nullptr);
}

void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

bool ProgressDialog::event(QEvent* event)
{
    // Escape would cancel a plain progress dialog. Once hidden the dialog can stay the window
    // system's target for keys: swallowing them then would kill every shortcut of the program.
    if (isVisible() && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Show) {
        setCancelButton(nullptr);
        m_keyFocus.DialogShown();
    }
    if (event->type() == QEvent::Hide)
        m_keyFocus.DialogHidden();
    return QProgressDialog::event(event);
}

} // namespace Zelk::Components
