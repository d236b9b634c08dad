/*
 * Lays out a scrolling column with the tooth chart on top and groups below it, and passes the
 * focus signals of the chart's boxes on as its own. The order of calls matters: Fill creates the
 * column, AddGroup appends to it, and FinishColumn adds the filler and hands the finished content
 * to the scroll area.
 */
#include "zelk/components/controls/ToothChartColumn.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace Zelk::Components {

ToothChartColumn* ToothChartColumn::Fill(QWidget* owner, const QMargins& margins, int spacing,
    Qt::Alignment chartAlignment)
{
    // The owner must not have a layout yet, because a QWidget accepts only one.
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(margins);
    outer->setSpacing(spacing);
    auto* column = new ToothChartColumn(owner, spacing, chartAlignment);
    outer->addWidget(column);
    return column;
}

ToothChartColumn::ToothChartColumn(QWidget* parent, int spacing, Qt::Alignment chartAlignment)
    : ColumnScrollArea(parent)
    , m_spacing(spacing)
{
    auto* content = new QWidget(this);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 5, 5);
    m_column->setSpacing(m_spacing);

    m_chart = new ToothChart(content);
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        connect(m_chart->GetNumberEdit(i), &MeasurementEdit::FocusIn, this, &ToothChartColumn::NumberFocusIn);
        connect(m_chart->GetPictureEdit(i), &ToothEdit::FocusIn, this, &ToothChartColumn::PictureFocusIn);
    }
    m_column->addWidget(m_chart, 0, chartAlignment);
}

// The content widget is not stored; it is found as the widget the column's layout was installed
// on.
QWidget* ToothChartColumn::GetColumnWidget() const { return m_column->parentWidget(); }

GroupBox* ToothChartColumn::AddGroup(const QString& objectName)
{
    auto* group = new GroupBox(GetColumnWidget());
    group->setObjectName(objectName);
    m_column->addWidget(group, 0);
    return group;
}

void ToothChartColumn::FinishColumn()
{
    // The filler's stretch of 5000 against the groups' 0 takes the spare height. A group added
    // after this would land below the filler.
    m_column->addWidget(new QWidget(GetColumnWidget()), 5000);
    setWidget(GetColumnWidget());
}

QGridLayout* ToothChartColumn::MakeGroupGrid(GroupBox* group, QWidget*& content) const
{
    auto* layout = new QVBoxLayout(group);
    content = new QWidget(group);
    layout->addWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(5, 2, 2, 5);
    grid->setSpacing(m_spacing);
    group->SetContentWidget(content);
    group->SetExpanded(false);
    return grid;
}

DoubleSpinBox* ToothChartColumn::MakeSpin(QWidget* parent, double low, double high, double step)
{
    auto* edit = new DoubleSpinBox(parent);
    edit->setRange(low, high);
    edit->setSingleStep(step);
    return edit;
}

void ToothChartColumn::DisableChart()
{
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        MeasurementEdit* number = m_chart->GetNumberEdit(i);
        number->setStyleSheet(QString());
        // Focus is dropped before disabling: Qt moves the focus on from a widget that is disabled
        // while holding it, and the next tooth's edit could then report that it was chosen.
        number->clearFocus();
        number->setEnabled(false);
        m_chart->GetPictureEdit(i)->setEnabled(false);
    }
}

} // namespace Zelk::Components
