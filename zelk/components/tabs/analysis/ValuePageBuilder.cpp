/*
 * Places widgets in the grid of one tab page and records the labels and fields among them in the
 * page's lists. The constructor obtains page and grid from the tab, and the other methods parent
 * their widgets to that page. The order of the calls fixes the order of the lists, so a label or
 * field inserted in the middle shifts the index of those after it.
 */
#include "zelk/components/tabs/analysis/ValuePageBuilder.h"

#include "zelk/components/controls/MeasurementEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

ValuePageBuilder::ValuePageBuilder(
    AnalisysTabWidget& tab, QWidget*& page, AnalisysTabWidget::ValuePage& values, const QMargins& margins, int spacing)
    : m_tab(tab)
    , m_values(values)
{
    // m_layout is null until this call sets it, and each later method adds to it.
    page = tab.AddPage(m_layout, margins, spacing);
    m_page = page;
    m_normal.setPixelSize(10);
    m_bold = m_normal;
    m_bold.setWeight(75);
}

QLabel* ValuePageBuilder::Label(int row, int column, int columnSpan, bool bold)
{
    auto* label = new QLabel(m_page);
    label->setWordWrap(true);
    label->setFont(bold ? m_bold : m_normal);
    m_layout->addWidget(label, row, column, 1, columnSpan);
    m_values.labels.push_back(label);
    return label;
}

// Left out of the list of labels, so a gap does not shift their indices.
void ValuePageBuilder::Gap(int row, int column)
{
    auto* label = new QLabel(m_page);
    label->setFont(m_normal);
    m_layout->addWidget(label, row, column);
}

void ValuePageBuilder::Value(int row, int column)
{
    auto* value = new QLineEdit(m_page);
    value->setReadOnly(true);
    value->setMaximumWidth(m_tab.m_valueFieldMaximumWidth);
    m_layout->addWidget(value, row, column);
    m_values.values.push_back(value);
}

// Shares one list, and so one numbering, with the plain fields of Value.
void ValuePageBuilder::Result(int row, int column, const std::vector<int>& ids)
{
    MeasurementEdit* value = m_tab.AddResultField(m_page, ids);
    value->setMaximumWidth(m_tab.m_valueFieldMaximumWidth);
    m_layout->addWidget(value, row, column);
    m_values.values.push_back(value);
}

void ValuePageBuilder::Spacer(int row, int column, int width, int height, int columnSpan, int maximumWidth)
{
    auto* spacer = new QWidget(m_page);
    spacer->setMinimumSize(width, height);
    // Without a maximumWidth the width is fixed too; a larger one lets the spacer grow sideways.
    spacer->setMaximumSize(maximumWidth < 0 ? width : maximumWidth, height);
    m_layout->addWidget(spacer, row, column, 1, columnSpan);
}

void ValuePageBuilder::Separator(int row, int columnSpan)
{
    auto* line = new QWidget(m_page);
    line->setMinimumSize(1, 1);
    line->setMaximumSize(10000, 1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(64, 64, 64);background-image: none;"));
    m_layout->addWidget(line, row, 0, 1, columnSpan);
}

} // namespace Zelk::Components
