#pragma once

#include <QSpinBox>

namespace Zelk::Components {

// A spin box that reports what the user changes, once more with an undo flag. The step buttons
// (clicked or held) and the stepping keys report each change at once; typed digits and the wheel
// change the value silently and are reported once, when editing ends, if the value differs from
// the last one reported. Values the program sets with setValue are never reported. The flag is
// true only for the first report after the box took the focus, so one visit is one undo step.
class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent);

signals:
    void valueChanged(int value, bool bAddHistory);

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void valueChangedSlot(int value);
    void editingFinishedSlot();

private:
    void ReportValue();

    // Armed from the start as well: keys reach a box only once it has the focus.
    bool m_armed = true;
    int m_lastReported = 0;
    bool m_stepping = false;
    bool m_buttonHeld = false;
};

} // namespace Zelk::Components
