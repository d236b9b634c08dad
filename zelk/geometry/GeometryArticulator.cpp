/*
 * Changes the articulator's pose values and the front X-ray choice, with undo and notification.
 * The angle and protrusion setters share SetArticulatorValue, while the motion sample setters
 * share SetArticulatorSample, which also handles the occlusion colouring. In both, the old
 * parameters are recorded before the field is written and the views are told last.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <cmath>

namespace Zelk::Geometry {

// The field must lie inside m_parameters, because undo restores it through the recorded
// parameters.
void Geometry::SetArticulatorValue(float& field, float value)
{
    AddParametersToHistory(nullptr);
    field = value;
    m_articulatorPoseActive = true;
    // The section through the teeth follows the new jaw pose.
    Contours::UpdateCutTeethPreviewOf(Contours::GetCutTeethWindowSlot(), this);
    NotifyParameterChange(ArticulatorState::kPoseRule);
}

void Geometry::SetArticulatorRotationAngle(float value)
{
    SetArticulatorValue(m_parameters.articulator.openingAngle, value);
}

void Geometry::SetLeftCondyleRotationAngle(float value)
{
    SetArticulatorValue(m_parameters.articulator.leftCondyleRotationAngle, value);
}

void Geometry::SetRightCondyleRotationAngle(float value)
{
    SetArticulatorValue(m_parameters.articulator.rightCondyleRotationAngle, value);
}

void Geometry::SetLeftCondyleEminenceAngle(float value)
{
    SetArticulatorValue(m_parameters.articulator.leftCondyleEminenceAngle, value);
}

void Geometry::SetRightCondyleEminenceAngle(float value)
{
    SetArticulatorValue(m_parameters.articulator.rightCondyleEminenceAngle, value);
}

void Geometry::SetBothCondylesProtrusion(float value)
{
    SetArticulatorValue(m_parameters.articulator.condylesProtrusion, value);
}

void Geometry::SetArticulatorSample(int& field, int value)
{
    // An animation's passing frame keeps the colouring, which it computes again itself.
    if (History::HistoryManager::Instance().IsRecording()) {
        // The order matters: the display and the parameters are recorded while the colouring is
        // still on, then it is dropped, all in one step that precedes the change of the field.
        HistoryStepScope scope(nullptr);
        History::HistorySet* set = scope.Get();
        // Undo shows the colouring again, computed for the restored pose.
        RecordOcclusionDisplay(set);
        AddParametersToHistory(set);
        DropOcclusionDisplay(set);
    }
    field = value;
    NotifyParameterChange(ArticulatorState::kPoseRule);
}

void Geometry::SetArticulatorExamineFrame(int frame)
{
    SetArticulatorSample(m_parameters.articulator.jawMotionSample, frame);
}

void Geometry::SetJawMotionIndex(int index)
{
    SetArticulatorSample(m_parameters.articulator.jawMotionIndex, index);
}

void Geometry::SetArticulatorRotateAround(int condyle, History::HistorySet* set)
{
    // An unchanged condyle adds no undo step.
    if (m_parameters.articulator.rotateAround == condyle)
        return;
    AddParametersToHistory(set);
    m_parameters.articulator.rotateAround = condyle;
    // A caller that passes its own set gets no notification from here and has to send one when its
    // step is complete.
    if (!set)
        NotifyParameterChange(ArticulatorState::kPivotRule & kNotifyAll);
}

void Geometry::SetFrontXRayPictureIndex(int index)
{
    // Choosing the current picture again returns before the reload flag is set, so nothing is
    // loaded twice.
    if (index == m_parameters.frontXrayIndex)
        return;
    // The pictures reload before the views are told.
    m_xrayReload = true;
    Store<&GeometryParameters::frontXrayIndex>(index);
}

} // namespace Zelk::Geometry
