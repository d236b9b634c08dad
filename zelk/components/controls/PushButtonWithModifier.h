#pragma once

#include <QPushButton>

namespace Zelk::Components {

class CephalometryTabWidget;

// The cephalometry tab's "Print" button: a release exports the results, as text when Ctrl alone
// was held, else as PDF. It emits no clicked().
class PushButtonWithModifier : public QPushButton {
    Q_OBJECT
public:
    PushButtonWithModifier(CephalometryTabWidget* tab, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CephalometryTabWidget* m_tab;
};

} // namespace Zelk::Components
