/*
 * Builds a fixed-size dialog for one note's date, header, text and colour, and hands the entered
 * values back through getters. The colour part pairs seven radio buttons with seven swatches by
 * index: a click on a swatch runs its ColorN slot, which checks the button beside it, and GetColor
 * later reads the swatch of the checked button. Ok and Cancel only end the dialog with a result;
 * the caller reads the getters and stores the values itself.
 */
#include "zelk/components/tabs/notes/NoteInfoDialog.h"

#include "zelk/components/controls/ColorPickWidget.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Red, green and blue of the first six swatches, indexed from 0; the seventh has no entry here
// because its colour can be changed.
constexpr int kFixedColors[6][3] = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 }, { 255, 0, 255 },
    { 0, 255, 255 } };

} // namespace

NoteInfoDialog::NoteInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Note information"));
    setFixedSize(800, 600);

    // Widgets below are created without a parent; they become children of the dialog once their
    // layouts are nested in this one, and are deleted with it.
    auto* box = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_date = new QDateEdit(QDate::currentDate());
    m_date->setCalendarPopup(true);
    // calendarWidget() gives a calendar only while the popup is switched on, so
    // setCalendarPopup(true) has to come first.
    for (QToolButton* button : m_date->calendarWidget()->findChildren<QToolButton*>())
        button->setStyleSheet(QStringLiteral("QToolButton{padding:5px;width:-1px;height:-1px;};"));
    m_header = new QTextEdit;
    m_header->setAcceptRichText(false);
    m_note = new QTextEdit;
    m_note->setAcceptRichText(false);
    form->addRow(tr("Date"), m_date);
    form->addRow(tr("Header"), m_header);
    form->addRow(tr("Note"), m_note);
    box->addLayout(form);

    auto* colours = new QHBoxLayout;
    auto* swatchRow = new QWidget;
    swatchRow->setLayout(colours);
    using Slot = void (NoteInfoDialog::*)();
    // The order must follow the swatches: handlers[i] has to select button i + 1, or a click would
    // check the wrong button.
    const Slot handlers[kColorCount] = { &NoteInfoDialog::Color1, &NoteInfoDialog::Color2, &NoteInfoDialog::Color3,
        &NoteInfoDialog::Color4, &NoteInfoDialog::Color5, &NoteInfoDialog::Color6, &NoteInfoDialog::Color7 };
    // No button is checked here, so GetColor returns an invalid colour until one is chosen.
    for (int i = 0; i < kColorCount; ++i) {
        // One parent for all buttons keeps at most one of them selected.
        m_buttons[i] = new QRadioButton(swatchRow);
        m_buttons[i]->setFixedWidth(i == 0 ? 20 : 15);
        m_swatches[i] = new ColorPickWidget(swatchRow, i == kColorCount - 1);
        if (i < 6)
            m_swatches[i]->SetColor(kFixedColors[i][0], kFixedColors[i][1], kFixedColors[i][2]);
        else
            m_swatches[i]->SetColor(255, 255, 255);
        colours->addWidget(m_buttons[i]);
        colours->addWidget(m_swatches[i]);
        connect(m_swatches[i], &ColorPickWidget::clicked, this, handlers[i]);
    }
    box->addWidget(swatchRow);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "));
    m_cancel = new QPushButton(QStringLiteral(" ") + tr("Cancel") + QStringLiteral(" "));
    m_ok->setFixedWidth(100);
    m_cancel->setFixedWidth(100);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    box->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &NoteInfoDialog::OkClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &NoteInfoDialog::CancelClickSlot);
}

void NoteInfoDialog::SetTexts(const QString& header, const QString& note)
{
    m_header->setPlainText(header);
    m_note->setPlainText(note);
}

// QDateEdit ignores an invalid date: 30 February leaves the date shown before.
void NoteInfoDialog::SetDate(int year, int month, int day) { m_date->setDate(QDate(year, month, day)); }

void NoteInfoDialog::SetCustomColor(int red, int green, int blue) { m_swatches[kColorCount - 1]->SetColor(red, green, blue); }

QColor NoteInfoDialog::GetColor() const
{
    for (int i = 0; i < kColorCount; ++i)
        if (m_buttons[i]->isChecked())
            return QColor(m_swatches[i]->GetRed(), m_swatches[i]->GetGreen(), m_swatches[i]->GetBlue(), 255);
    return QColor();
}

QString NoteInfoDialog::GetHeader() const { return m_header->toPlainText(); }
QString NoteInfoDialog::GetNote() const { return m_note->toPlainText(); }
int NoteInfoDialog::GetYear() const { return m_date->date().year(); }
int NoteInfoDialog::GetMonth() const { return m_date->date().month(); }
int NoteInfoDialog::GetDay() const { return m_date->date().day(); }

// Counts from 0, unlike GetSwatch and SelectColor: red is GetFixedColor(0) but GetSwatch(1). An
// index outside 0 to 5 gives an invalid colour.
QColor NoteInfoDialog::GetFixedColor(int index)
{
    if (index < 0 || index >= 6)
        return QColor();
    return QColor(kFixedColors[index][0], kFixedColors[index][1], kFixedColors[index][2]);
}

ColorPickWidget* NoteInfoDialog::GetSwatch(int n) const { return n >= 1 && n <= kColorCount ? m_swatches[n - 1] : nullptr; }

QRadioButton* NoteInfoDialog::GetColorButton(int n) const { return n >= 1 && n <= kColorCount ? m_buttons[n - 1] : nullptr; }

// n must be 1 to 7, as it is not checked here. Checking one button unchecks the others, since they
// share a parent.
void NoteInfoDialog::SelectColor(int n) { m_buttons[n - 1]->setChecked(true); }

void NoteInfoDialog::Color1() { SelectColor(1); }
void NoteInfoDialog::Color2() { SelectColor(2); }
void NoteInfoDialog::Color3() { SelectColor(3); }
void NoteInfoDialog::Color4() { SelectColor(4); }
void NoteInfoDialog::Color5() { SelectColor(5); }
void NoteInfoDialog::Color6() { SelectColor(6); }
void NoteInfoDialog::Color7() { SelectColor(7); }

// Closing with accept() only hides the dialog, so the getters still work until it is destroyed.
void NoteInfoDialog::OkClickSlot() { accept(); }

void NoteInfoDialog::CancelClickSlot() { reject(); }

} // namespace Zelk::Components
