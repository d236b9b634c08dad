#pragma once

#include "zelk/history/Gesture.h"

#include <QComboBox>

namespace Zelk::Components {

// A combo box whose index changes are relayed inside its gesture (History::Gesture): from the focus
// coming in until it leaves, so what the user does in one visit is one undo step. Focus going to and
// coming back from the box's own drop-down list does not end the visit.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

signals:
    void indexReported(int index);

public slots:
    void currentIndexChangedSlot(int index);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    History::Gesture m_gesture;
};

} // namespace Zelk::Components
