#pragma once

#include <QSpinBox>

namespace Zelk::Components {

// A spin box that reports what the user changes, once more with an undo flag: arrows, wheel, keys
// and typed text report, values the program sets with setValue never do. The flag is true only for
// the first report after the box took the focus or was pressed, so one drag is one undo step.
class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent);

    void stepBy(int steps) override;

signals:
    void valueChanged(int value, bool bAddHistory);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_user = false;
    bool m_addHistory = true;
};

} // namespace Zelk::Components
