#include "zelk/components/tabs/russiancard/RussianDoubleSpinBox.h"

#include <QEvent>

namespace Zelk::Components {

RussianDoubleSpinBox::RussianDoubleSpinBox(bool allowNegative, QWidget* parent)
    : DoubleSpinBox(parent)
{
    setDecimals(1);
    if (allowNegative)
        setRange(-359.99, 359.99);
    else
        setRange(0.0, 400.0);
    setFocusPolicy(Qt::StrongFocus);
}

RussianDoubleSpinBox::~RussianDoubleSpinBox() = default;

bool RussianDoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel || event->type() == QEvent::GraphicsSceneWheel) {
        // Filtered but not accepted: the application hands the wheel on to the parent.
        event->ignore();
        return true;
    }
    return DoubleSpinBox::eventFilter(watched, event);
}

} // namespace Zelk::Components
