/*
 * Builds the field and its two buttons in one row; a click reads the field's text as a number,
 * adds or subtracts the step and writes the result back. The text is the only store of the value,
 * so a click works from whatever was typed last.
 */
#include "zelk/components/controls/LineEditWithButtons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace Zelk::Components {

LineEditWithButtons::LineEditWithButtons(QWidget* parent, float step)
    : QWidget(parent), m_step(step)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setMaximumWidth(50);
    m_plus = new QPushButton(QStringLiteral("+"), this);
    m_minus = new QPushButton(QStringLiteral("-"), this);
    // The step buttons hold one character each.
    for (QPushButton* button : { m_plus, m_minus })
        button->setMaximumWidth(36);
    layout->addWidget(m_edit);
    layout->addWidget(m_plus);
    layout->addWidget(m_minus);
    connect(m_plus, &QPushButton::clicked, this, &LineEditWithButtons::PlusClicked);
    connect(m_minus, &QPushButton::clicked, this, &LineEditWithButtons::MinusClicked);
}

QString LineEditWithButtons::FormatValue(float value)
{
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

float LineEditWithButtons::ReadValue(const QString& text)
{
    QString number = text;
    // The C locale expects a point whatever the user's system settings, hence the swap first.
    return QLocale::c().toFloat(number.replace(QLatin1Char(','), QLatin1Char('.')).trimmed());
}

void LineEditWithButtons::PlusClicked()
{
    // With a step of 0.5, "1,5" becomes "2", and an empty field, read as 0, becomes "0,5".
    m_edit->setText(FormatValue(ReadValue(m_edit->text()) + m_step));
}

void LineEditWithButtons::MinusClicked()
{
    m_edit->setText(FormatValue(ReadValue(m_edit->text()) - m_step));
}

} // namespace Zelk::Components
