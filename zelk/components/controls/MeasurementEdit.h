#pragma once

#include <QLineEdit>
#include <QString>

namespace Zelk::Components {

// A one-line value field that carries a name text and an id and reports focus, double click and
// hover with itself as the argument, so one slot serves many fields. In the analysis tab's grid the
// id is a tooth-measurement id (99999 for a page's result fields); other tabs keep a tooth index.
// The field decides nothing else: read-only state, text, size limits and look are its creator's.
class MeasurementEdit : public QLineEdit {
    Q_OBJECT
public:
    MeasurementEdit(const QString& name, int id, QWidget* parent);
    ~MeasurementEdit() override;

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    int GetId() const { return m_id; }
    // Later signals carry the new id; no signal of its own.
    void SetId(int id) { m_id = id; }

    // 10 x 0: the owner's layout or fixed geometry sizes the field.
    QSize sizeHint() const override;

signals:
    void FocusIn(MeasurementEdit* field);
    void FocusOut(MeasurementEdit* field);
    void DoubleClick(MeasurementEdit* field);
    void HoverEnter(MeasurementEdit* field);
    void HoverLeave(MeasurementEdit* field);

protected:
    bool event(QEvent* event) override;
    // The three handlers report and ignore the event without the line edit's own handling: a double
    // click selects no word and travels on to the parent.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_name;
    int m_id;
};

} // namespace Zelk::Components
