#pragma once

#include "zelk/history/Gesture.h"

#include <QSlider>

namespace Zelk::Components {

// A slider whose value changes are relayed inside its gesture (History::Gesture): from the first
// change after it took the focus or was pressed to its release or the loss of the focus, whatever
// the handlers record is one undo step. Changes made by the program are relayed too. The wheel moves
// it only once the user has picked it (clicked or tabbed to it); a wheel turned while the pointer
// passes over it scrolls the page.
class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueReported(int value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    History::Gesture m_gesture;
};

} // namespace Zelk::Components
