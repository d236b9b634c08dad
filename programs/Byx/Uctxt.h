#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Byx {

class TypedLineEdit;

// The program's typed text field: a text box that takes only the characters its type allows, checks
// and formats its content when it loses the focus, may carry up-down arrows for numbers, and for
// dates has a button that opens the date picker. Its messages are Italian and fixed.
class Uctxt : public QWidget {
    Q_OBJECT
public:
    enum Type : int32_t {
        FreeText = 0, Byte = 10, Integer = 11, Long = 12, Number = 13, Amount = 15, Date = 50
    };

    explicit Uctxt(QWidget* parent = nullptr);

    int32_t txtType() const { return m_type; }
    void SettxtType(int32_t type);
    int32_t TestoObbligatorio() const { return m_mandatory; }
    void SetTestoObbligatorio(int32_t mandatory) { m_mandatory = mandatory; }
    bool UpDownVisible() const { return m_upDownVisible; }
    void SetUpDownVisible(bool visible);
    int32_t Max() const { return m_max; }
    int32_t Min() const { return m_min; }
    int32_t Increment() const { return m_increment; }
    void SetRange(int32_t min, int32_t max, int32_t increment);
    // A text that reads as true opens the date picker at once.
    void SetApriCalendario(const QString& value);

    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* TextBox() const;
    QToolButton* DateButton() const { return m_dateButton; }
    QWidget* UpDown() const { return m_upDown; }

    void SetFocusMe();
    // The range check of the whole-number types.
    void NumeroIntero(qint64 min, qint64 max);
    // The check made when the field loses the focus.
    void txt_LostFocus();
    // The date button: the picker opens on the field's date or today's.
    void OpenDatePicker();

    // Called with each typed character before the type's filter; the host may change it or set it
    // to 0 to drop the key.
    std::function<void(int& keyAscii)> keyPress;

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TypedLineEdit;
    // The character the type lets through for a typed one; 0 drops it.
    int Filter(int keyAscii) const;
    void LayoutParts();
    void Message(const QString& text);

    TypedLineEdit* m_text = nullptr;
    QWidget* m_upDown = nullptr;
    QToolButton* m_dateButton = nullptr;
    int32_t m_type = FreeText;
    int32_t m_mandatory = 0;
    bool m_upDownVisible = false;
    int32_t m_max = 10, m_min = 0, m_increment = 1;
};

} // namespace Byx
