#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The cephalometric tracing on the scene's X-ray pictures: the records traced, the second tracing
// compared with it, and the picture's adjustments.
class SceneCephalometry {
public:
    virtual bool GetDrawSoftTissueMode() const = 0;

    // Jaws leave every view while the cephalometry mode is on (with updateVisibility).
    virtual void SetCephalometryMode(bool on, bool updateVisibility, History::HistorySet* set) = 0;
    virtual bool IsCephalometryMode() const = 0;
    virtual bool IsCephalometryHelpLineTool() const = 0;
    virtual void SetXRayIndex(int index, bool reload, History::HistorySet* set) = 0;
    virtual void SetXRayAdjustments(
        int brightness, int contrast, int gamma, int pointSize, int labelSize)
        = 0;

    // The tracing of the X-ray picture in the study's picture list; null when there is none. The
    // scene binds itself to it as its scene.
    virtual Cephalometry::Cephalometry* GetCurrentCephalometry() const = 0;
    virtual void SetCephalometryCompareMode(bool on) = 0;

    // A tracing for the X-ray picture when it has none; all points reset and the cephalometry mode on,
    // one undo step.
    virtual void ResetCephalometricTracing() = 0;

    // The tracing the cephalometry tab compares with; not owned. One undo step, components-changed.
    virtual void SetCephalometryRecord(Cephalometry::Cephalometry* record) = 0;

    // Null once the tracing is gone: its picture may be deleted by paths that never tell the scene.
    virtual Cephalometry::Cephalometry* GetCephalometryRecord() const = 0;

    // Undo support: the pointer alone.
    virtual void SetCephalometryRecordPointer(Cephalometry::Cephalometry* record) = 0;

    // A second tracing drawn over the first for comparison, with its three drawing switches (lines,
    // points, contours); not owned.
    virtual void SetSecondTracing(
        Cephalometry::Cephalometry* tracing, bool shown, bool lines, bool points, bool contours)
        = 0;

    // One drawing switch of the comparison tracing: 0 lines, 1 points, 2 contours.
    virtual bool IsSecondTracingPartShown(int part) const = 0;
    virtual void SetSecondTracingPartShown(int part, bool shown) = 0;

    virtual bool IsXRayReloadPending() const = 0;
    virtual void SetXRayPositionY(float value) = 0;
    virtual void SetXRayPositionZ(float value) = 0;
    virtual void SetXRayRotation(float value) = 0;
    // The renumbering after the study removed a picture; one undo record into set, or none.
    virtual void OnStudyPictureRemoved(int removed, int removedHere, History::HistorySet* set) = 0;

    virtual int CheckPictureDrag(const Math::Matrix& view, float x, float y, bool rotate) = 0;
    virtual void EndPictureHandle() = 0;

    // Drags of the cephalometric picture's point control, the current soft-tissue contour's ring
    // and pivot cross (GeometryPictureDrag.cpp). Check answers the handle under the screen point:
    // 1 the ring when rotate is set, 2 the cross otherwise, 0 none. The steps take the last screen
    // point and the cursor's move in normalized screen units; the first step opens the undo step.
    // Whether the picture shows that control now: cephalometry mode with a current contour.
    virtual bool HasPictureControl() const = 0;
    virtual void RotatePictureStep(
        const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
        = 0;
    virtual void MovePictureStep(
        const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
        = 0;
    virtual void MovePictureCenterStep(
        const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
        = 0;

protected:
    ~SceneCephalometry() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneCephalometry& CephalometryOf(Geometry& scene);
const SceneCephalometry& CephalometryOf(const Geometry& scene);

} // namespace Zelk::Geometry
