#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QGridLayout;
class QScrollArea;
class QVBoxLayout;

namespace Zelk::Components {

class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothChart;
class ToothEdit;

// Base of the right-panel tabs built around a tooth chart (the bracket and motion appliance tabs):
// a scrolled column with the chart on top and the tab's groups under it. A tooth's number or
// picture taking the focus reaches the tab's EditFocusInSlot. The column scrolls up and down only:
// the tab asks for its width, at least 150 x 100.
class ToothChartTabWidget : public TabVisibility {
    Q_OBJECT
public:
    ToothChartTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, int tabType,
        Qt::Alignment chartAlignment);

    ToothChart* GetToothChart() const { return m_chart; }
    QSize minimumSizeHint() const override;

public slots:
    virtual void EditFocusInSlot(Zelk::Components::MeasurementEdit* pEdit) = 0;
    virtual void EditFocusInSlot(Zelk::Components::ToothEdit* pEdit) = 0;

protected:
    // The widget of the column, the parent of the tab's groups.
    QWidget* GetColumnWidget() const;
    // A new group under the ones added before, with the object name.
    GroupBox* AddGroup(const QString& objectName);
    // Ends the column: the groups keep their height and the space left stays below them.
    void FinishColumn();
    // The group's content, a grid with the tab's margins; the group starts collapsed.
    static QGridLayout* MakeGroupGrid(GroupBox* group, QWidget*& content);
    static DoubleSpinBox* MakeSpin(QWidget* parent, double low, double high, double step);
    // Clears the chart's number edits and disables every number and picture.
    void DisableChart();

    ToothChart* m_chart = nullptr;

private:
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_column = nullptr;
};

} // namespace Zelk::Components
