/*
 * Builds the scrolled column shared by the tooth chart tabs and offers the pieces to fill it. The
 * constructor puts the chart on top, a derived tab then adds its groups in screen order, and
 * FinishColumn closes the column and hands it to the scroll area. Focus signals of the chart's
 * edits go to slots the derived tab implements.
 */
#include "zelk/components/tabs/toothchart/ToothChartTabWidget.h"

#include "zelk/components/controls/ColumnScrollArea.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

ToothChartTabWidget::ToothChartTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType,
    Qt::Alignment chartAlignment)
    : TabVisibility(title, parent, flags, tabType)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(GetContentsMargins());
    outer->setSpacing(GetSpacing());
    m_scroll = new ColumnScrollArea(this);
    outer->addWidget(m_scroll);
    auto* content = new QWidget(m_scroll);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 5, 5);
    m_column->setSpacing(GetSpacing());

    m_chart = new ToothChart(content);
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        // The slot has two overloads, so the parameter type picks one; being virtual, it reaches
        // the derived tab's version when the signal fires.
        connect(m_chart->GetNumberEdit(i), &MeasurementEdit::FocusIn, this,
            qOverload<MeasurementEdit*>(&ToothChartTabWidget::EditFocusInSlot));
        connect(m_chart->GetPictureEdit(i), &ToothEdit::FocusIn, this,
            qOverload<ToothEdit*>(&ToothChartTabWidget::EditFocusInSlot));
    }
    m_column->addWidget(m_chart, 0, chartAlignment);
}

QSize ToothChartTabWidget::minimumSizeHint() const
{
    // Each side is raised on its own: a base hint of 200 x 60 becomes 200 x 100.
    return TabVisibility::minimumSizeHint().expandedTo(QSize(150, 100));
}

QWidget* ToothChartTabWidget::GetColumnWidget() const { return m_column->parentWidget(); }

GroupBox* ToothChartTabWidget::AddGroup(const QString& objectName)
{
    auto* group = new GroupBox(GetColumnWidget());
    group->setObjectName(objectName);
    m_column->addWidget(group, 0);
    return group;
}

void ToothChartTabWidget::FinishColumn()
{
    // The empty widget's stretch takes the spare height, so this must come after the last
    // AddGroup; a group added later would land below the gap.
    m_column->addWidget(new QWidget(GetColumnWidget()), 5000);
    m_scroll->setWidget(GetColumnWidget());
}

// Both the grid and the content returned through the reference belong to the group by Qt
// parentage, so the caller deletes neither.
QGridLayout* ToothChartTabWidget::MakeGroupGrid(GroupBox* group, QWidget*& content)
{
    auto* layout = new QVBoxLayout(group);
    content = new QWidget(group);
    layout->addWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(5, 2, 2, 5);
    grid->setSpacing(GetSpacing());
    group->SetContentWidget(content);
    group->SetExpanded(false);
    return grid;
}

DoubleSpinBox* ToothChartTabWidget::MakeSpin(QWidget* parent, double low, double high, double step)
{
    auto* edit = new DoubleSpinBox(parent);
    edit->setRange(low, high);
    edit->setSingleStep(step);
    return edit;
}

void ToothChartTabWidget::DisableChart()
{
    for (int i = 0; i < ToothChart::kTeeth; ++i) {
        MeasurementEdit* number = m_chart->GetNumberEdit(i);
        number->setStyleSheet(QString());
        // Dropped before disabling, since Qt passes the focus of a disabled widget on to the next
        // one, which could be another tooth and call EditFocusInSlot.
        number->clearFocus();
        number->setEnabled(false);
        m_chart->GetPictureEdit(i)->setEnabled(false);
    }
}

} // namespace Zelk::Components
