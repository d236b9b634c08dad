#pragma once

#include <QDialog>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace Byx {

// "Selezione data": a month calendar and a date field. The caller puts a start date into the field,
// runs the window modally and reads the field back: a date after "Inserisci", the empty text after
// "Annulla".
class DatePickerWindow : public QDialog {
    Q_OBJECT
public:
    explicit DatePickerWindow(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

    QCalendarWidget* Calendar() const { return m_calendar; }
    QLineEdit* DateField() const { return m_text; }
    QPushButton* InsertButton() const { return m_insert; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The date a text reads as: day/month/year with "/", "." or "-" between, two- or four-digit
    // years, or the ISO form; a null date for anything else.
    static QDate ReadDate(const QString& text);

private:
    void InsertClicked();
    void CancelClicked();

    QCalendarWidget* m_calendar = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Byx
