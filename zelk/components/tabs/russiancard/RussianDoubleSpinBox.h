#pragma once

#include "zelk/components/controls/DoubleSpinBox.h"

namespace Zelk::Components {

// A measured value of the clinical card: the program's reporting spin box with one decimal, the
// card's two ranges, and the wheel left to the page so that turning it over the box scrolls.
class RussianDoubleSpinBox : public DoubleSpinBox {
    Q_OBJECT
public:
    // allowNegative: -359.99 to 359.99 (angles), else 0 to 400.
    RussianDoubleSpinBox(bool allowNegative, QWidget* parent);
    ~RussianDoubleSpinBox() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Zelk::Components
