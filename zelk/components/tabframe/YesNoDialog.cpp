/*
 * Builds a small modal dialog, stores which button was pressed and closes with the matching dialog
 * result. The texts come in through SetTexts, which also fixes the dialog's size. The outcome can
 * be read from the result code or from the stored answer.
 */
#include "zelk/components/tabframe/YesNoDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

YesNoDialog::YesNoDialog(QWidget* parent)
    : QDialog(parent)
    , m_question(new QLabel(this))
    , m_yes(new QPushButton(tr("Yes"), this))
    , m_no(new QPushButton(tr("No"), this))
{
    setWindowModality(Qt::ApplicationModal);
    m_question->setStyleSheet(QStringLiteral("font: bold"));
    m_question->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_yes->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_no->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_question, 0, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 5, 0, 0);
    buttons->addWidget(m_yes, 0, Qt::AlignCenter);
    buttons->addWidget(m_no, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignTop);
    connect(m_yes, &QPushButton::clicked, this, &YesNoDialog::YesClickedSlot);
    connect(m_no, &QPushButton::clicked, this, &YesNoDialog::NoClickedSlot);
}

void YesNoDialog::SetTexts(const QString& title, const QString& text)
{
    m_question->setText(text);
    // The text is measured as one line in the label's font: 240 pixels of text give a dialog of
    // 340 x 100.
    const int width = QFontMetrics(m_question->font()).horizontalAdvance(text) + 100;
    setFixedSize(width, 100);
    setWindowTitle(title);
}

void YesNoDialog::YesClickedSlot()
{
    // Stored before accept(), which closes the dialog and emits its signals, so a slot run from
    // there already reads the new answer.
    m_answer = 0;
    accept();
}

void YesNoDialog::NoClickedSlot()
{
    m_answer = 1;
    reject();
}

} // namespace Zelk::Components
