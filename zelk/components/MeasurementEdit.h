#pragma once

#include <QLineEdit>

namespace Zelk::Components {

// A line edit that stands for one item (a tooth, a measurement): it keeps the item's id and tells
// when it takes the focus.
class MeasurementEdit : public QLineEdit {
    Q_OBJECT
public:
    MeasurementEdit(const QString& text, int id, QWidget* parent);

    int GetId() const { return m_id; }

signals:
    void FocusIn(MeasurementEdit* edit);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_id;
};

} // namespace Zelk::Components
