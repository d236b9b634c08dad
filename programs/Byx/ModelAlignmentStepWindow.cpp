/*
 * Builds the alignment step around one drawing control and turns the frame's button clicks into
 * views of that control. A click arrives as ButtonClicked, Command looks up the matching tool and
 * switches the control, and the buttons are then enabled from the end points stored in the
 * project's alignment record. Dragging an end point emits PointsChanged, which runs the same
 * enabling again, so the buttons follow the record.
 */
#include "programs/Byx/ModelAlignmentStepWindow.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelAlignmentControl.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"

namespace Byx {

ModelAlignmentStepWindow::ModelAlignmentStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
{
    setObjectName(QStringLiteral("frm03"));
    const std::pair<int, const char*> tools[] = {{ButtonModelAlignment, "ModelAlignment"},
        {ButtonSymmetryAxis, "SymmetryAxis"}, {ButtonOcclusalPlane, "OcclusalPlane"}};
    for (const auto& tool : tools)
        AddToolButton(tool.first, QString(), tool.second);
    m_control = new ModelAlignmentControl(record, options, WorkArea());
    // Clicks of the frame's other buttons arrive here too; Command ignores an index that is not in
    // its table.
    connect(this, &StepWindowFrame::ButtonClicked, this, &ModelAlignmentStepWindow::Command);
    connect(m_control, &ModelAlignmentControl::PointsChanged, this, &ModelAlignmentStepWindow::AbilitazioneDeiPulsanti);
    // The button is hidden, not removed, so ChangeLang can still reach it by its index and set its
    // caption.
    if (m_record.model3D.isModel3D != 0) {
        Button(ButtonModelAlignment)->hide();
        StackTools();
    }
    ChangeLang();
}

void ModelAlignmentStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::ViewAlignment)));
    ChangeFrameLang();
    Button(ButtonModelAlignment)->SetCaption(Messages::Get(Msg::ModelAlignment));
    Button(ButtonSymmetryAxis)->SetCaption(Messages::Get(Msg::SymmetryAxis));
    Button(ButtonOcclusalPlane)->SetCaption(Messages::Get(Msg::OcclusalPlane));
    m_control->ChangeLang();
}

void ModelAlignmentStepWindow::AbilitazioneDeiPulsanti()
{
    const auto& a = m_record.allinea;
    // A pair of ends counts as placed once one of its four coordinates is not zero: (0, 0) and
    // (120, 0) enable the button, four zeros disable it.
    Button(ButtonOcclusalPlane)->setEnabled(a.as1.x != 0.f || a.as1.y != 0.f || a.as2.x != 0.f || a.as2.y != 0.f);
    Button(1)->setEnabled(a.po1.x != 0.f || a.po1.y != 0.f || a.po2.x != 0.f || a.po2.y != 0.f);
}

void ModelAlignmentStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    ChangeLang();
    // Showing the step raises the stored progress to 2 but never lowers it: 1 becomes 2, 5 stays
    // 5.
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 2);
    ApplyHintSettings();
    AbilitazioneDeiPulsanti();
    // Runs at every show, so the step comes back on its first tool, whichever was selected before.
    Command(m_record.model3D.isModel3D != 0 ? ButtonSymmetryAxis : ButtonModelAlignment);
}

void ModelAlignmentStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    m_control->setGeometry(QRect(QPoint(0, 0), WorkArea()->size()));
}

void ModelAlignmentStepWindow::Command(int index)
{
    const struct {
        int button;
        int view;
        const char* hint;
    } tools[] = {{ButtonModelAlignment, ModelAlignmentControl::ViewTriangles, "AllineaModelli"},
        {ButtonSymmetryAxis, ModelAlignmentControl::ViewSymmetryAxis, "AsseSimmetria"},
        {ButtonOcclusalPlane, ModelAlignmentControl::ViewOcclusalPlane, "PianoOcclusale"}};
    for (const auto& tool : tools)
        if (tool.button == index) {
            // The old selection is cleared first, so that one tool at a time appears selected.
            Deselect_All();
            Button(index)->SetSelected(true);
            m_control->SetVistaAttiva(tool.view);
            ShowHint(QString::fromLatin1(tool.hint));
            // A view shown with its default axis or plane has set it: the steps after it are open.
            AbilitazioneDeiPulsanti();
        }
}

} // namespace Byx
