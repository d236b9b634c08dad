#pragma once

#include "zelk/brackets/ApplianceGizmo.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/history/HistoryKind.h"
#include "zelk/math/Matrix.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Plane;
class Vector;
}

namespace Zelk::Brackets {

class BracketScene;

// The picking shape of an appliance, built on first use. A copy starts without one, so two
// appliances never share it.
struct PickMeshCache {
    bool built = false;
    bool present = false;
    BracketMesh mesh;

    PickMeshCache() = default;
    PickMeshCache(const PickMeshCache&) { }
    PickMeshCache& operator=(const PickMeshCache&)
    {
        Reset();
        return *this;
    }
    void Reset()
    {
        built = false;
        present = false;
        mesh = BracketMesh();
    }
};

// A bracket glued to one tooth of a model (or the placement record of an attachment). Its tooth
// reads the long axis and the wire placement through the object's bracket view.
class ToothBracket final : public Geometry::GeometryObjectBracket {
public:
    ToothBracket() = default;
    // Bracket number = tooth index; the model is not owned.
    ToothBracket(BracketScene* model, int toothIndex, int torqueIndex);
    // A copy keeps the record and the seat but not the cut: it cuts its tooth again when it is next
    // placed. Assignment copies the cut as well; neither shares the picking shape.
    ToothBracket(const ToothBracket& other);
    ToothBracket(ToothBracket&&) = default;
    ToothBracket& operator=(const ToothBracket&) = default;
    ToothBracket& operator=(ToothBracket&&) = default;
    ~ToothBracket() = default;

    BracketSettings& GetSettings() { return m_settings; }
    const BracketSettings& GetSettings() const { return m_settings; }
    BracketScene* GetGeometry() const { return m_model; }
    void SetGeometry(BracketScene* model) { m_model = model; }
    int GetToothIndex() const { return m_settings.toothIndex; }
    std::uint8_t GetLingual() const { return m_lingual; }
    void SetLingual(std::uint8_t lingual) { m_lingual = lingual; }
    std::uint8_t GetAllowFreeMovement() const { return m_allowFreeMovement; }
    void SetAllowFreeMovement(std::uint8_t allow) { m_allowFreeMovement = allow; }

    // ---- Queries ----
    int GetLibraryNr() const { return m_settings.library; }
    int GetBracketNr() const { return m_settings.type; }
    bool IsUsed() const { return m_settings.use; }
    bool IsAccepted() const { return m_settings.accept != 0; }
    bool IsUsedAndPositioned() const override { return m_settings.use && m_settings.positioned; }
    bool IsOnWire() const override { return m_settings.onWire; }
    Math::Point GetComputedPositionPoint(int index) const override;
    Math::Point GetWirePosition() const override { return m_settings.wirePoint; }
    // The wire's direction at the wire point, turned about z (degrees); nothing about y.
    float GetWireAngle(int which) const override { return which == 0 ? m_settings.wireValue : 0.0f; }
    bool IsAfterPositioningMode() const { return m_settings.afterPositioningMode != 0; }
    bool IsToothMeasured() const override { return m_settings.IsToothMeasured(); }
    bool HasAllReferencePoints() const;
    bool IsPositionDefined() const { return HasAllReferencePoints(); }
    // Three points for an incisor or canine, four otherwise.
    bool HasAllMeasurementPoints() const;
    // Bracket numbers 0-2, 8-10, 16-18 and 24-26.
    bool IsIncisorOrCanine() const;
    static bool IsIncisorOrCanineNumber(int bracketNumber);
    // The bracket's own lingual flag, else the pack's answer.
    bool IsLingual() const override;
    Math::Point GetLongAxisPoint(int index) const override;
    Math::Point GetAxisPoint(int index) const;
    Math::Point GetReferencePoint(int index) const override;
    Math::Point GetMeasurementPoint(int index) const override;
    // The angulation of the current mode (degrees).
    float GetAngulation() const override;
    // Bracket frame to tooth coordinates: origin the middle of position points 0 and 2, Y from
    // point 2 to 1, Z from point 3 to 1.
    Math::Matrix GetPositionMatrix() const override { return GetPositionMatrixOf(m_settings); }
    static Math::Matrix GetPositionMatrixOf(const BracketSettings& settings);

    int GetTorkIndex() const { return m_settings.tork; }
    float GetDistanceToPrevious() const { return m_settings.distanceToPrevious; }
    float GetValueAroundAxial() const { return m_settings.aroundAxial; }
    float GetValueAroundSagittal() const { return m_settings.aroundSagittal; }
    float GetOffsetAfterPositioning() const { return m_settings.offsetAfterPositioning; }
    float GetOffsetLeftRightAfterPositioning() const { return m_settings.offsetLeftRightAfterPositioning; }
    float GetOffsetUpDownAfterPositioning() const { return m_settings.offsetUpDownAfterPositioning; }
    Math::GeometryObjectPoint GetReferenceObjectPoint(int index) const { return m_settings.GetReferenceObjectPoint(index); }
    Math::GeometryObjectPoint GetMeasurementObjectPoint(int index) const { return m_settings.GetMeasurementObjectPoint(index); }
    bool IsXAxisShown() const { return m_settings.showXAxis; }
    bool IsYAxisShown() const { return m_settings.showYAxis; }
    bool IsZAxisShown() const { return m_settings.showZAxis; }
    bool IsAxialRingShown() const { return m_settings.IsShowAxialRing(); }
    bool IsCoronalRingShown() const { return m_settings.IsShowCoronalRing(); }
    // Bracket numbers 5-7, 13-15, 21-23, 29-31.
    bool IsMolarTooth() const { return IsMolarNumber(m_settings.type); }
    static bool IsMolarNumber(int bracketNumber) { return bracketNumber >= 0 && bracketNumber < 32 && bracketNumber % 8 >= 5; }
    // Bracket numbers 16-31.
    bool IsLowerBracket() const { return m_settings.type >= 16 && m_settings.type < 32; }
    // Tooth indices 16-31.
    bool IsLowerJaw() const { return GetToothIndex() >= 16 && GetToothIndex() < 32; }
    // Tooth indices 0-7 and 24-31.
    bool IsRightSide() const { return (GetToothIndex() >= 0 && GetToothIndex() < 8) || (GetToothIndex() >= 24 && GetToothIndex() < 32); }
    // Reference point i with the width points ordered for the tooth's jaw.
    Math::Point GetSortedReferencePoint(int index) const;

    // ---- Picking points on the tooth ----
    // Into the next width slot, 0 and 1 in turn.
    void AddReferencePoint(const Math::GeometryObjectPoint& point);
    // Incisors and canines fill 0, 1, 2; other teeth 0, 2, 1, 3. The last one of a round computes
    // the long axis. With a set, the settings before go into it.
    void AddMeasurementPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    int GetNextMeasurementPoint() const { return m_settings.nextMeasurementPoint; }
    int GetNextReferencePoint() const { return m_settings.nextReferencePoint; }
    // The clicks of a measuring round in the alignment mode: the two width points, then the axis
    // points (three for an incisor or canine, four otherwise).
    int GetRoundLength() const { return IsIncisorOrCanine() ? 5 : 6; }
    // The clicks the round under way has taken; 0 between rounds.
    int GetRoundTaken() const { return m_settings.roundTaken; }
    // The next click of the round, the settings before into set (one undo step with the click's
    // other edits). The round's last click makes its points the bracket's width and axis points and
    // answers true; until then the bracket keeps the points and the seat it had.
    bool AddRoundPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // The first measurement point within 0.03 of (x, y) in view, seen through toothWorld (the scene's
    // world matrix of the selected tooth) and view;
    // -1 for none. A drag that takes the point records the settings first (AddSettingsToHistory).
    int PickMeasurementPoint(float x, float y, const Math::Matrix& toothWorld, const Math::Matrix& view) const;
    void SwapReferencePoints() { m_settings.SwapFirstReferencePoints(); }
    // A measured tooth takes its long axis from the axis guide points again.
    void RecalculateLongAxis();

    // ---- The pack ----
    std::string GetCatalogNr() const;
    std::string GetCatalogNrAdditonalInfo() const;
    // The pack's straight distance from the crown's edge to the slot.
    float GetDistanceToEdgeOfPack() const;
    // The bracket numbers the library offers, third molars never.
    void UpdateAvailableBrackets(int library);
    const std::vector<int>& GetAvailableBrackets() const { return m_availableBrackets; }
    // The pack's body or jig taken through m; empty (false) when the pack has none or a face names a
    // point it does not have.
    bool CreateBracketMesh(const Math::Matrix& m, BracketMesh& out) const;
    bool CreateJigMesh(const Math::Matrix& m, BracketMesh& out) const;

    // ---- Setters of the brackets tab; tooth may be null (no placement) ----
    // Each records its undo step (kState, or kStateAndSeat where the pose depends on the value;
    // merged into the current gesture's, thrown away inside a History::kUnrecorded scope) and
    // notifies the scene.
    void SetUsed(bool used, History::HistorySet* set, bool notify);
    void SetAccepted(bool accepted);
    // Into set (the caller then recalculates and notifies), or as a step of its own.
    void SetLibrary(int library, const ToothSurface* tooth, History::HistorySet* set);
    // A bracket without a library gets the last used one; the old number comes back.
    int EnsureLibrary(History::HistorySet* set);
    void SetBracketNr(int number, const ToothSurface* tooth);
    void SetTork(int torkIndex, const ToothSurface* tooth);
    void SetMesialDistalCenter(const ToothSurface* tooth, float value);
    void ResetMesialDistalCenter() { m_settings.mesialDistalCenter = 0.5f; }
    void SetBracketOffset(const ToothSurface* tooth, float value);
    void ResetAngulation() { m_settings.SetAngulation(0.0f); }
    void SetDistanceToPreviousValue(float distance) { m_settings.distanceToPrevious = distance; }
    // With putOnWire the teeth are placed on the wires again, and while the scene checks collisions
    // between teeth this bracket's tooth has its collisions computed again.
    void SetDistanceToPrevious(float distance, bool putOnWire);
    void SetSlotPlayValue(float play) { m_settings.slotPlay = play; }
    void SetSlotPlay(float play, bool putOnWire);
    void SetAttention(bool attention) { m_settings.attention = attention; }
    void SetXAxisShown(bool shown);
    void SetYAxisShown(bool shown);
    void SetZAxisShown(bool shown);
    void SetAxialRingShown(bool shown);
    void SetCoronalRingShown(bool shown);
    void SetMaxBracketOffset(float offset) { m_maxBracketOffset = offset; }

    // ---- Frames ----
    // Tooth coordinates to the frame on the width points' middle: x across the long axis and the
    // width, y along the long axis, both taken through tooth first.
    Math::Matrix GetBracketMatrix(const Math::Matrix& tooth) const;
    // The frame the set-up lays the tooth out in; the identity for a tooth never measured. useWidth
    // centres it between the width points pushed apart by the two shifts.
    Math::Matrix GetToothMatrix(bool useWidth, float shift0, float shift1) const;
    // The frame on the slot point with z along the long axis and y along the long axis's part
    // within the measurement points' plane; the identity for a tooth never measured.
    Math::Matrix GetMeasurementMatrix() const;
    // The frame on the middle of the first two reference points (taken through m), z along up and y
    // across up and the mesio-distal direction; up is made square to that direction and written back.
    Math::Matrix GetReferenceMatrix(Math::Vector& up, const Math::Matrix& m) const;
    // The smallest distance of the pack's bracket points, taken through m, from the plane; 100000
    // without a bracket shape.
    float GetBaseDistanceToPlane(const Math::Matrix& m, const Math::Plane& plane) const;
    // The last cut closes on itself.
    bool IsCrossSectionClosed() const;

    // ---- Seat on the tooth ----
    // The surface points T0 (slot), T1 (mesio-distal) and T2 (towards the edge) and the tooth
    // cross-section the seat was found on, with the longest offset a drag may set.
    void SetSeat(const Math::Point surface[3], std::vector<Math::Point> sectionPoints, float maxOffset);
    const Math::Point* GetSurfacePoints() const { return m_settings.pointTripleA; }
    bool HasCrossSection() const { return !m_section.empty(); }
    const std::vector<Math::Point>& GetSectionPoints() const { return m_sectionPoints; }
    // The chained polyline over the crown as index pairs into the section points.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& GetSection() const { return m_section; }
    const Math::Point& GetSlotPoint() const { return m_slotPoint; }
    // The cut's two extreme points; the edge end (0 or 1) names the crown's edge among them.
    const Math::Point& GetEdgePoint(int end) const { return m_edgePoints[end == 0 ? 0 : 1]; }
    std::uint32_t GetEdgeEnd() const { return m_edgeEnd; }
    // The faces near the seat that the last cut kept: the ones the seating searches test.
    const std::vector<std::uint32_t>& GetNearFaces() const { return m_nearFaces; }
    float GetCrossSectionLength() const;
    // Cuts the tooth with the vertical plane halfway between the width points and walks
    // BracketOffset from the crown's edge point along the cut to the slot point; the surface and
    // position points follow from it. Needs all four reference points; without force a valid cut
    // is kept. useOuter starts the cut from the outer front-back point.
    void CalculateCrossSection(const ToothSurface& tooth, bool force, bool useOuter);
    // The cut of a measured tooth: the plane through the front-back points and a measurement point,
    // the walk from the edge point nearest to the measurement points.
    void CalculateCrossSectionWithAxis(const ToothSurface& tooth, bool force);
    // Turns a straight distance from the edge point into BracketOffset on the current cut; false
    // (nothing changed) when no point of the walk lies that far from the edge.
    bool SetOffsetFromDistanceToEdge(float distance);
    bool SetOffsetFromDistanceToEdgeWithAxis(float distance);
    // The last cut's walk ran out before BracketOffset: the bracket is not seated.
    bool IsOffsetBeyondCut() const { return m_offsetBeyondCut; }
    // The farthest straight distance from the edge point that the walk of the last conversion
    // reached (mm): a distance beyond it finds no point. Shorter than the walk's length on a
    // curved crown.
    float GetReachFromEdge() const { return m_reachFromEdge; }
    // How far from the reference points' centre a face may lie and still take part in a cut, in
    // multiples of their farthest distance from it: plain for the cut between the width points,
    // measured for the cut of a measured tooth. The motion appliance's head reaches farther.
    void SetCutReach(float plain, float measured)
    {
        m_cutReach = plain;
        m_measuredCutReach = measured;
    }
    // Critical points of the bracket's catalogue shape seat it on the tooth; without them the
    // placement ends with the cut and the bracket stays unpositioned. In after-positioning mode the
    // pose is rebuilt from the fixed points with the user's angulation, turns and offsets.
    // dropOnly (handle drags): the bracket only drops onto the tooth; the fixed points stay.
    void CalculatePosition(const ToothSurface& tooth, bool dropOnly = false);
    // After a study is read: the cut again from the settings read (edge points, surface points),
    // which the file does not keep; the seat stays as it was saved, and so do the slot point and its
    // distance to the edge where the file kept them (SetSavedSlot), else they come from the cut.
    void RestoreCut(const ToothSurface& tooth);
    // The slot point and its distance to the edge as a study kept them, for RestoreCut to keep.
    void SetSavedSlot(const Math::Point& slot, float distanceToEdge);
    // The arc the measured conversion keeps beside the offset, which the file does not keep either,
    // taken again from the last cut: where that walked as far as the offset, the arc to its slot is
    // the offset. Below the offset's lower limit the arc was shorter; that is not known again.
    void RestoreConversionArc();
    // The rocking angles in whole degrees: first, first + step, ... up to last.
    struct RockingRange {
        int first = 0;
        int last = 0;
        int step = 1;
    };
    static RockingRange GetRockingRange(int bracketNumber);
    // From p along direction to the nearest near face of the last cut that faces it: a positive
    // distance in front of the surface, a negative one behind it (only without frontOnly).
    bool DistanceToTooth(const ToothSurface& tooth, const Math::Point& p, const Math::Vector& direction,
        Math::Point& hit, float& distance, bool frontOnly) const;
    // On entering, the fixed points take the position points with the slot's torque; the rings show.
    // tooth may be null. A settings command as its own step.
    void SetAfterPositioningMode(bool on, const ToothSurface* tooth);
    float GetMaxBracketOffset() const { return m_maxBracketOffset; }
    // The straight distance from the slot point to the tooth's edge the last placement found; for a
    // bracket its cut refused (not seated, the walk short of its offset) the distance asked, since
    // it has no slot.
    float GetDistanceToEdge() const
    {
        return !m_settings.positioned && m_offsetBeyondCut ? m_refusedDistance : m_distanceToEdge;
    }
    // The slot's distance, refused or not.
    float GetSlotDistanceToEdge() const { return m_distanceToEdge; }
    void SetDistanceToEdge(float distance) { m_distanceToEdge = distance; }
    // For a distance no point of the cut reaches: an offset past the cut's end, so that this seat
    // and every later one is refused instead of landing on an offset left from before (or on the
    // edge itself for a new bracket).
    void RefuseBeyondCut(float distance);

    // ---- Editing; each records a settings command into set, or as its own step without one ----
    // kStateAndSeat: undo and redo also place the bracket on its tooth again.
    void AddSettingsToHistory(History::HistorySet* set, History::Kind kind = History::kState);
    void SetAngulation(float degrees);
    void SetAroundSagittal(float degrees);
    void SetAroundAxial(float degrees);
    // Distances of the seated bracket from the crown's edge point (mm), for the brackets tab.
    struct Measures {
        float fixedCentreToEdge = 0.0f;
        float slotToEdge = 0.0f;
        // From the plane through position points 0 and 1 that holds the bracket's normal.
        float edgeAboveCentre = 0.0f;
        // Where the long axis crosses the edge plane; 0 when it does not between its two points.
        float axisCrossingHeight = 0.0f;
        float fixedCentreHeight = 0.0f;
        float slotHeight = 0.0f;
        // From the horizontal plane through position point 1.
        float edgeHeightZ = 0.0f;
    };
    void CalculateMeasures();
    const Measures& GetMeasures() const { return m_measures; }

    // ---- Refining on the tooth; the caller notifies ----
    // Back to the catalogue's placement: in after-positioning mode the refinements are cleared,
    // otherwise the bracket is placed anew at the catalogue's distance to the edge. One step into
    // set, or an own step without one.
    void ResetBracket(const ToothSurface& tooth, History::HistorySet* set);
    // In after-positioning mode: rebuilds the pose from the fixed points and the user's values and
    // keeps it when every critical point stays at least 0.01 off the tooth; otherwise the position
    // points stay as they were. False outside the mode.
    bool TryAfterPositioningPose(const ToothSurface& tooth);
    // In after-positioning mode a value that brings the bracket too near the tooth is refused (false);
    // outside it the bracket is seated again with the new angulation. A settings step either way.
    bool SetAngulation(const ToothSurface& tooth, float degrees);
    // A refused value is kept only when forced; the bracket is placed again in any case. An accepted
    // change records a settings step with the old value.
    bool SetOffsetAfterPositioning(const ToothSurface& tooth, float value, bool force);
    bool SetOffsetLeftRightAfterPositioning(const ToothSurface& tooth, float value, bool force);
    bool SetOffsetUpDownAfterPositioning(const ToothSurface& tooth, float value, bool force);
    // Wrapped into [-180, 180]; no undo (a ring drag records it when it starts).
    bool SetAroundAxial(float degrees, const ToothSurface& tooth, bool force);
    bool SetAroundSagittal(float degrees, const ToothSurface& tooth, bool force);
    // The four reference points count as unset; their positions stay.
    void ClearReferencePoints();
    // Sets the appliance up for a new seat: after-positioning off, rings hidden, the three axes
    // shown, not positioned and not on the wire. Nothing without all reference points. Records
    // nothing: a job's seat goes into the step its job records.
    bool PlaceOnTooth(float distanceToEdge);
    // The same on the tooth's mesh: a new cut, the offset from the distance, then the placement.
    bool PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge);
    // The user's seat: the settings from before (kStateAndSeat) into set, or as a step of its own, then
    // the placement.
    bool PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge, History::HistorySet* set);
    // The last axis point of a measuring round gave the bracket all four points: it goes on its
    // crown in use, where its catalogue puts the slot from the edge, with the first library when it
    // has none and the middle across the crown when it was never placed. A seat it cannot take is
    // logged with the reason. Its changes go into set.
    void SeatMeasured(const ToothSurface& tooth, History::HistorySet* set);

    // ---- Mouse ----
    // On the bracket's catalogue shape placed by the position matrix; m maps tooth coordinates to
    // the screen. False without all reference points or without a shape.
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
        const std::function<bool(const Math::Point&)>& filter);
    int PickHandle(const Math::Matrix& view, const Math::Point& cursor, float& depth);
    // True when the settings changed; the first move of a drag records its undo step.
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current, bool isStart,
        bool onWires, bool attachmentDrag);
    // The same over the tooth: a refinement that would bring the bracket too near the tooth is
    // taken back, then the bracket drops onto the tooth again.
    bool DragHandle(const ToothSurface& tooth, const Math::Matrix& view, const Math::Point& previous,
        const Math::Point& current, bool isStart, bool onWires);
    // True when the drag changed the bracket.
    bool FinishDrag();
    // The end of a drag over the tooth: turns made in after-positioning mode are applied again,
    // forced, and a changed bracket is seated in full once.
    void FinishDrag(const ToothSurface& tooth);
    int GetActiveHandle() const { return m_gizmo.GetActiveHandle(); }
    // An attachment's placement takes the handle its object's gizmo found under the mouse.
    void SetActiveHandle(int handle) { m_gizmo.SetActiveHandle(handle); }
    const ApplianceGizmo& GetGizmo() const { return m_gizmo; }
    ApplianceGizmo& GetGizmo() { return m_gizmo; }

    // ---- Drawing (current OpenGL context) ----
    // toothMeasurement: only the measurement points are drawn. modelView is the tooth's world matrix;
    // onWires: the teeth stand on the wire, where no swept angle is drawn.
    void Paint(const Math::Matrix& modelView, bool selected, bool toothMeasurement, bool onWires = false) const;
    // The long axis of a measured tooth, its hidden part faint.
    void PaintLongAxis(const Math::Matrix& modelView, float red, float green, float blue) const;

private:
    ApplianceGizmo::Seat GetSeat();
    void BuildPickMesh();

    // Notifies the scene in that order (the brackets tab's usual one).
    void NotifyEdited() const;
    void NotifyDisplayChanged() const;
    void Recalculate(const ToothSurface* tooth);
    void ReleasePickMesh() { m_pickMesh.Reset(); }

    BracketSettings m_settings;
    BracketScene* m_model = nullptr;
    std::vector<int> m_availableBrackets;
    std::uint8_t m_lingual = 0;
    std::uint8_t m_allowFreeMovement = 0;
    // The walk along the cut from the edge point towards its outer end: segments as (from, to).
    std::vector<std::pair<Math::Point, Math::Point>> GetEdgeWalk(const Math::Plane& front, bool& found);
    // The segments counted from the one past the start index, forward or backward, as (from, to).
    std::vector<std::pair<Math::Point, Math::Point>> GetWalkFrom(std::int64_t start, bool forward, bool& found) const;
    // The measured cut's edge points, edge end and walk; m is the second measurement point used.
    std::vector<std::pair<Math::Point, Math::Point>> GetMeasuredWalk(const Math::Point& m, bool lingual, bool& found);
    // Walks BracketOffset along the walk to the slot point on the projection plane; normalSign turns
    // the mesio-distal surface arm. Sets the longest offset when the walk was found.
    void WalkToSlot(const std::vector<std::pair<Math::Point, Math::Point>>& walk, bool found, const Math::Plane& projection,
        float normalSign);
    // The distance-to-edge walk shared by both cuts.
    // keepArc: the arc length, before the offset's lower limit, is kept beside the offset too.
    bool ApplyDistanceToEdge(const std::vector<std::pair<Math::Point, Math::Point>>& walk, float distance, bool keepArc);
    void BuildPositionPoints();
    void RebuildAfterPositioningPose();
    // Drops the bracket along its normal until a critical point touches, then rocks it about that
    // contact and about the line through two contacts, never into the tooth.
    void SeatOnTooth(const ToothSurface& tooth, bool dropOnly);
    // The bracket's normal, turned towards the inside of the tooth.
    Math::Vector GetSeatingNormal() const;
    void MovePositionPoints(const Math::Matrix& m);
    // Fixed vertical := the position vertical turned by the slot's torque.
    void ApplySlotTorqueToFixedPoints();
    bool SetAfterPositioningOffset(
        float BracketSettings::*field, const ToothSurface& tooth, float value, bool force);
    bool SetAfterPositioningTurn(float BracketSettings::*field, float degrees, const ToothSurface& tooth, bool force);
    // The catalogue torque of the slot, turned round for a lingual bracket (degrees).
    float GetSlotTorque() const;
    // The segments of the near faces that cross the cut, each up to the filter, in face order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> CutTooth(
        const ToothSurface& tooth, const Math::Plane& cut, const Math::Plane& filter, float reach);
    // The polyline grown from the chosen start segment; the other pieces of the cut are dropped.
    void ChainSection(std::vector<std::pair<std::uint32_t, std::uint32_t>> pieces, std::size_t start);
    // Clears the cut; false without reference points or a usable tooth mesh.
    bool BeginCut(const ToothSurface& tooth, bool force, bool& keep);
    std::uint32_t IntersectEdge(const Math::Plane& cut, const ToothSurface& tooth, std::uint32_t a, std::uint32_t b);

    std::vector<Math::Point> m_sectionPoints;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_section;
    std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>> m_edgeIntersections;
    std::vector<std::uint32_t> m_nearFaces;
    Math::Point m_edgePoints[2];
    std::uint32_t m_edgeEnd = 0;
    Math::Point m_slotPoint;
    bool m_sectionValid = false;
    float m_maxBracketOffset = 0.0f;
    bool m_offsetBeyondCut = false;
    float m_reachFromEdge = 0.0f;
    float m_refusedDistance = 0.0f;
    float m_distanceToEdge = 0.0f;
    // Read from a study, until RestoreCut takes them.
    std::optional<std::pair<Math::Point, float>> m_savedSlot;
    float m_cutReach = 2.5f;
    float m_measuredCutReach = 2.5f;
    ApplianceGizmo m_gizmo { ApplianceGizmo::Kind::Bracket };
    PickMeshCache m_pickMesh;
    Measures m_measures;
};

} // namespace Zelk::Brackets
