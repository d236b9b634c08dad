#pragma once

#include "zelk/history/Gesture.h"

#include <QScrollBar>

namespace Zelk::Components {

// A scroll bar whose value changes are relayed inside its gesture (History::Gesture): from the first
// change after the bar took the focus or was pressed to its release or the loss of the focus,
// whatever the handlers record is one undo step.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueReported(int value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    History::Gesture m_gesture;
};

} // namespace Zelk::Components
