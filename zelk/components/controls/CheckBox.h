#pragma once

#include <QCheckBox>

namespace Zelk::Components {

// A check box that can be made read-only: clicks then never toggle it (the keyboard still can).
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_readOnly = false;
};

} // namespace Zelk::Components
