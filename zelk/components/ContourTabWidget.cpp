/*
 * Builds the tab's controls and passes what the user does in them to the study's scene or to
 * process-wide contour state. An edit of the neighbour box runs through NeighbourBoxChanged to
 * valueChangedSpinBoxSlot, which clamps it, records the undo step and then writes the member and
 * the scene. m_filling tells such edits from values the tab sets itself, which arrive through the
 * same signal. The set-up buttons, the preview slot and the attachment import ask for the study on
 * every call and do nothing without one.
 */
#include "zelk/components/ContourTabWidget.h"

#include "zelk/components/AttachmentDialogCommands.h"
#include "zelk/components/CutTeethFloatingWindow.h"
#include "zelk/components/HistoryCommandContourTabWidget.h"
#include "zelk/components/UpdateCutTeethPreview.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/ArchSetups.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

// Starting values are set before the signals are connected, so building the tab runs none of its
// slots and records no undo step.
ContourTabWidget::ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 5)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    m_neighbourBox = new QSpinBox(this);
    m_neighbourBox->setObjectName(QStringLiteral("NeighbourPointsSpinBox"));
    m_neighbourBox->setRange(0, kMaximumNeighbourPoints);
    m_neighbourBox->setValue(m_neighbourPoints);
    form->addRow(tr("Neighbour points:"), m_neighbourBox);
    layout->addLayout(form);
    m_archCollisionBox = new QCheckBox(tr("Check collisions after move"), this);
    m_archCollisionBox->setObjectName(QStringLiteral("Check3DArchCollisionCheckBox"));
    layout->addWidget(m_archCollisionBox);
    // The object names are used outside this constructor: the set-up refresh looks up
    // CopyFromBracketsButton by its name, so renaming it there or here alone breaks the link.
    const auto addButton = [this, layout](const char* name, const QString& text, void (ContourTabWidget::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    addButton("CopyFromBracketsButton", tr("Create layout from brackets on wire"),
        &ContourTabWidget::CopyFromBracketsButtonClickedSlot);
    addButton("CopyFrom3DArchButton", tr("Create layout from 3D arch"), &ContourTabWidget::CopyFrom3DArchButtonClickedSlot);
    addButton("CopyFromArchButton", tr("Create layout from arch"), &ContourTabWidget::CopyFromArchButtonClickedSlot);
    m_newAttachmentButton = new QPushButton(tr("Add attachment"), this);
    m_newAttachmentButton->setObjectName(QStringLiteral("NewLoadAttachmentButton"));
    layout->addWidget(m_newAttachmentButton);
    CreateStepNavigation(layout);
    layout->addStretch(5000);
    // A negative step hides the whole navigation, as there is no study yet to take a step from.
    ShowStepButtons(-1);

    // A window of its own, which goes with the tab.
    m_cutTeethWindow = new CutTeethFloatingWindow(nullptr);
    // A function instead of a pointer, so the window gets the tab's present study and SetStudy
    // need not tell it.
    m_cutTeethWindow->SetStudySource([this] { return GetStudy(); });
    Contours::SetCutTeethWindow(Contours::GetCutTeethWindowSlot(), m_cutTeethWindow);

    connect(m_neighbourBox, qOverload<int>(&QSpinBox::valueChanged), this, &ContourTabWidget::NeighbourBoxChanged);
    connect(m_archCollisionBox, &QCheckBox::clicked, this, &ContourTabWidget::Check3DArchCollisionCheckBoxClicked);
    connect(m_newAttachmentButton, &QPushButton::clicked, this, &ContourTabWidget::NewLoadAttachmentActionTriggered);
    connect(m_cutTeethWindow, &CutTeethFloatingWindow::OnChange, this, &ContourTabWidget::CutTeethSlot);
    connect(m_cutTeethWindow, &CutTeethFloatingWindow::OnReleased, this, &ContourTabWidget::CutTeethSlot);
}

ContourTabWidget::~ContourTabWidget()
{
    // The scene must not reach a window that is gone.
    Contours::CutTeethPreviewWindow** slot = Contours::GetCutTeethWindowSlot();
    // The slot is shared by the whole process and may by now hold another tab's window, which must
    // stay registered.
    if (*slot == m_cutTeethWindow)
        Contours::SetCutTeethWindow(slot, nullptr);
    // The window was made without a parent, so Qt would not delete it along with the tab.
    delete m_cutTeethWindow;
}

void ContourTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    // The tab's count overwrites the scene's, so the user's setting carries over from one study to
    // the next.
    if (Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr)
        scene->GetTreatmentState().contourNeighbourCount = m_neighbourPoints;
    m_filling = true;
    m_archCollisionBox->setChecked(*Contours::GetArchCollisionCheckFlag());
    SetControl(m_neighbourPoints);
    UpdateStepButtons();
    m_filling = false;
}

void ContourTabWidget::SetControl(int n)
{
    // Restores the old flag instead of clearing it: SetStudy calls this while it is filling itself
    // and must still be filling afterwards.
    const bool filling = m_filling;
    m_filling = true;
    m_neighbourBox->setValue(n);
    m_filling = filling;
}

// With 5 in the tab and 3 in value, the tab and its box show 3 and value holds 5; a second call
// turns that back. The box is set through SetControl, so the exchange records no undo step of its
// own.
void ContourTabWidget::SwapNeighbourPoints(int& value)
{
    std::swap(m_neighbourPoints, value);
    SetControl(m_neighbourPoints);
}

void ContourTabWidget::NeighbourBoxChanged(int n)
{
    if (!m_filling)
        valueChangedSpinBoxSlot(n, true);
}

void ContourTabWidget::valueChangedSpinBoxSlot(int n, bool addHistory)
{
    n = std::clamp(n, 0, kMaximumNeighbourPoints);
    // Done before the comparison, so the box shows the clamped number even when nothing else
    // changes: 12 with a stored 10 puts the box at 10 and returns.
    SetControl(n);
    if (n == m_neighbourPoints)
        return;
    // The command must be made before the assignment below, while m_neighbourPoints still holds
    // the old value that undo brings back. The unique_ptr owns the set until release hands it to
    // the history manager.
    if (addHistory) {
        auto set = std::make_unique<History::HistorySet>();
        set->AddCommand(new History::Components::HistoryCommandContourTabWidget(
            set.get(), 0, this, GetStudy(), &m_neighbourPoints));
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    m_neighbourPoints = n;
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        scene->GetTreatmentState().contourNeighbourCount = n;
}

void ContourTabWidget::Check3DArchCollisionCheckBoxClicked(bool checked)
{
    if (!m_filling)
        *Contours::GetArchCollisionCheckFlag() = checked;
}

void ContourTabWidget::CopyFromBracketsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetSetupGeometry() : nullptr)
        Geometry::SetupFromBrackets(*scene);
}

void ContourTabWidget::CopyFrom3DArchButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::SetupFrom3DArch(*scene);
}

void ContourTabWidget::CopyFromArchButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::SetupFromArch(*scene);
}

// Serves both the window's change and release signals, so the preview is also brought up to date
// once when the slider is let go.
void ContourTabWidget::CutTeethSlot()
{
    if (GetStudy())
        Contours::UpdateCutTeethPreview(Contours::GetCutTeethWindowSlot(), GetStudy());
}

// A selected tooth is taken without asking. With an attachment, another object or nothing
// selected, the user picks from a list of the scene's teeth.
Geometry::GeometryObject* ContourTabWidget::ChooseParentTooth(Geometry::Geometry& scene)
{
    using Types = Geometry::GeometryObjectTypes;
    const Geometry::GeometryObject* selected = scene.GetSelectedGeometryObject();
    if (selected && Types::IsToothType(selected->GetType()) && !selected->IsAttachment())
        return scene.GetGeometryObjectOfType(selected->GetType());
    QStringList names;
    std::vector<Geometry::GeometryObject*> teeth;
    for (Geometry::Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (object && Types::IsToothType(object->GetType()) && !object->IsAttachment()) {
            // teeth and names grow together, so the same index means the same tooth in both; the
            // search below relies on it.
            teeth.push_back(object);
            names << QString::fromStdWString(object->GetDisplayName());
        }
    }
    bool ok = false;
    // The list is editable, so the answer may be typed text that matches no tooth and gives null.
    // If two teeth share a display name, the first one is returned.
    const QString chosen = QInputDialog::getItem(this, tr("Attachment import"), tr("Select parent tooth"), names, 0,
        true, &ok, Qt::WindowCloseButtonHint);
    if (!ok || chosen.isEmpty())
        return nullptr;
    for (std::size_t i = 0; i < teeth.size(); ++i)
        if (names.at(static_cast<int>(i)) == chosen)
            return teeth[i];
    return nullptr;
}

void ContourTabWidget::NewLoadAttachmentActionTriggered()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The attachment is chosen before the tooth, so cancelling the dialog also skips the tooth
    // list. Of the kinds 1, 2 and 3 the code below makes 1, 2 and 2.
    Geometry::AttachmentsOnTeeth::AttachmentChoice choice;
    if (!AttachmentDialogCommands::AskChoice(choice, false) || choice.remove)
        return;
    // This path knows two kinds: classic, and a point of pressure for the other two; the side and
    // free movement stay as a new attachment has them.
    choice.kind = choice.kind == 1 ? 1 : 2;
    choice.lingual = false;
    choice.freeMovement = false;
    if (Geometry::GeometryObject* tooth = ChooseParentTooth(*scene))
        AttachmentDialogCommands::AddChosenAttachment(*scene, tooth, choice);
    // Both notices go out once the choice is accepted, even when no tooth was picked.
    GetStudy()->ComponentsChanged();
    GetStudy()->GeometryChanged();
}

} // namespace Zelk::Components
