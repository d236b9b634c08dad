#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>

class QDateEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace Zelk::Components {

class ColorPickWidget;

// "Note information": the date, header, text and colour of one note. It knows nothing of notes or
// studies: the caller fills it, runs it and reads the values back after Ok.
class NoteInfoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColorCount = 7;

    explicit NoteInfoDialog(QWidget* parent);

    void SetTexts(const QString& header, const QString& note);
    void SetDate(int year, int month, int day);
    // The seventh swatch's colour; each component is limited to 0..255.
    void SetCustomColor(int red, int green, int blue);
    void SetModelChoice(int choice) { m_modelChoice = choice; }
    int GetModelChoice() const { return m_modelChoice; }

    // The colour of the first selected button's swatch, opaque; invalid while none is selected.
    QColor GetColor() const;
    QString GetHeader() const;
    QString GetNote() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;

    // The fixed colours of swatches 1 to 6.
    static QColor GetFixedColor(int index);
    // n from 1 to 7.
    ColorPickWidget* GetSwatch(int n) const;
    QRadioButton* GetColorButton(int n) const;
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QTextEdit* GetHeaderBox() const { return m_header; }
    QTextEdit* GetNoteBox() const { return m_note; }
    QDateEdit* GetDateBox() const { return m_date; }

public slots:
    void Color1();
    void Color2();
    void Color3();
    void Color4();
    void Color5();
    void Color6();
    void Color7();
    void OkClickSlot();
    void CancelClickSlot();

private:
    void SelectColor(int n);

    int m_modelChoice = 0;
    QTextEdit* m_note = nullptr;
    QTextEdit* m_header = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QDateEdit* m_date = nullptr;
    std::array<QRadioButton*, kColorCount> m_buttons {};
    std::array<ColorPickWidget*, kColorCount> m_swatches {};
};

} // namespace Zelk::Components
