#pragma once

#include <QCheckBox>

namespace Zelk::Components {

// A check box of a clinical card row that marks the row's label in red while the mouse is over it;
// a row's two boxes share one label.
class RusianCheckBox : public QCheckBox {
    Q_OBJECT
public:
    // highlighted: not owned.
    RusianCheckBox(QWidget* highlighted, QWidget* parent);
    ~RusianCheckBox() override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* const m_highlighted;
};

} // namespace Zelk::Components
