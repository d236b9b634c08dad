// The set-up page's refresh: the selection, the brackets-on-wires state, the aligner estimates and
// deviations, the step sliders, the set-up picture list and the layout lists.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/BracketDisplaySwitches.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneDisplaySettings.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/TeethMovementRanges.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/MathConstants.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/StringUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Turns a cosine into an angle in degrees. Rounding can leave a cosine just outside -1 to 1, for
// example 1.0000001, where acos gives NaN. The clamp makes that 1, so the angle is 0 and the step
// estimates stay finite.
float ToDegrees(float cosine)
{
    return std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * 180.0f / Math::kPiTo4PlacesF;
}

} // namespace

// The new value is ignored because the refresh reads both limit boxes itself, so one slot can
// serve several spin boxes.
void ContourTabWidget::valueChangedSetupSpinBox(double /*value*/)
{
    UpdateSetupComponents(GetStudy());
}

// Copies the state of the scene into the page's widgets. It runs often and must not trigger the
// edit slots, so sliders, checks and the picture list are filled with their signals blocked. It
// can still change the scene: ShowSetupActionStates switches brackets and arches on while brackets
// are on wires.
void ContourTabWidget::UpdateSetupComponents(Studies::Study* study)
{
    // The page shows the set-up model, or the current model when its teeth are separate and the
    // study has no set-up model.
    Geometry::Geometry* scene = study ? study->FindSetupGeometry() : nullptr;
    if (!scene && study)
        scene = study->GetCurrentGeometry();
    // With no study or no model the widgets keep their last contents; nothing is cleared.
    if (!scene)
        return;
    RetranslateSelection();
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
    const Geometry::GeometryObject* selected = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject();
    const bool toothSelected = selected && Geometry::GeometryObjectTypes::IsToothType(selected->GetType());
    // The biomechanic labels are filled for a selected object of any type, the soft tissue values
    // for a tooth alone. Without a selection neither call is made.
    if (selected)
        ShowBiomechanics(*selected);
    if (toothSelected)
        ShowSoftTissueValues(*selected);
    const bool onWires = parameters.bracketsOnWires;
    auto* fromBrackets = findChild<QPushButton*>(QStringLiteral("CopyFromBracketsButton"));
    auto* from3DArch = findChild<QPushButton*>(QStringLiteral("CopyFrom3DArchButton"));
    auto* fromArch = findChild<QPushButton*>(QStringLiteral("CopyFromArchButton"));
    // Copying from the brackets needs brackets on wires, while copying from the arch needs them
    // off, so these two buttons are not enabled together.
    fromBrackets->setEnabled(onWires);
    const bool forceArchComplete = Geometry::ArchesOf(*scene).GetGavartArch().IsComplete();
    // The two arch buttons replace each other: a complete arch shows the 3D arch button, otherwise
    // the plain arch button appears. Exactly one of them is set visible.
    from3DArch->setVisible(forceArchComplete);
    fromArch->setVisible(!forceArchComplete);
    // The arch layout places the teeth on the 3D arch curves, which must be shown to be seen.
    fromArch->setEnabled(!onWires && parameters.showCurves);
    // While brackets are on wires the step slider and the deviation edits are locked; this method
    // still updates their values.
    m_setupStepSlider->setEnabled(!onWires);
    // The order of these names must match the values array further down, as both are walked with
    // the same index. Each measure takes two places, first the selected tooth, then the teeth of
    // both jaws.
    static const char* const kDeviationEdits[] = { "MinDeviationToothEdit", "MinDeviationTeethEdit",
        "MaxDeviationToothEdit", "MaxDeviationTeethEdit", "RotationToothEdit", "RotationTeethEdit" };
    QLineEdit* edits[6] = {};
    for (int i = 0; i < 6; ++i) {
        edits[i] = findChild<QLineEdit*>(QLatin1String(kDeviationEdits[i]));
        if (edits[i])
            edits[i]->setEnabled(!onWires);
    }
    ShowSetupActionStates(*scene, onWires, toothSelected);
    {
        // Without the blockers, a value reported by either slider would reach its slot, which
        // would write the step back into the scene and could notify the study in the middle of the
        // refresh.
        const QSignalBlocker step(m_setupStepSlider);
        const QSignalBlocker tooth(m_setupToothSlider);
        m_setupStepSlider->setValue(Geometry::ObjectSceneOf(scene)->GetSetupStep());
        m_setupToothSlider->setValue(Geometry::ObjectSceneOf(scene)->GetSelectedToothStep());
    }

    // The start values mean no movement: distances of 0 and cosines of 1, which ToDegrees turns
    // into 0 degrees. An output that is not written therefore shows as zero, not as garbage.
    float selMin = 0, selMax = 0, lowerMin = 0, upperMin = 0, lowerMax = 0, upperMax = 0;
    float selCos = 1, lowerCos = 1, upperCos = 1;
    Geometry::GetTeethMovementRange(
        *scene, &selMin, &selMax, &lowerMin, &upperMin, &lowerMax, &upperMax, &selCos, &lowerCos, &upperCos);
    const float selAngle = ToDegrees(selCos);
    const float lowerAngle = ToDegrees(lowerCos);
    const float upperAngle = ToDegrees(upperCos);
    const double maxMove = m_maxMovePerStepBox->value();
    const double maxRotation = m_maxRotationPerStepBox->value();
    auto* both = findChild<QRadioButton*>(QStringLiteral("AlignerBothJawsRadioButton"));
    auto* upper = findChild<QRadioButton*>(QStringLiteral("AlignerUpperJawRadioButton"));
    auto* lower = findChild<QRadioButton*>(QStringLiteral("AlignerLowerJawRadioButton"));
    // Both limits are divisors, so the estimates need them above zero; otherwise the buttons show
    // their plain titles. A jaw needs whichever is larger, its movement steps or its rotation
    // steps, each rounded up. With a largest move of 1.1 and a limit of 0.25, ceil(4.4) gives 5;
    // with 7 degrees and a limit of 2, ceil(3.5) gives 4; the jaw needs 5 steps.
    if (maxMove > 0.0 && maxRotation > 0.0) {
        const double upperSteps = std::max(std::ceil(upperMax / maxMove), std::ceil(upperAngle / maxRotation));
        const double lowerSteps = std::max(std::ceil(lowerMax / maxMove), std::ceil(lowerAngle / maxRotation));
        upper->setText(tr("Only upper jaw : ") + QString::number(upperSteps, 'g', 6) + tr(" steps"));
        lower->setText(tr("Only lower jaw : ") + QString::number(lowerSteps, 'g', 6) + tr(" steps"));
        // The jaws are added, not overlapped: 5 upper and 3 lower steps show as 8.
        both->setText(tr("Both : ") + QString::number(upperSteps + lowerSteps, 'g', 6) + tr(" steps"));
    } else {
        both->setText(tr("Both"));
        upper->setText(tr("Only upper jaw"));
        lower->setText(tr("Only lower jaw"));
    }
    const float values[6] = { selMin, std::max(lowerMin, upperMin), selMax, std::max(lowerMax, upperMax), selAngle,
        std::max(lowerAngle, upperAngle) };
    for (int i = 0; i < 6; ++i)
        if (edits[i])
            edits[i]->setText(QString::fromStdWString(Utils::StringUtils::FloatToWString(values[i], 2)));

    // The item data is the picture's place in the study's list, which is what the scene stores and
    // paints by; picture numbers repeat across models and shift after a removal.
    {
        // Clearing the list and adding its first item both change the current index, which would
        // otherwise be signalled as if the user had picked another picture.
        const QSignalBlocker blocker(m_setupPictureComboBox);
        m_setupPictureComboBox->clear();
        // The data -1 is the scene's own mark for no picture; ShowSetupActionStates tests
        // setupPictureIndex against the same value.
        m_setupPictureComboBox->addItem(tr("None"), -1);
        const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList(false, QString(), false);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            m_setupPictureComboBox->addItem(QString::fromStdWString(pictures[i]->GetName()), static_cast<int>(i));
        // Row and index differ by one because of the first entry: index 2 is found in row 3. An
        // index with no entry gives -1, which the max below turns into row 0, the "None" entry.
        // The index stored in the scene is not altered.
        const int current = m_setupPictureComboBox->findData(
            Geometry::ParametersOf(*scene).GetParameters().setupPictureIndex);
        m_setupPictureComboBox->setCurrentIndex(std::max(current, 0));
    }
    // The opacity is cast to float so that both pairs have one type, which the braced list needs.
    // The sliders take integers, so fractions are cut off: 12.7 is shown as 12.
    for (const auto& [name, value] : { std::pair { "SetupPictureRotationSlider", parameters.setupPictureRotation },
             std::pair { "SetupPictureAlphaSlider", static_cast<float>(parameters.setupPictureOpacity) } })
        if (auto* slider = findChild<Slider*>(QLatin1String(name))) {
            const QSignalBlocker blocker(slider);
            slider->setValue(static_cast<int>(value));
        }
    UpdateMatrixLists();

    // The superimposition page is offered only while the main window's switch is on.
    const bool superimposition = ApplicationSettings::RunTimeFlags::GetSetupSuperimposition();
    const int page = m_toolBox->indexOf(m_superimpositionScrollArea);
    if (!superimposition && page >= 0) {
        // removeItem takes the page out without deleting its widget, so the same scroll area can
        // be added again later. It is hidden because it lives on outside the tool box.
        m_toolBox->removeItem(page);
        m_superimpositionScrollArea->hide();
    } else if (superimposition && page < 0) {
        m_superimpositionScrollArea->show();
        m_toolBox->addItem(m_superimpositionScrollArea, tr("Setup superimposition"));
    }
}

// Builds all four texts first, then writes them to the labels found by object name; a label that
// is not found is skipped.
void ContourTabWidget::ShowBiomechanics(const Geometry::GeometryObject& object)
{
    const Geometry::GeometryObjectParameters& values = object.GetObjectParameters();
    const Math::BoundingBox& box = object.GetBoundBox();
    const Math::Vector& force = values.biomechanicsVector;
    const struct {
        const char* name;
        QString text;
    } labels[] = {
        { "BiomechanicLabel2",
            QStringLiteral("M/F: ") + QString::number(values.momentForceRatio, 'g', 6) + QStringLiteral(" mm") },
        { "BiomechanicLabel1",
            QStringLiteral("COR <-> AXIS: ") + QString::number(values.rotationCenterDistance, 'g', 6)
                + QStringLiteral(" mm") },
        { "BiomechanicLabel3",
            QStringLiteral("ToothHeight: ") + QString::number(box.max.z - box.min.z, 'g', 6) + QStringLiteral(" mm") },
        { "BiomechanicLabel4",
            QStringLiteral("VECTOR X: %1 Y:%2 Z:%3")
                .arg(QString::number(force.x, 'f', 2), QString::number(force.y, 'f', 2),
                    QString::number(force.z, 'f', 2)) },
    };
    for (const auto& label : labels)
        if (auto* widget = findChild<QLabel*>(QLatin1String(label.name)))
            widget->setText(label.text);
}

// Sets the check, enabled and visible states of the page's actions. Values come from two places:
// the scene given here and the study's current model, which can be different objects.
void ContourTabWidget::ShowSetupActionStates(Geometry::Geometry& scene, bool onWires, bool toothSelected)
{
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(scene).GetParameters();
    const bool planeShown = ApplicationSettings::ApplicationSettings::Instance().GetBiomechanicsPlane();
    for (QAction* pivot : { m_useSecondPivotPointAction, m_moveAdditionalCORAction }) {
        pivot->setEnabled(!onWires);
        pivot->setVisible(planeShown);
    }
    // Pivots 2 and 3 are the centre of resistance and the additional centre of rotation.
    bool secondPivot = false;
    if (!Geometry::ItemsOf(scene).GetObjects().empty())
        secondPivot
            = Geometry::ItemsOf(scene).GetObjects().front()->GetMoveableParameters().currentPoint >= 2;
    // The checks and filters are the current model's, which the set-up page may not show.
    const Geometry::Geometry* current = GetStudy()->GetCurrentGeometry();
    const Geometry::GeometryParameters& checks
        = current ? Geometry::ParametersOf(*current).GetParameters() : parameters;
    const struct {
        QAction* action;
        bool checked;
    } states[] = {
        { m_useSecondPivotPointAction, secondPivot },
        { m_runSmileSimulationAction, checks.setupPictureIndex != -1 },
        { m_detectCollisionAction, checks.collisionDetection },
        { m_disableAttachmentsAction, checks.attachmentsDisabled },
        { m_disableNegativeAttachmentsAction, checks.negativeAttachmentsDisabled },
        { m_disableOtherAttachmentsAction, checks.otherAttachmentsDisabled },
        { m_restrictMovementAction, Geometry::ItemsOf(scene).IsMovementRestricted() },
        { m_automaticallyUpdateOcclusionAction, parameters.automaticOcclusionUpdate },
        { m_showBracketsOnWiresAction, onWires },
        { m_showArchesAction, parameters.archesShown },
        { m_showBracketsAction, parameters.bracketsShown },
    };
    for (const auto& state : states) {
        // setChecked emits toggled, so it is muted while the state is only being mirrored.
        const QSignalBlocker blocker(state.action);
        state.action->setChecked(state.checked);
    }
    {
        const QSignalBlocker blocker(m_showStrippingBox);
        m_showStrippingBox->setChecked(checks.strippingForAllTeeth);
    }
    m_restrictMovementAction->setEnabled(true);
    // Brackets on wires are shown on their arches.
    if (onWires) {
        // Each switch is called only when its display is off, so a refresh with both already shown
        // leaves the scene alone.
        if (!parameters.bracketsShown)
            Geometry::BracketDisplaySwitches::SetShowBracketsUnrecorded(scene, true);
        if (!parameters.archesShown)
            Geometry::SetShowArches(scene, true);
    }
    m_showOnlySelectedToothAction->setEnabled(toothSelected);
    // Locked while brackets are on wires, so the user cannot hide what was just switched on above.
    m_showArchesAction->setEnabled(!onWires);
    m_showBracketsAction->setEnabled(!onWires);
    if (auto* tilt = findChild<QCheckBox*>(QStringLiteral("SetupPictureTiltCheckBox"))) {
        const QSignalBlocker blocker(tilt);
        tilt->setChecked(parameters.setupPictureControl);
    }
    // This blocker lasts to the end of the method, so it also covers the long axis button below.
    // Should checking that button uncheck this one, the change stays silent as well.
    const QSignalBlocker blocker(m_toothPositionFromMeasurements);
    m_toothPositionFromMeasurements->setChecked(parameters.toothPositionFromContacts);
    if (auto* fromLongAxis = findChild<QRadioButton*>(QStringLiteral("ToothPositionFromLongAxisRadioButton"))) {
        const QSignalBlocker longAxis(fromLongAxis);
        // The opposite state is set explicitly because a checked radio button in an exclusive
        // group cannot be cleared by setChecked(false); checking its partner is what moves the
        // choice.
        fromLongAxis->setChecked(!parameters.toothPositionFromContacts);
    }
}

} // namespace Zelk::Components
