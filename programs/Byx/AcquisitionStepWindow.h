#pragma once

#include "programs/Byx/StepWindowFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Byx {

struct ProjectRecord;
class ImageCanvas;

// The first step of a project: the upper-arch, X-ray and lower-arch pictures edited on the image
// canvas, or, for a 3D-model record, both arch pictures taken from the model at a chosen resolution.
// The bar's Back, Next, Print, Conf. and Close project are the workflow's: it gets them through
// ButtonClicked.
class AcquisitionStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    enum View { ViewUpperArch = 2, ViewXRay = 3, ViewLowerArch = 4, ViewOpenStl = 8, ViewFromModel = 10 };

    AcquisitionStepWindow(ProjectRecord& record, const QString& iniPath, const QString& programFolder,
        QWidget* parent = nullptr);

    void LoadProject() {}
    void ChangeLang();
    // The record's "Radio.bmp" into the X-ray picture when the project has no "Rad.bmp" of its own.
    QString RecuperaLaRadiografia();

    ImageCanvas* Canvas() const { return m_canvas; }
    QWidget* ModelPanel() const { return m_modelPanel; }
    QComboBox* ResolutionList() const { return m_cboDpi; }
    QListWidget* ModelList() const { return m_lstModelli; }
    QPushButton* AcquireButton() const { return m_cmdModello3D; }
    QPushButton* OpenModelButton() const { return m_cmdOpen3dModel; }
    QLabel* MissingModelsLabel() const { return m_lblMissing; }
    QString ModelFile() const;

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;

private:
    void FormLoad();
    void Command(int index);
    void ShowView(int index);
    void AcquireFromModel();
    void OpenModel();
    // The STL record's model with the desktop's program; a missing file or program is said.
    void OpenModelFile();

    ImageCanvas* m_canvas = nullptr;
    QWidget* m_modelPanel = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblResolution = nullptr;
    QComboBox* m_cboDpi = nullptr;
    QLabel* m_lblAutomatic = nullptr;
    QListWidget* m_lstModelli = nullptr;
    QPushButton* m_cmdModello3D = nullptr;
    QPushButton* m_cmdOpen3dModel = nullptr;
    QLineEdit* m_txtFilePath = nullptr;
    QLabel* m_lblMissing = nullptr;
};

} // namespace Byx
