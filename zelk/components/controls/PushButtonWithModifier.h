#pragma once

#include <QPushButton>

namespace Zelk::Components {

// A button that tells on release which modifier was held: Ctrl when Ctrl alone was, else none (the
// cephalometry tab's "Print": text or PDF). It emits no clicked().
class PushButtonWithModifier : public QPushButton {
    Q_OBJECT
public:
    explicit PushButtonWithModifier(QWidget* parent);

signals:
    void ReleasedWithModifier(Qt::KeyboardModifier modifier);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
