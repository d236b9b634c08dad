/*
 * Turns off Qt's own exclusivity, which would not let the checked button be unchecked, and after
 * each click clears all buttons but the clicked one.
 */
#include "zelk/components/controls/GroupButton.h"

#include <QAbstractButton>

namespace Zelk::Components {

GroupButton::GroupButton(QObject* parent)
    : QButtonGroup(parent)
{
    setExclusive(false);
    connect(this, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this, &GroupButton::myButtonClicked);
}

void GroupButton::myButtonClicked(QAbstractButton* clicked)
{
    for (QAbstractButton* button : buttons())
        button->setChecked(button == clicked ? clicked->isChecked() : false);
}

} // namespace Zelk::Components
