#pragma once

#include "programs/Byx/StepWindowFrame.h"

namespace Byx {

struct OptionsRecord;
class ModelAlignmentControl;

// The third step of a project: the lower arch aligned to the upper one, then the symmetry axis, then
// the occlusal plane on the alignment control; each tool is enabled once the one before it is placed,
// and Next once the occlusal plane is. A 3D-model project's arch pictures come from one model and need
// no alignment: it starts on the symmetry axis. The bar's Back, Next, Print, Conf. and Close project
// are the workflow's (ButtonClicked).
class ModelAlignmentStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    enum Tool { ButtonModelAlignment = 2, ButtonSymmetryAxis = 3, ButtonOcclusalPlane = 4 };

    ModelAlignmentStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
        const QString& programFolder, QWidget* parent = nullptr);

    void ChangeLang();
    void AbilitazioneDeiPulsanti();
    ModelAlignmentControl* Control() const { return m_control; }

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;

private:
    void Command(int index);

    ModelAlignmentControl* m_control = nullptr;
};

} // namespace Byx
