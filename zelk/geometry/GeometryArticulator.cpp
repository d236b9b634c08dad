#include "zelk/geometry/Geometry.h"

#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistorySet.h"

#include <cmath>

namespace Zelk::Geometry {

void Geometry::SetArticulatorValue(float& field, float value, bool addToHistory)
{
    if (addToHistory) {
        HistoryStepScope scope(nullptr);
        AddParametersToHistory(scope.Get());
    }
    field = value;
    m_articulatorPoseActive = true;
    // The section through the teeth follows the new jaw pose.
    Contours::UpdateCutTeethPreviewOf(Contours::GetCutTeethWindowSlot(), this);
    NotifyParameterChange(ArticulatorState::kPoseRule);
}

void Geometry::SetArticulatorRotationAngle(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.openingAngle, value, addToHistory);
}

void Geometry::SetLeftCondyleRotationAngle(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.leftCondyleRotationAngle, value, addToHistory);
}

void Geometry::SetRightCondyleRotationAngle(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.rightCondyleRotationAngle, value, addToHistory);
}

void Geometry::SetLeftCondyleEminenceAngle(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.leftCondyleEminenceAngle, value, addToHistory);
}

void Geometry::SetRightCondyleEminenceAngle(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.rightCondyleEminenceAngle, value, addToHistory);
}

void Geometry::SetBothCondylesProtrusion(float value, bool addToHistory)
{
    SetArticulatorValue(m_parameters.articulator.condylesProtrusion, value, addToHistory);
}

void Geometry::SetArticulatorSample(int& field, int value, bool addToHistory)
{
    if (addToHistory) {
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

void Geometry::SetArticulatorExamineFrame(int frame, bool addToHistory)
{
    SetArticulatorSample(m_parameters.articulator.jawMotionSample, frame, addToHistory);
}

void Geometry::SetJawMotionIndex(int index, bool addToHistory)
{
    SetArticulatorSample(m_parameters.articulator.jawMotionIndex, index, addToHistory);
}

void Geometry::SetArticulatorRotateAround(int condyle, History::HistorySet* set, bool addToHistory)
{
    if (m_parameters.articulator.rotateAround == condyle)
        return;
    if (addToHistory) {
        HistoryStepScope scope(set);
        AddParametersToHistory(scope.Get());
    }
    m_parameters.articulator.rotateAround = condyle;
    if (addToHistory && !set)
        NotifyParameterChange(ArticulatorState::kPivotRule & kNotifyAll);
}

void Geometry::SetFrontXRayPictureIndex(int index, bool addToHistory)
{
    if (index == m_parameters.frontXrayIndex)
        return;
    // The pictures reload before the views are told.
    m_xrayReload = true;
    History::HistorySet notUndone;
    ParameterChange change(*this, addToHistory ? nullptr : &notUndone);
    Store<&GeometryParameters::frontXrayIndex>(index);
}

} // namespace Zelk::Geometry
