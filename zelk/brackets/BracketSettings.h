#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <string>

namespace Zelk::Math {
class Plane;
}

namespace Zelk::Brackets {

// How one bracket (or attachment, or motion appliance) sits on its tooth. A plain record: the
// bracket tools edit it in place, the file code reads and writes its fields by these names. Bytes
// the file keeps as they are stay raw here. Out-of-range indices answer the origin and are ignored
// by setters; angles are wrapped into [-180, 180] and fractions and offsets clamped silently.
struct BracketSettings {
    std::int32_t library = -1; // -1: none chosen yet
    std::int32_t type = 0; // bracket number, the pack's tooth argument (motion appliance: its length)
    std::int32_t tork = 0; // torque variant
    std::uint8_t accept = 0;
    std::uint8_t afterPositioningMode = 0;
    float aroundSagittal = 0.0f;
    float aroundAxial = 0.0f;
    float offsetAfterPositioning = 0.0f;
    // The position points as after-positioning mode found them; the refined pose follows from these.
    Math::GeometryObjectPoint afterPositioningPoints[4];
    // 0 and 1 the width points of the crown, 2 and 3 the front-back points.
    Math::GeometryObjectPoint referencePoints[4];
    bool referencePointSet[4] = { false, false, false, false };
    float mesialDistalCenter = 0.0f;
    float frontBackCenter = 0.0f;
    float bracketOffset = 0.0f; // along the cross-section from its edge point
    float angulation = 0.0f; // degrees
    bool use = false;
    bool positioned = false;
    bool onWire = false;
    std::uint8_t extraFlag = 0;
    float wireValue = 0.0f; // the wire angle at the wire point, degrees about z
    Math::Point wirePoint;
    std::uint32_t placementValue1 = 0;
    std::uint32_t placementValue2 = 0;
    // The bracket frame on the tooth.
    Math::GeometryObjectPoint positionPoints[4];
    // Their midpoints in pairs give a long axis without measuring the tooth.
    Math::GeometryObjectPoint axisGuidePoints[4];
    Math::GeometryObjectPoint axisPoints[2];
    bool axisOrder = false; // the axis vector runs from point 1 to point 0
    float placementValue3 = 0.0f;
    bool placementFlag = false;
    std::uint32_t placementValue4 = 0;
    std::wstring firstText;
    std::wstring secondText;
    float distanceToPrevious = -1.0f; // -1 not set
    float angulationAfterPositioning = 0.0f;
    std::uint8_t toothMeasured = 0;
    Math::Point longAxisPoints[2];
    // Follow the measured flag when the axis comes from three points; kept for the file only.
    std::uint8_t longAxisPointSet[2] = { 0, 0 };
    Math::Point measurementPoints[4];
    // The object and mesh element each measurement point was picked on, for the reference points
    // made of them; the position is measurementPoints.
    int measurementPointTypes[4] = { 0, 0, 0, 0 };
    int measurementPointElements[4] = { 0, 0, 0, 0 };
    std::uint8_t measurementPointSet[4] = { 0, 0, 0, 0 };

    // Marked for attention in the brackets tab.
    bool attention = false;
    float slotPlay = 0.0f;
    float offsetUpDownAfterPositioning = 0.0f;
    float offsetLeftRightAfterPositioning = 0.0f;

    bool showXAxis = true;
    bool showYAxis = true;
    bool showZAxis = true;
    bool showAfterPositioningAxis1 = false; // the coronal ring
    bool showAfterPositioningAxis2 = false; // the axial ring

    // Motion appliances only.
    std::int32_t motionKind = 0;
    std::uint8_t motionOption1 = 1; // right side
    std::uint8_t motionOption2 = 1; // upper jaw
    float motionValue1 = 30.0f; // glue angle
    float motionValue2 = 0.0f;

    // Not in the files: set by the owner, the ring of a motion appliance, the conversion from a
    // distance to the edge, and the surface points of the slot (slot, ten along the normal, ten back
    // towards the edge) with two more groups only copied.
    std::int32_t toothIndex = 0;
    bool showRing = true;
    float bracketOffsetDistanceToEdge = 0.0f;
    Math::Point pointTripleA[3];
    Math::Point pointTripleB[3];
    Math::Point pointTripleC[3];
    // A measuring round of the alignment mode under way: the clicks taken so far, its two width
    // points and then its axis points, kept apart so that the points and the seat the tooth has stay
    // until the round's last click. With the counters of the direct point edits, here so that an undo
    // step of the settings takes them back with the points.
    std::uint8_t roundTaken = 0;
    Math::GeometryObjectPoint roundPoints[6];
    std::int32_t nextReferencePoint = 0;
    std::int32_t nextMeasurementPoint = 0;

    // ---- Numbers and flags ----
    std::int32_t GetLibraryNr() const { return library; }
    // A tooth bracket's library; it becomes the last used bracket library.
    void SetLibraryNr(std::int32_t number);
    // Motion appliances and attachment carriers: their numbers are no bracket pack's, so the last
    // used bracket library stays.
    void SetApplianceLibraryNr(std::int32_t number) { library = number; }
    std::int32_t GetToothIndex() const { return toothIndex; }
    void SetToothIndex(std::int32_t index) { toothIndex = index; }
    std::int32_t GetBracketNr() const { return type; }
    void SetBracketNr(std::int32_t number) { type = number; }
    std::int32_t GetTorkIndex() const { return tork; }
    void SetTorkIndex(std::int32_t index) { tork = index; }
    bool IsAccepted() const { return accept != 0; }
    void SetAccepted(bool accepted) { accept = accepted ? 1 : 0; }
    bool IsAfterPositioningMode() const { return afterPositioningMode != 0; }
    void SetAfterPositioningMode(bool mode) { afterPositioningMode = mode ? 1 : 0; }
    bool IsShowXAxis() const { return showXAxis; }
    bool IsShowYAxis() const { return showYAxis; }
    bool IsShowZAxis() const { return showZAxis; }
    void SetShowXAxis(bool show) { showXAxis = show; }
    void SetShowYAxis(bool show) { showYAxis = show; }
    void SetShowZAxis(bool show) { showZAxis = show; }
    bool IsShowRing() const { return showRing; }
    void SetShowRing(bool show) { showRing = show; }
    bool IsShowCoronalRing() const { return showAfterPositioningAxis1; }
    void SetShowCoronalRing(bool show) { showAfterPositioningAxis1 = show; }
    bool IsShowAxialRing() const { return showAfterPositioningAxis2; }
    void SetShowAxialRing(bool show) { showAfterPositioningAxis2 = show; }
    bool IsUsed() const { return use; }
    void SetUsed(bool used) { use = used; }
    void SetPositioned(bool value) { positioned = value; }
    bool IsUsedAndPositioned() const { return use && positioned; }
    void SetOnWire(bool value) { onWire = value; }
    // Clamped into [0.01, 0.99].
    void SetMesialDistalCenter(float fraction);
    // At least 1 mm.
    void SetBracketOffset(float offset);
    float GetBracketOffsetDistanceToEdge() const { return bracketOffsetDistanceToEdge; }
    void SetBracketOffsetDistanceToEdge(float value) { bracketOffsetDistanceToEdge = value; }
    // The angulation of the current mode, wrapped.
    float GetAngulation() const;
    // Base angulation plus the after-positioning one in that mode, wrapped.
    float GetTotalAngulation() const;
    // Into the field of the current mode, wrapped and clamped.
    void SetAngulation(float degrees);
    void ResetAngulations() { angulation = angulationAfterPositioning = 0.0f; }
    float GetAroundAxial() const { return aroundAxial; }
    void SetAroundAxial(float degrees);
    float GetAroundSagittal() const { return aroundSagittal; }
    void SetAroundSagittal(float degrees);
    float GetOffsetAfterPositioning() const { return offsetAfterPositioning; }
    float GetOffsetLeftRightAfterPositioning() const { return offsetLeftRightAfterPositioning; }
    float GetOffsetUpDownAfterPositioning() const { return offsetUpDownAfterPositioning; }
    void SetOffsetAfterPositioning(float value) { offsetAfterPositioning = value; }
    void SetOffsetLeftRightAfterPositioning(float value) { offsetLeftRightAfterPositioning = value; }
    void SetOffsetUpDownAfterPositioning(float value) { offsetUpDownAfterPositioning = value; }
    void SetDistanceToPrevious(float distance) { distanceToPrevious = distance; }
    void SetSlotPlay(float play) { slotPlay = play; }
    void SetAttention(bool value) { attention = value; }
    void SetWireDistance(float distance) { wireValue = distance; }
    void SetWirePoint(const Math::Point& point) { wirePoint = point; }
    void SetMotionArgument(std::int32_t value) { motionKind = value; }
    void SetRightSide(bool right) { motionOption1 = right ? 1 : 0; }
    void SetUpperJaw(bool upper) { motionOption2 = upper ? 1 : 0; }
    void SetGlueAngle(float degrees) { motionValue1 = degrees; }
    void SetMotionValue(float degrees) { motionValue2 = degrees; }

    // ---- Points ----
    Math::Point GetReferencePoint(int index) const;
    Math::GeometryObjectPoint GetReferenceObjectPoint(int index) const;
    void SetReferencePoint(const Math::GeometryObjectPoint& point, int index);
    bool IsReferencePointSet(int index) const;
    bool HasAllReferencePoints() const;
    void ClearReferencePointFlags();
    Math::Point GetReferenceCenter() const;
    // Reference point index after ordering the width points against the front-back line: with the
    // two on either side, the second is the one above when secondAbove; on one side the one nearer
    // (above) or farther (below) comes first. The record stays as it is.
    Math::Point GetOrderedReferencePoint(int index, bool secondAbove) const;
    // Whether that ordering exchanges first and second against the plane.
    static bool IsPairExchanged(const Math::Plane& plane, const Math::Point& first, const Math::Point& second,
        bool secondAbove);
    void SwapFirstReferencePoints();
    // A set with one point at the origin was never finished: all four go to the origin, unset.
    void DropIncompleteReferencePoints();
    Math::Point GetLongAxisPoint(int index) const;
    // An index above 1 sets point 1.
    void SetLongAxisPoint(int index, const Math::Point& point);
    bool IsToothMeasured() const;
    Math::Point GetMeasurementPoint(int index) const;
    Math::GeometryObjectPoint GetMeasurementObjectPoint(int index) const;
    // The file keeps positions only; the identification fields live as long as the settings.
    void SetMeasurementPoint(const Math::GeometryObjectPoint& point, int index);
    bool HasAllMeasurementPoints(bool threePoints) const;
    // Incisors and canines: from the midpoint of measurement points 0 and 2 fifteen millimetres
    // towards point 1; points 0 and 2 become the front-back reference points.
    void ComputeLongAxisFromThreePoints();
    // Other teeth: from the midpoint of points 0 and 3 fifteen millimetres towards that of 1 and 2.
    void ComputeLongAxisFromFourPoints();
    // The long and appliance axes through the midpoints of the axis guide points; needs all reference points.
    void ComputeLongAxisFromPositionPoints();
    // The long axis alone from the axis guide points, flags untouched (loading an unmeasured tooth).
    void SetLongAxisFromPositionPoints();
    Math::Point GetPointTripleA(int index) const;
    void SetPointTripleA(int index, const Math::Point& point);
    Math::Point GetPointTripleB(int index) const;
    void SetPointTripleB(int index, const Math::Point& point);
    Math::Point GetPointTripleC(int index) const;
    void SetPointTripleC(int index, const Math::Point& point);
    // An index above 1 means point 1.
    Math::Point GetAxisPoint(int index) const;
    void SetAxisPoint(int index, const Math::Point& point);
    void SetAxisPoints(const Math::GeometryObjectPoint& first, const Math::GeometryObjectPoint& second);
    Math::Vector GetAxisVector() const;
    // Ten millimetres behind and twelve in front of axis point 0, when the axis has a direction.
    void ExtendAxis();
    Math::GeometryObjectPoint GetPositionPointA(int index) const;
    void SetPositionPointA(int index, const Math::GeometryObjectPoint& point);
    Math::GeometryObjectPoint GetPositionPointB(int index) const;
    void SetPositionPointB(int index, const Math::GeometryObjectPoint& point);

    // ---- Loading and placement ----
    // The axis display after loading: X and Y shown, the rest follows acceptance and the mode.
    void ApplyLoadedDisplay(std::uint8_t afterMode, bool open);
    // Where a new placement on the tooth starts: the before-positioning display with every axis
    // shown, neither positioned nor on the wire.
    void ResetForPlacement();

    // The library a new tooth bracket is given. Set once at start-up from the bracket hub's first
    // library; placement workers may write it together.
    static std::int32_t GetLastUsedLibrary();
    static void SetLastUsedLibrary(std::int32_t number);
    // Into [-180, 180] by whole turns; 180 and -180 stay.
    static float WrapDegrees(float degrees);
    // Starts the last used library at the hub's first library (0 when it has none). Called by the
    // program's start-up, not while statics are made, so the hub is asked at a known moment.
    static void SetUpLastUsedLibrary();
};

} // namespace Zelk::Brackets
