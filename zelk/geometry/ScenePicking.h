#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The pick tools: which tool the view's clicks go to, the tools that collect points and the
// points they picked.
class ScenePicking {
public:
    // What a press grabbed. The values are stable: the 3D view compares the articulator's.
    enum HandleKind {
        NoHandle = 0,
        PlanePointHandle = 1, // a reference-plane point's tripod
        ArticulatorPointHandle = 2, // a condyle's or the incisal point's tripod
        RegionNoteLabelHandle = 3,
        UpperArchHandle = 4,
        LowerArchHandle = 5,
        ContourBracketAxisPointHandle = 6, // tripod of the contour tooth's bracket axis point
        BracketGizmoHandle = 7,
        DrillGuideOutlineHandle = 8,
        CephalometryPointHandle = 9, // a landmark or a soft-tissue contour point
        SetupToothHandle = 10, // the selected tooth or attachment itself
        CephalometryHelpLineHandle = 11,
        ImplantHandle = 13,
        BracketLongAxisPointHandle = 14, // in the tooth's own frame
        UpperArchCurveHandle = 15,
        LowerArchCurveHandle = 16,
        SliceFrameArrowHandle = 17,
        MotionGizmoHandle = 18,
        ContourBracketLongAxisPointHandle = 19, // while the roots are adjusted
        UpperArchPositioningHandle = 20,
        LowerArchPositioningHandle = 21,
    };
    struct HandleState {
        HandleKind kind = NoHandle;
        int index = 0;
        int axis = 0; // 1 X, 2 Y, 4 Z
        int dragMode = 0; // 1 Ctrl move, 2 Shift rotate
        // A tripod arm under the cursor: the axis is kept on every call, what it belongs to only on a press.
        bool GrabArm(int arm, HandleKind grabKind, int grabIndex, bool testOnly)
        {
            if (arm == 0)
                return false;
            axis = arm;
            if (!testOnly) {
                kind = grabKind;
                index = grabIndex;
            }
            return true;
        }
    };
    virtual const HandleState& GetHandleState() const = 0;

    // The current tool: the one way to read it.
    virtual PickTool GetPickTool() const = 0;

    // The one way the current tool changes: the current tool's handler ends, the tool is stored and
    // its handler starts (PickToolHandler::Start and End), as one change: the parameter block is
    // recorded (into set, or as an undo step of its own when null), then the tabs and the views
    // refresh; inside an open ParameterChange the switch joins that change, which records and
    // notifies. The current tool again is ended and started, and what that changes is recorded. True
    // when the tool changed.
    virtual bool SwitchPickTool(PickTool tool, History::HistorySet* set = nullptr) = 0;
    // A tool started afresh: the switch with the coordinate-system points, the cutting polygon and
    // the plane points emptied, under their rows' rules as one undo step (or into the caller's set).
    // The drill guide's region and dimensions stay; its own tool starts a new region.
    virtual void SetPickMode(PickTool tool, History::HistorySet* set) = 0;
    // A toolbar's switch of a measuring tool: on, or off when it is the current tool, as one undo
    // step; a reference plane's tool also marks the study modified, and the overbite and overjet
    // tools turn the camera to the front with both jaws shown. The modes below are this switch.
    virtual void TogglePickTool(PickTool tool) = 0;
    virtual void ClearPickedPoints() = 0;
    virtual void SetPointToPointMeasurementMode() = 0;
    virtual void SetSegmentMeasurementMode() = 0;
    virtual void SetSegmentAreaMeasurementMode() = 0;
    virtual void SetAngleMeasurementMode() = 0;
    virtual void SetPointToPlaneMeasurementMode() = 0;
    virtual void SetSagittalPlaneMode() = 0;
    virtual void SetFrontalPlaneMode() = 0;
    virtual void SetHorizontalPlaneMode() = 0;
    virtual void SetGuideMode() = 0;
    virtual void SetReferencePointMeasurementMode() = 0;
    virtual void SetOcclusionMeasurementMode() = 0;
    virtual void SetOverbiteMeasurementMode() = 0;
    virtual void SetOverjetMeasurementMode() = 0;
    virtual void StartCoordinateSystemPoints() = 0;
    virtual void StartCondylePoints() = 0;
    virtual void StartIntraoralSetPoints() = 0;
    virtual void StartNerveObjectPoints() = 0;
    virtual void StartAddContourPoint() = 0;
    virtual void StartRemoveContourPoint() = 0;
    virtual bool IsMeasurementPickActive() const = 0;
    virtual bool IsCuttingPolygonTool() const = 0;
    virtual bool CanPickNervePoint() const = 0;

    // Need exactly four coordinate-system points.
    virtual void OrientByTwoPorionPoints() = 0;
    virtual void OrientByTwoOrbitalePoints() = 0;

    // Pick tool 15 for the tooth-measurement id, the camera turned towards that tooth and its jaw
    // shown alone; an id without a view keeps the camera and hides both jaws. Records into set and
    // leaves the notifications to its owner; without a set, one undo step of its own.
    virtual void StartToothMeasurement(unsigned id, History::HistorySet* set) = 0;

    // Pick tool 16, every picked point going to the symmetry tool, with the camera from above or
    // below onto its jaw. Records into set and leaves the notifications to its owner; without a set,
    // one undo step of its own.
    virtual void StartSymmetryPoints(History::HistorySet* set) = 0;

    virtual bool PickGeometryObjectPoint(float x, float y, const Math::Matrix& view,
        Math::GeometryObjectPoint& out, unsigned firstType, unsigned lastType)
        = 0;
    // The slice frames' axis handles; switched on by their owner.
    virtual AxisHandle& GetSliceFrameHandle(int index) = 0;
    // Whether a point picked on a model may reach the current tool now.
    virtual bool IsCurrentToolAvailable() const = 0;
    virtual bool PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point& out) = 0;
    virtual bool CheckMoveAdditionalPoint(
        float x, float y, const Math::Matrix& view, int width, int height, bool testOnly)
        = 0;
    virtual void StartAdditionalPoints() = 0;
    virtual void StartMacroMeasurementPoints(History::HistorySet* set) = 0;
    virtual void StartCephalometryHelpLine() = 0;
    virtual void StartEraseSoftTissue() = 0;
    virtual void StartCephalometryPointStep(History::HistorySet* set) = 0;
    virtual void StartCephalometricPointPick(History::HistorySet* set) = 0;
    virtual bool IsPickingToolOn() const = 0;

    virtual void MoveAdditionalPoint(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
        const Math::Vector& delta, bool firstMove)
        = 0;
    virtual void MoveAdditionalPointFinished() = 0;
    virtual bool IsArticulatorPoseActive() const = 0;
    // What the current tool does with picked points; undo brings back the tool and so its handler.
    virtual const PickToolHandler& GetPickToolHandler() const = 0;
    // The three landmark lists: superimposition model points, their references, coordinate system.
    static constexpr int kModelList = 0;
    static constexpr int kReferenceList = 1;
    static constexpr int kCoordinateList = 2;
    virtual bool IsListPointDragged(int list) const = 0;
    virtual bool MoveSuperimpositionPointTo(const Math::GeometryObjectPoint& hit) = 0;
    virtual bool CheckMoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, bool grab) = 0;
    // Adds an outline point of the drill-guide region with pick tool 26; always false.
    // Points of the coordinate-system and superimposition lists under (x, y): each drawn through its
    // object's world matrix and the view, within 0.01. A press grabs one with an undo record.
    virtual bool CheckMoveCoordinateSystemPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab)
        = 0;
    // The grabbed point takes the surface hit the view picked over its type range.
    virtual bool MoveCoordinateSystemPointTo(const Math::GeometryObjectPoint& hit) = 0;
    virtual bool MoveSuperimpositionVolumePoint(const Math::VolumePoint& p) = 0;
    virtual int GetPointDragKind() const = 0;
    // The drill-guide region's plane point to p (scene coordinates); geometry-changed.
    virtual bool MoveDrillGuidePlanePoint(const Math::Point& p) = 0;
    virtual bool IsArticulatorDragging() const = 0;
    virtual void MoveCoordinateSystemPointFinished() = 0;
    virtual bool CheckMoveSuperimpositionPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab)
        = 0;
    virtual void MoveSuperimpositionPointFinished() = 0;
    virtual bool CheckMoveSuperimpositionVolumePoint(float x, float y, const Math::Matrix& view, bool grab)
        = 0;
    virtual int GetListDragIndex(int list) const = 0;
    virtual void MoveGeometryObjectPointFinished() = 0;
    virtual float GetArticulatorDragAccumulator() const = 0;
    // Gizmo part of the selected object or group under (x, y): 1, 8, 2, 16, 4 or 32, 0 for none.
    virtual int CheckMoveSelectionAxis(
        const Math::Matrix& view, float x, float y, bool modeOne, bool modeFour)
        = 0;
    // Axis 1, 2 or 4 of the selected implant's gizmo under (x, y), 0 for none.
    virtual int CheckMoveImplantAxis(const Math::Matrix& view, float x, float y, bool modeOne) = 0;

    // A mouse move of a point drag: the surface under the mouse over the view's type range.
    virtual bool MoveGeometryObjectPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
        = 0;
    virtual int GetPointDragIndex() const = 0;

    virtual bool AddAdditionalPoint(const Math::Point& p) = 0;
    virtual bool MoveSuperimpositionPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType)
        = 0;

protected:
    ~ScenePicking() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
ScenePicking& PickingOf(Geometry& scene);
const ScenePicking& PickingOf(const Geometry& scene);

} // namespace Zelk::Geometry
