/*
 * Builds a row of read-only boxes once and refills them through SetValues. The heading flag of the
 * constructor fixes which boxes exist; the rest stay null, and SetValues and GetText test for that
 * before they touch one.
 */
#include "zelk/components/tabs/cephalometry/CephalometryRowWidget.h"

#include "zelk/cephalometry/CephalometryDifference.h"

#include <QGridLayout>
#include <QLineEdit>

namespace Zelk::Components {

CephalometryRowWidget::CephalometryRowWidget(bool heading, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    const int count = heading ? 2 : 8;
    for (int i = 0; i < count; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setReadOnly(true);
    }
    grid->addWidget(m_fields[0], 0, 0);
    if (heading) {
        grid->addWidget(m_fields[1], 0, 1, 1, 12);
        return;
    }
    // Both kinds of row fill grid columns 0 to 12: here the name takes 1 to 5, the sign 6 and 7,
    // and boxes 3 to 7 go to columns 8 to 12.
    grid->addWidget(m_fields[1], 0, 1, 1, 5);
    grid->addWidget(m_fields[2], 0, 6, 1, 2);
    for (int i = 3; i < 8; ++i)
        grid->addWidget(m_fields[i], 0, i + 5);
}

void CephalometryRowWidget::SetValues(int number, std::wstring name, std::wstring sign, std::wstring unit,
    float value, float expected, float deviation, bool heading, bool valueKnown)
{
    m_fields[0]->setText(QString::number(number));
    m_fields[1]->setText(QString::fromStdWString(name));
    // The null test also stops a row built as a heading when the caller passes heading as false.
    if (heading || !m_fields[2])
        return;
    m_fields[2]->setText(QString::fromStdWString(sign));
    m_fields[3]->setText(QString::fromStdWString(unit));
    m_fields[5]->setText(QString::number(double(expected), 'g', 6));
    m_fields[6]->setText(QString::number(double(deviation), 'g', 6));
    // The stars compare the value with its norm, so without a value both boxes show a dash.
    if (valueKnown) {
        m_fields[4]->setText(QString::number(double(value), 'g', 6));
        m_fields[7]->setText(QString::fromStdWString(Cephalometry::GetDifferenceStars(value, expected, deviation)));
    } else {
        m_fields[4]->setText(QStringLiteral("-"));
        m_fields[7]->setText(QStringLiteral("-"));
    }
}

QString CephalometryRowWidget::GetText(int field) const
{
    return field >= 0 && field < 8 && m_fields[field] ? m_fields[field]->text() : QString();
}

} // namespace Zelk::Components
