#pragma once

#include "zelk/history/Gesture.h"

#include <QDoubleSpinBox>

namespace Zelk::Components {

// A spin box that reports what the user changes: arrow clicks and held arrow or page keys report at
// once, typed text when editing finishes. Reports come inside the box's gesture (History::Gesture),
// which lasts from the focus coming in until editing finishes, so one visit is one undo step. Values
// the program sets with SetValue are never reported, nor are changes of 0.00001 or less against
// the last reported value. The wheel steps it only once a click or a key has given it the focus: a
// page scrolling under the pointer passes over it.
class DoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit DoubleSpinBox(QWidget* parent);

    // For values from the model.
    void SetValue(double value);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueReported(double value);

public slots:
    void valueChangedSlot(double d);
    void editingFinishedSlot();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ReportValue();

    History::Gesture m_gesture;
    double m_lastReported = 0.0;
    bool m_doubleClicked = false;
    bool m_stepping = false;
};

} // namespace Zelk::Components
