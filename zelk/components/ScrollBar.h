#pragma once

#include <QScrollBar>

namespace Zelk::Components {

// A scroll bar whose value changes come once more with an undo flag: the flag is true for the first
// change after the bar took the focus or was pressed, so one drag is one undo step.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueChanged(int value, bool bAddHistory);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_addHistory = true;
};

} // namespace Zelk::Components
