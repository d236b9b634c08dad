// The set-up page's refresh: the selection, the brackets-on-wires state, the aligner estimates and
// deviations, the step sliders, the set-up picture list and the layout lists.
#include "zelk/components/ContourTabWidget.h"

#include "zelk/components/DoubleSpinBox.h"
#include "zelk/components/Slider.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/TeethMovementRanges.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/MathConstants.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Rounding can push a computed cosine slightly past 1 or -1, where acos gives NaN, hence the
// clamp. A cosine of 1 gives 0 degrees, and 0 gives about 90.
float ToDegrees(float cosine)
{
    return std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * 180.0f / Math::kPiTo4PlacesF;
}

} // namespace

// The new value is not used directly: the refresh reads the limits per step from their boxes and
// works out all step estimates again.
void ContourTabWidget::valueChangedSetupSpinBox(double /*value*/, bool /*addHistory*/)
{
    UpdateSetupComponents(GetStudy());
}

void ContourTabWidget::UpdateSetupComponents(Studies::Study* study)
{
    // The page shows the set-up model, or the current model when its teeth are separate and the
    // study has no set-up model.
    Geometry::Geometry* scene = study ? study->FindSetupGeometry() : nullptr;
    if (!scene && study)
        scene = study->GetCurrentGeometry();
    // Without a scene the page keeps what it last showed.
    if (!scene)
        return;
    RetranslateSelection();
    // This one flag splits the page: with brackets on wires the copy button is enabled and the
    // step slider and deviation fields are disabled, otherwise the reverse.
    const bool onWires = scene->GetParameters().bracketsOnWires;
    if (auto* fromBrackets = findChild<QPushButton*>(QStringLiteral("CopyFromBracketsButton")))
        fromBrackets->setEnabled(onWires);
    m_setupStepSlider->setEnabled(!onWires);
    static const char* const kDeviationEdits[] = { "MinDeviationToothEdit", "MinDeviationTeethEdit",
        "MaxDeviationToothEdit", "MaxDeviationTeethEdit", "RotationToothEdit", "RotationTeethEdit" };
    QLineEdit* edits[6] = {};
    for (int i = 0; i < 6; ++i) {
        edits[i] = findChild<QLineEdit*>(QLatin1String(kDeviationEdits[i]));
        if (edits[i])
            edits[i]->setEnabled(!onWires);
    }
    {
        // Without the blocker, setting the check mark would emit the action's signals as if the
        // user had switched it.
        const QSignalBlocker blocker(m_showBracketsOnWiresAction);
        m_showBracketsOnWiresAction->setChecked(onWires);
    }
    {
        const QSignalBlocker step(m_setupStepSlider);
        const QSignalBlocker tooth(m_setupToothSlider);
        m_setupStepSlider->setValue(scene->GetSetupStep());
        m_setupToothSlider->setValue(scene->GetSelectedToothStep());
    }

    // The starting values stand for no movement: distance 0, and cosine 1, which is an angle of 0
    // degrees.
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
    // A limit of 0 would divide by zero, so the labels then carry no estimate. Otherwise a jaw
    // needs as many steps as the slower of its shift and its rotation, each rounded up: a shift of
    // 1.1 at 0.25 per step takes 5, a rotation of 7 at 2 per step takes 4, so the jaw takes 5.
    if (maxMove > 0.0 && maxRotation > 0.0) {
        const double upperSteps = std::max(std::ceil(upperMax / maxMove), std::ceil(upperAngle / maxRotation));
        const double lowerSteps = std::max(std::ceil(lowerMax / maxMove), std::ceil(lowerAngle / maxRotation));
        upper->setText(tr("Only upper jaw : ") + QString::number(upperSteps, 'g', 6) + tr(" steps"));
        lower->setText(tr("Only lower jaw : ") + QString::number(lowerSteps, 'g', 6) + tr(" steps"));
        // The jaws' counts are added, not compared: 5 upper and 3 lower steps show as 8.
        both->setText(tr("Both : ") + QString::number(upperSteps + lowerSteps, 'g', 6) + tr(" steps"));
    } else {
        both->setText(tr("Both"));
        upper->setText(tr("Only upper jaw"));
        lower->setText(tr("Only lower jaw"));
    }
    // The order must match kDeviationEdits, because value i goes into field i: the selected tooth
    // and the teeth of both jaws take turns.
    const float values[6] = { selMin, std::max(lowerMin, upperMin), selMax, std::max(lowerMax, upperMax), selAngle,
        std::max(lowerAngle, upperAngle) };
    for (int i = 0; i < 6; ++i)
        if (edits[i])
            edits[i]->setText(QString::number(static_cast<double>(values[i]), 'f', 2));

    // The item data is the picture's place in the study's list, which is what the scene stores and
    // paints by; picture numbers repeat across models and shift after a removal.
    {
        // Clearing and refilling the list changes its current index; blocked signals keep those
        // passing changes from reaching slots as user choices.
        const QSignalBlocker blocker(m_setupPictureComboBox);
        m_setupPictureComboBox->clear();
        m_setupPictureComboBox->addItem(tr("None"), -1);
        const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList(false, QString(), false);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            m_setupPictureComboBox->addItem(QString::fromStdWString(pictures[i]->GetName()), static_cast<int>(i));
        // "None" takes row 0, so picture 2 is found in row 3. A stored index that is no longer in
        // the list gives -1, which becomes row 0; the scene's own value is not changed here.
        const int current = m_setupPictureComboBox->findData(scene->GetParameters().setupPictureIndex);
        m_setupPictureComboBox->setCurrentIndex(std::max(current, 0));
    }
    UpdateMatrixLists();
}

} // namespace Zelk::Components
