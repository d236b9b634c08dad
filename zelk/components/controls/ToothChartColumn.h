#pragma once

#include "zelk/components/controls/ColumnScrollArea.h"

#include <QMargins>

class QGridLayout;
class QVBoxLayout;

namespace Zelk::Components {

class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothChart;
class ToothEdit;

// The column of the right-panel tabs that choose a tooth in a chart (the bracket and motion
// appliance tabs): the tooth chart on top and the owner's groups under it, scrolling up and down
// only. A tooth's number or picture taking the focus is told by NumberFocusIn or PictureFocusIn.
class ToothChartColumn : public ColumnScrollArea {
    Q_OBJECT
public:
    // Fills the owner with a new column inside the margins; the owner's widgets keep the spacing.
    static ToothChartColumn* Fill(QWidget* owner, const QMargins& margins, int spacing, Qt::Alignment chartAlignment);

    ToothChart* GetChart() const { return m_chart; }
    // The widget of the column, the parent of the owner's groups.
    QWidget* GetColumnWidget() const;
    // A new group under the ones added before, with the object name.
    GroupBox* AddGroup(const QString& objectName);
    // Ends the column: the groups keep their height and the space left stays below them.
    void FinishColumn();
    // The group's content, a grid with the column's margins; the group starts collapsed.
    QGridLayout* MakeGroupGrid(GroupBox* group, QWidget*& content) const;
    static DoubleSpinBox* MakeSpin(QWidget* parent, double low, double high, double step);
    // Clears the chart's number edits and disables every number and picture.
    void DisableChart();

signals:
    void NumberFocusIn(Zelk::Components::MeasurementEdit* edit);
    void PictureFocusIn(Zelk::Components::ToothEdit* edit);

private:
    ToothChartColumn(QWidget* parent, int spacing, Qt::Alignment chartAlignment);

    int m_spacing;
    QVBoxLayout* m_column = nullptr;
    ToothChart* m_chart = nullptr;
};

} // namespace Zelk::Components
