#pragma once

#include <QMenu>

namespace Zelk::Components {

// A menu titled "&Models" that shows itself again on every mouse move over it.
class Menu : public QMenu {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
};

} // namespace Zelk::Components
