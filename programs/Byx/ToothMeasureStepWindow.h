#pragma once

#include "programs/Byx/StepWindowFrame.h"

#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QTextEdit;

namespace Byx {

struct OptionsRecord;
class ModelSideViewWindow;
class ToothMeasureCanvas;
class ToothWidthTableWindow;

// The second step of a project: every tooth's width measured by a segment dragged across it on the
// arch picture, the teeth walked in order on two small arch charts, the width table and the model's
// side views beside it, and the Bolton analysis of the widths below the charts. The bar's Back,
// Next, Print, Conf. and Close project are the workflow's (ButtonClicked); Back and Next close the
// width table first.
class ToothMeasureStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    enum Tool { ButtonUpperArch = 2, ButtonLowerArch = 3, ButtonTable = 4, ButtonReload = 8 };

    ToothMeasureStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
        const QString& programFolder, QWidget* parent = nullptr);
    ~ToothMeasureStepWindow() override;

    void ChangeLang();
    void SelezioneDelDente(int tooth);
    void EvidenziaDente(int tooth);
    int CurrentTooth() const { return m_tooth; }

    ToothMeasureCanvas* Canvas() const { return m_canvas; }
    // The clickable place of a tooth on its arch chart, and the marker on the current tooth.
    QWidget* ToothArea(int tooth) const;
    QWidget* Marker(bool upper) const { return upper ? m_markerSup : m_markerInf; }
    QWidget* Chart(bool upper) const { return upper ? m_chartSup : m_chartInf; }
    QCheckBox* NextToothBox() const { return m_chkNext; }
    QTextEdit* Analysis() const { return m_rtBox; }
    ToothWidthTableWindow* Table() const { return m_table.get(); }
    ModelSideViewWindow* SideView() const { return m_sideView.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command(int index);
    void ShowArch(bool upper);
    void MisuraDente(float misura, float x1, float y1, float x2, float y2);
    void RefreshAnalysis();
    // After the question: every width read again from the model's measurement file.
    void ReloadFromModel();

    OptionsRecord& m_options;
    int m_tooth = 18;
    ToothMeasureCanvas* m_canvas = nullptr;
    QWidget* m_chartSup = nullptr;
    QWidget* m_chartInf = nullptr;
    QWidget* m_markerSup = nullptr;
    QWidget* m_markerInf = nullptr;
    QLabel* m_lblToothSup = nullptr;
    QLabel* m_lblToothInf = nullptr;
    std::map<int, QWidget*> m_areas;
    QCheckBox* m_chkNext = nullptr;
    QLabel* m_lblTitle = nullptr;
    QTextEdit* m_rtBox = nullptr;
    std::unique_ptr<ToothWidthTableWindow> m_table;
    std::unique_ptr<ModelSideViewWindow> m_sideView;
};

} // namespace Byx
