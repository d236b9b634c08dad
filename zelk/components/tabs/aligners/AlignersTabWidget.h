#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QPointer>
#include <QThread>

#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::Components {

class ListWidget;
class MyLabel;
class ProgressDialog;
class Slider;

// The right-panel tab of the aligners (type id 27): the staged positions of each jaw in a list
// with a slider, and the treatment steps of both jaws and the selected tooth in one table walked by
// the step slider. The aligner data are the current scene's; the tab owns widgets only.
class AlignersTabWidget : public TabVisibility {
    Q_OBJECT
public:
    AlignersTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void SetStudy(Studies::Study* study) override { UpdateComponents(study); }
    void UpdateComponents(Studies::Study* study);
    // Empties the lists and the step table; the scene keeps its data.
    void ClearAligners();
    // The treatment report being written, null when none is.
    QThread* GetReportThread() const { return m_reportThread; }
    // The progress dialog of the stripping calculation and the report, one for the process: made
    // on first use with this tab as parent, application modal, without a cancel button.
    ProgressDialog* GetAlignersProgressDialog();

public slots:
    void visibilityChangedSlot(bool visible) override;
    // "Calculate stripping": the distances at every staged step of the jaws that have positions.
    void CalculateToothDistances();
    // The calculation's failure: the progress dialog reset and the text shown.
    void ThreadError(const QString& error);
    void ThreadFinished();

protected:
    void changeEvent(QEvent* event) override;

private:
    // A column of the step table: one check box and one label a row.
    using Column = std::vector<std::pair<QCheckBox*, QLabel*>>;
    enum ColumnId { Upper, Lower, Tooth };

    Geometry::Geometry* Scene() const;
    // The selected object when it is a tooth and no attachment.
    Geometry::GeometryObject* SelectedTooth() const;
    void RetranslateUi();
    void FillStepList(ListWidget* list, bool upper);
    void UpdateJawSliderRange(Slider* slider, bool upper);

    void JawListCurrentRowChanged(bool upper);
    void JawListItemClicked();
    void JawSliderMoved(bool upper, int value);
    void StepSliderValueChanged(int step);
    void PreviousStepClicked();
    void NextStepClicked();
    void StepLabelClicked(MyLabel* label);
    void UpdateStepButtons();

    // The step table (AlignersTabWidgetStepTable.cpp).
    void RemoveStepTable();
    void AddStepRow(int row, bool enabled);
    void RebuildStepTable();
    void RefreshStepTable();
    void StoreStepLayouts();
    bool ToothColumnMatches(const std::vector<int>& indices) const;
    // The running position of every row of a column, the trailing repeats dropped.
    std::vector<int> ColumnPositions(const Column& column) const;
    void ApplyStepLayoutsToJaw(bool upper);
    void ApplyToothColumn(Geometry::GeometryObject* tooth);
    void NewLayoutClicked();
    void RemoveEmptyClicked();
    void JawCheckBoxClicked(ColumnId id);
    void ToothCheckBoxClicked();
    // Numbers the checked rows' labels "Start", "1", ...; the count of checked rows.
    int RelabelColumn(Column& column);
    void EnableColumn(Column& column, bool all);
    void ResetStepSlider(int rows, int step);
    void Highlight(QWidget* widget, const char* name);

    // "Print PDF" (AlignersTabWidgetReport.cpp): the file, then the case name and date.
    void SavePDFStep();
    void SavePDFStep2(const QString& path, const QString& caseName);

    ListWidget* m_lists[2] = {};
    Slider* m_jawSliders[2] = {};
    Slider* m_stepSlider = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QScrollArea* m_outerArea = nullptr;
    QScrollArea* m_tableArea = nullptr;
    QWidget* m_table = nullptr;
    QGridLayout* m_grid = nullptr;
    QLabel* m_headers[4] = {}; // step, upper, lower, tooth
    Column m_columns[3];
    std::vector<MyLabel*> m_stepLabels;
    QGroupBox* m_groups[7] = {};
    QLabel* m_positionLabels[6] = {};
    QPushButton* m_accept = nullptr;
    QPushButton* m_printPdf = nullptr;
    QPushButton* m_stripping = nullptr;
    QPushButton* m_sendToClient = nullptr;
    QPushButton* m_newLayout = nullptr;
    QPushButton* m_removeEmpty = nullptr;
    QPointer<QThread> m_reportThread;
};

} // namespace Zelk::Components
