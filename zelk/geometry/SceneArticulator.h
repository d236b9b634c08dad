#pragma once

#include "zelk/geometry/ArticulatorState.h"
#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The virtual articulator: its frame, rotations and condyles, the recorded jaw motion, and the
// occlusion colouring. Its state is read whole here and written only by these operations, each
// applying its rule from ArticulatorState.
class SceneArticulator {
public:
    virtual const ArticulatorState& GetArticulator() const = 0;
    // The condyle points (kFrameRule): when the point differs, the block is recorded into set (an
    // undo step of its own when null); inside a ParameterChange the change records and notifies. True when the point changed.
    virtual bool SetRightCondylePoint(Math::Point point, History::HistorySet* set = nullptr) = 0;
    virtual bool SetLeftCondylePoint(Math::Point point, History::HistorySet* set = nullptr) = 0;
    // kHandlesRule.
    virtual void SetArticulatorHandlesHidden(bool hidden) = 0;
    virtual void UpdateOcclusion() = 0;
    // The pose (kPoseRule); a passing pose such as an animation frame is stored inside a
    // History::kUnrecorded scope.
    virtual void SetArticulatorRotationAngle(float value) = 0;
    virtual void SetLeftCondyleRotationAngle(float value) = 0;
    virtual void SetRightCondyleRotationAngle(float value) = 0;
    virtual void SetBothCondylesProtrusion(float value) = 0;
    // kPivotRule.
    virtual void SetArticulatorRotateAround(int condyle, History::HistorySet* set) = 0;
    // The examined sample and recording (kPoseRule); a recorded change also drops the occlusion
    // colouring, which undo shows again.
    virtual void SetArticulatorExamineFrame(int frame) = 0;
    virtual void SetJawMotionIndex(int index) = 0;
    virtual void SetFrontXRayPictureIndex(int index) = 0;
    virtual const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData() const = 0;

    virtual void SetArticulatorActive(bool on) = 0;
    // The recording the articulator plays, shared with the undo steps that hold an earlier one.
    // Replacing it is one undo step; the examined frame and the selected recording go back to 0.
    virtual void SetJawMotionData(std::shared_ptr<Zebris::JawMotionData> data) = 0;
    virtual void SetHasJawMotion(bool has) = 0;
    // The front X-ray picture's placement, recorded and notified by its field's rule.
    virtual void SetFrontXRayPictureX(float value) = 0;
    virtual void SetFrontXRayPictureY(float value) = 0;
    virtual void SetFrontXRayPictureZ(float value) = 0;
    virtual void SetFrontXRayPictureRotation(float value) = 0;

    // kPoseRule.
    virtual void SetLeftCondyleEminenceAngle(float value) = 0;
    virtual void SetRightCondyleEminenceAngle(float value) = 0;

protected:
    ~SceneArticulator() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneArticulator& ArticulatorOf(Geometry& scene);
const SceneArticulator& ArticulatorOf(const Geometry& scene);

} // namespace Zelk::Geometry
