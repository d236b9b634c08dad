/*
 * Picks the plain widget's Tab handling while no date is set, the date editor's otherwise.
 */
#include "zelk/components/controls/OptionalDateEdit.h"

namespace Zelk::Components {

OptionalDateEdit::OptionalDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
}

// Without a special value text, the lowest date counts as an ordinary date.
bool OptionalDateEdit::IsNotSet() const { return !specialValueText().isEmpty() && date() == minimumDate(); }

bool OptionalDateEdit::focusNextPrevChild(bool next)
{
    if (IsNotSet())
        return QWidget::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}

} // namespace Zelk::Components
