#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The virtual articulator: its frame, rotations and condyles, the recorded jaw motion, and the
// occlusion colouring.
class SceneArticulator {
public:
    virtual void UpdateOcclusion() = 0;
    virtual void SetArticulatorRotationAngle(float value, bool addToHistory) = 0;
    virtual void SetLeftCondyleRotationAngle(float value, bool addToHistory) = 0;
    virtual void SetRightCondyleRotationAngle(float value, bool addToHistory) = 0;
    virtual void SetBothCondylesProtrusion(float value, bool addToHistory) = 0;
    virtual void SetArticulatorRotateAround(int condyle, History::HistorySet* set, bool addToHistory) = 0;
    virtual void SetArticulatorExamineFrame(int frame, bool addToHistory) = 0;
    virtual void SetJawMotionIndex(int index, bool addToHistory) = 0;
    virtual void SetFrontXRayPictureIndex(int index, bool addToHistory) = 0;
    virtual const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData() const = 0;

    virtual void SetArticulatorActive(bool on) = 0;
    // The recording the articulator plays, shared with the undo steps that hold an earlier one.
    // Replacing it is one undo step; the examined frame and the selected recording go back to 0.
    virtual void SetJawMotionData(std::shared_ptr<Zebris::JawMotionData> data) = 0;
    virtual void SetHasJawMotion(bool has) = 0;
    // The front X-ray picture's placement, recorded and notified by its field's rule.
    virtual void SetFrontXRayPictureX(float value, bool addToHistory) = 0;
    virtual void SetFrontXRayPictureY(float value, bool addToHistory) = 0;
    virtual void SetFrontXRayPictureZ(float value, bool addToHistory) = 0;
    virtual void SetFrontXRayPictureRotation(float value, bool addToHistory) = 0;

    virtual void SetLeftCondyleEminenceAngle(float value, bool addToHistory) = 0;
    virtual void SetRightCondyleEminenceAngle(float value, bool addToHistory) = 0;

protected:
    ~SceneArticulator() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneArticulator& ArticulatorOf(Geometry& scene);
const SceneArticulator& ArticulatorOf(const Geometry& scene);

} // namespace Zelk::Geometry
