#pragma once

#include <QLabel>

namespace Zelk::Components {

// A label that says when it is pressed, and does nothing else with the press.
class MyLabel : public QLabel {
    Q_OBJECT
public:
    MyLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags())
        : QLabel(text, parent, flags)
    {
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Zelk::Components
