#pragma once

#include <QDoubleSpinBox>

namespace Zelk::Components {

// A spin box that reports what the user changes, once more with an undo flag: arrow clicks and
// held arrow or page keys report at once, typed text when editing finishes; the flag is true only
// for the first report after the box took the focus. Values the program sets with SetValue are
// never reported, nor are changes of 0.00001 or less against the last reported value.
class DoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit DoubleSpinBox(QWidget* parent);

    // For values from the model.
    void SetValue(double value);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueChanged(double val, bool bAddHistory);

public slots:
    void valueChangedSlot(double d);
    void editingFinishedSlot();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ReportValue();

    bool m_armed = false;
    double m_lastReported = 0.0;
    bool m_doubleClicked = false;
    bool m_stepping = false;
};

} // namespace Zelk::Components
