#pragma once

#include "zelk/geometry/Item3D.h"
#include "zelk/geometry/MoveableParameters.h"
#include "zelk/math/Color.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

class Geometry;
class GeometryObjectScene;
class HistoryStepScope;

// An item the user moves, rotates and scales through the gizmo around its pivot, with undo.
// The persistent state lives in the MoveableParameters that every concrete item embeds; the fields
// here describe only the gizmo and the drag in progress. GUI thread only.
//
// Screen points are normalised device coordinates of the view; a "view matrix" maps scene points to
// them. "start" is true for the mouse-press call of a drag. Edits with a null set record into a
// set of their own that becomes one undo step, so a group is always one step.
class Moveable : public Item3D {
public:
    enum Handle {
        HandleNone = 0,
        ArrowSagittal = 1,
        ArrowCoronal = 2,
        ArrowAxial = 4,
        RingSagittal = 8,
        RingCoronal = 16,
        RingAxial = 32,
        ArrowHandles = 7,
        RingHandles = 56,
    };
    // Pairs of pieces (positive, negative) in the custom design: arrow 1, ring 32, arrow 2, ring 16,
    // arrow 4, ring 8.
    static constexpr int kHighlightCount = 12;

    explicit Moveable(Geometry* owner);

    // Item3D
    Item3DParameters& GetParameters() override;
    const Item3DParameters& GetParameters() const override;

    virtual bool IsTooth() const = 0;
    // Which handle lies under screenPoint; mode 0 tests arrows only, mode 1 arrows and rings.
    // Chooses the design by the customGizmosDesign setting.
    virtual int HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode);
    // Attachments offer only arrows 1 and 4 and ring 16.
    virtual int HitTestAttachmentHandles(
        const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode);

    virtual void MoveInLocalSpace(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& offset, bool start, History::HistorySet* set, bool pivotOnly);
    // Records into set, or as a step of its own (merged into the current gesture's, none inside a
    // History::kUnrecorded scope).
    virtual void MoveInLocalSpace(const Math::Vector& delta, History::HistorySet* set, bool pivotOnly);
    // Degrees about the scene axes x, then y, then z, through the pivot; recorded as above.
    virtual void RotateInGlobalSpace(const Math::Vector& anglesDegrees, History::HistorySet* set, bool pivotOnly);
    // Returns the ring angle (degrees) this call applied; 0 for arrow handles.
    virtual float RotateInLocalSpace(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& unused, const Math::Vector& deltas, bool start, History::HistorySet* set,
        bool pivotOnly);
    virtual float RotateObject(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& unused, const Math::Vector& deltas, bool start, History::HistorySet* set);
    // Turns about the axis of the selected ring; ignores the movement lock.
    virtual void RotateInLocalSpaceByAngle(
        const float& angleDegrees, History::HistorySet* set, bool pivotOnly);
    virtual void RotateInScreenPlane(
        const Math::Matrix& viewMatrix, float angleDegrees, bool start, History::HistorySet* set);
    virtual void RotateInScreenPlane(const Math::Matrix& viewMatrix, const Math::Point& unused,
        const Math::Point& mousePoint, bool start, History::HistorySet* set);
    virtual void ScaleInLocalSpace(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& offset, bool start, History::HistorySet* set, bool attachment);

    // Recomputes the three gizmo axes.
    virtual void CalculateLocalAxes() = 0;
    virtual MoveableParameters& GetMoveableParameters() = 0;
    virtual const MoveableParameters& GetMoveableParameters() const = 0;

    virtual bool IsVisible() const;
    virtual void SetVisible(bool visible, History::HistorySet* set);
    // transformation x scaleMatrix.
    virtual Math::Matrix GetModelMatrix() const;
    // The frame the item sits in (an attachment: its tooth); identity here.
    virtual Math::Matrix GetParentMatrix() const;
    virtual Math::Point GetCenter() const;
    virtual void OnMoveAlongAxis(const Math::Vector& step);
    // A copy owned by the caller; null for items that cannot be copied.
    virtual Moveable* Duplicate();
    virtual bool IsScalable() const;
    virtual void SetScalable(bool scalable);
    virtual bool IsMovementLocked() const;
    virtual void SetMovementLocked(bool locked);
    virtual void SetGeometry(Geometry* owner);
    virtual bool IsOnMandible() const;
    virtual Math::Point GetRotationCenter() const;

    // Mandible drag: moves the transformation only, points stay.
    void MoveMandible(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& offset, bool start, History::HistorySet* set);
    // Moves this item (or only its pivot) by the component of offset along axis; returns the
    // translation that the item itself must receive (zero for a pivot-only move).
    Math::Vector MoveAlongAxis(const Math::Vector& axis, const Math::Vector& offset, bool pivotOnly);
    void MovementFinished();
    void PivotMovementFinished();
    void RotationFinished();
    void ScaleFinished();

    // Scale-drag step of an attachment about its own centre in its parent's frame; no undo.
    void AddAttachmentScale(const Math::Vector& delta, int flags);
    // The volume view's screen drag; scales along the selected arrow handle. Recorded as a move.
    void AddScaleInScreenSpace(const Math::Vector& delta, History::HistorySet* set);
    // Degrees in [0, 360) of the mouse on the selected ring, measured in the saved axes.
    float GetRingAngle(const Math::Matrix& viewMatrix, const Math::Point& screenPoint) const;

    Math::Matrix GetMatrix() const { return GetMoveableParameters().transformation; }
    void SetMatrix(const Math::Matrix& m) { GetMoveableParameters().transformation = m; }
    void SetMatrix(const Math::Matrix& m, History::HistorySet* set);
    void SetTransformation(const Math::Matrix& m) { SetMatrix(m); }
    Math::Matrix GetScaleMatrix() const { return GetMoveableParameters().scaleMatrix; }
    void SetScaleMatrix(const Math::Matrix& m) { GetMoveableParameters().scaleMatrix = m; }
    // Refuses a matrix with a column length outside [0.2, 5]; returns whether it was taken. A taken
    // one is a step of its own.
    bool SetScaleMatrixChecked(const Math::Matrix& m);
    // The axis of an arrow flag (1, 2, 4); a zero vector for any other value.
    Math::Vector GetAxis(int flag) const;
    void SetSelectedAxis(int flags) { m_selectedHandle = flags; }
    int GetSelectedAxis() const { return m_selectedHandle; }
    int PickAxis(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode);
    bool IsTransforming() const { return m_isDragging || m_isRotating; }
    bool IsDragging() const { return m_isDragging; }
    void SetDragging(bool dragging) { m_isDragging = dragging; }
    bool IsRotating() const { return m_isRotating; }
    // Component of offset along the unit axis (signed distance of pivot + offset from the plane
    // through the pivot normal to axis).
    float ProjectOnAxis(const Math::Vector& axis, const Math::Vector& offset) const;
    Math::Point GetPivot() const { return GetMoveableParameters().GetPivot(); }

    // Gizmo sizes of the custom design as the last draw used them (mm); also derives the ring
    // degrees covered by the line and arrowhead lengths.
    void SetGizmoSizes(
        float ringRadius, float lineLength, float lineWidth, float arrowheadLength, float arrowheadWidth);
    float GetRingRadius() const { return m_ringRadius; }
    float GetRingGapDegrees() const { return m_ringGapDegrees; }
    float GetArrowheadDegrees() const { return m_arrowheadDegrees; }
    bool IsHandleHighlighted(int index) const { return m_handleHighlight[index]; }
    float GetRotationAngle() const { return m_rotationAngle; }
    float GetRotationStartAngle() const { return m_rotationStartAngle; }
    float GetDragDistance() const { return m_dragDistance; }
    Geometry* GetGeometry() const { return m_owner; }

    // Gizmo drawing (MoveableDraw.cpp). The scene calls these while painting a view, with the
    // context current and the view's matrices loaded; the gizmo sits in itemMatrix x sceneMatrix.
    // attachment is unused; freeMovement false hides the coronal arrow, rings 8 and 32 and the
    // rotation sector.
    virtual void DrawGizmo(const Math::Matrix& sceneMatrix, const Math::Matrix& itemMatrix, bool showMove,
        bool showRotate, bool showScale, bool reserved, bool forceObject, bool attachment, bool freeMovement);
    // The texts of a drag in progress, relative to its start.
    virtual void DrawTransformInfo(
        const Math::Matrix& sceneMatrix, const Math::Matrix& itemMatrix, bool rotating, bool translatingOrLongAxis);

    // Drag marks of the scene's Shift and Ctrl drags: the start is the world translation and Euler
    // angles that the transform texts are measured from.
    void StoreDragStart();
    void SetRotating(bool rotating) { m_isRotating = rotating; }
    void ResetDragMarks();
    const Math::Vector& GetDragStartTranslation() const { return m_startTranslation; }
    const Math::Vector& GetDragStartRotation() const { return m_startRotation; }

    int GetGroupId() const { return GetParameters().groupId; }
    void ClearGroupId() { GetParameters().groupId = GetNoGroupId(); }
    bool IsInGroup() const { return GetGroupId() != GetNoGroupId(); }
    bool IsInTemporaryGroup() const { return GetGroupId() == GetTemporaryGroupId(); }
    static int GetNoGroupId() { return -1; }
    static int GetTemporaryGroupId() { return -6; }

protected:
    Moveable(const Moveable&) = default;
    Moveable& operator=(const Moveable&) = default;
    ~Moveable() = default;

    bool m_isDragging = false;
    bool m_isRotating = false;
    bool m_auxiliaryFlag = false;
    Geometry* m_owner;
    // The same scene seen through its object interface; null with m_owner.
    const GeometryObjectScene* m_ownerScene;
    float m_rotationStartAngle = 0.0f;
    float m_rotationAngle = 0.0f;
    float m_rotationApplied = 0.0f;
    Math::Vector m_startRotation;
    Math::Vector m_startTranslation;
    float m_longAxisRotation = 0.0f;
    Math::Vector m_axialAxis;
    Math::Vector m_sagittalAxis;
    Math::Vector m_coronalAxis;
    int m_selectedHandle = HandleNone;
    float m_dragDistance = 0.0f;
    float m_ringRadius = 0.0f;
    float m_lineLength = 0.0f;
    float m_lineWidth = 0.0f;
    float m_arrowheadLength = 0.0f;
    float m_arrowheadWidth = 0.0f;
    float m_ringGapDegrees = 0.0f;
    float m_arrowheadDegrees = 0.0f;
    bool m_handleHighlight[kHighlightCount] = {};

private:
    // Pivot for the gizmo: on the mandible it sits in the mandible's frame.
    Math::Point GetGizmoPivot() const;
    int HitTestClassic(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode);
    int HitTestCustom(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode);
    int HitTestCustomRing(const Math::Matrix& viewMatrix, const Math::Point& m, int ring,
        float firstThreshold, int highlightIndex);
    bool HitTestCustomArrow(const Math::Matrix& viewMatrix, const Math::Point& m, int arrow, float inner,
        float outer, int highlightIndex);
    // Ring angle bookkeeping shared by the drag rotations; returns the handle's rotation matrix Q
    // and the applied ring angle.
    float UpdateDragAngle(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& deltas, bool start);
    void MovePivot(const Math::Vector& step);
    // One drag step of a moved item as this, the receiving item, sees it.
    void FollowDragStep(Moveable& moveable, const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
        const Math::Vector& offset, bool start, HistoryStepScope& history);
    // Each item's state from before goes into set; none without one.
    void ApplyRotation(const Math::Matrix& rotation, History::HistorySet* set);
    Math::Matrix GetGizmoFrame() const;
    void RotatePivotFrame(const Math::Point& centre, int handle, float angleDegrees);
    void ScreenFrame(
        const Math::Matrix& viewMatrix, Math::Vector& up, Math::Vector& right, Math::Matrix& frame) const;
    // Turns the transformations (not the picked points) about the pivot on the frame's x axis.
    void TurnInScreenFrame(const Math::Matrix& frame, float angleDegrees, bool start, History::HistorySet* set);

    // Pieces of DrawGizmo.
    void DrawAxisLabels(bool hideCoronal);
    void DrawCustomHandles(bool showArrows, bool showRings, bool forceObject, bool hideCoronal);
    void DrawClassicHandles(bool showRotate, bool hideCoronal);
    void DrawCustomArrowheads(bool forceObject, bool hideCoronal);
    void DrawClassicArrowheads(bool hideCoronal);
    void DrawRotationSector(const Math::Vector& u, const Math::Vector& v, const Color& color);
    // No other handle than this pair of highlight flags is highlighted.
    bool IsHandleDrawable(int highlightIndex) const;
};

// Releases an item when a list that owns it lets go of it (Geometry::ItemRelease).
using MoveableRelease = void (*)(Moveable*);

} // namespace Zelk::Geometry
