#pragma once

#include "zelk/history/Gesture.h"

#include <QSpinBox>

namespace Zelk::Components {

// A spin box that reports what the user changes. The step buttons (clicked or held) and the stepping
// keys report each change at once; typed digits and the wheel (only once a click or a key has given
// the box the focus: a page scrolling under the pointer passes over it) change the value silently and are
// reported once, when editing ends, if the value differs from the last one reported. Values the
// program sets with setValue are never reported; a step goes from the value shown, so a step back
// to the value last reported, after the program set another, is reported too. Reports come inside the box's gesture
// (History::Gesture), from the focus coming in until editing finishes, so one visit is one undo step.
class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent);

signals:
    void valueReported(int value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void valueChangedSlot(int value);
    void editingFinishedSlot();

private:
    void ReportValue();

    History::Gesture m_gesture;
    int m_lastReported = 0;
    bool m_stepping = false;
    bool m_buttonHeld = false;
};

} // namespace Zelk::Components
