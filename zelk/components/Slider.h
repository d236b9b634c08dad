#pragma once

#include <QSlider>

namespace Zelk::Components {

// A slider whose value changes come once more with an undo flag: the flag is true only for the
// first change after the slider took the focus, so every drag while it keeps the focus joins one
// undo step. Changes made by the program are relayed too, with false unless the slider has just
// taken the focus and reported nothing yet. The wheel moves it only once the user has picked it
// (clicked or tabbed to it); a wheel turned while the pointer passes over it scrolls the page.
class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(Qt::Orientation orientation, QWidget* parent);

signals:
    void valueChanged(int nVal, bool bAddHistory);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_addHistory = false;
};

} // namespace Zelk::Components
