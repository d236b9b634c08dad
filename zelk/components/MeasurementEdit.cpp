/*
 * Adds an item id to a line edit and passes the edit itself along when it takes the focus.
 */
#include "zelk/components/MeasurementEdit.h"

namespace Zelk::Components {

MeasurementEdit::MeasurementEdit(const QString& text, int id, QWidget* parent)
    : QLineEdit(text, parent)
    , m_id(id)
{
}

void MeasurementEdit::focusInEvent(QFocusEvent* event)
{
    // QLineEdit handles the focus first, so receivers act after its own changes to cursor and
    // selection.
    QLineEdit::focusInEvent(event);
    emit FocusIn(this);
}

} // namespace Zelk::Components
