#pragma once

#include <QGroupBox>

namespace Zelk::Components {

// A group box that reports a mouse press and does nothing else with it.
class ClickableGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ClickableGroupBox(QWidget* parent);
    ClickableGroupBox(const QString& title, QWidget* parent);

signals:
    void myClickedSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
