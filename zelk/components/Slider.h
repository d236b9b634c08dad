#pragma once

#include <QSlider>

namespace Zelk::Components {

// A slider whose value changes come once more with an undo flag: the flag is true for the first
// change after the slider took the focus or was pressed, so one drag is one undo step.
class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueChanged(int nVal, bool bAddHistory);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_addHistory = true;
};

} // namespace Zelk::Components
