#pragma once

#include <QComboBox>

namespace Zelk::Components {

// A combo box whose index changes come once more with an undo flag: true only for the first change
// after the box took the focus, so what the user does in one visit is one undo step. Focus coming
// back from the box's own drop-down list does not count as a new visit.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

signals:
    void currentIndexChanged(int index, bool bAddHistory);

public slots:
    void currentIndexChangedSlot(int index);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_armed = false;
};

} // namespace Zelk::Components
