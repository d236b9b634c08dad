/*
 * Turns the points picked on a tooth into its long and appliance axes, orders the crown's width
 * points and keeps angles and fractions in range. Clicks arrive through the reference and
 * measurement setters, which store a point and raise its flag. The Compute methods check those
 * flags, write both axes and then set toothMeasured, which IsToothMeasured weighs together with
 * the points. Angulation calls pick their field by afterPositioningMode, so the mode has to be set
 * before them. The last used library is the one value shared between records, and it is atomic;
 * the records themselves have no locking.
 */
#include "zelk/brackets/BracketSettings.h"

#include "related_projects/brackethub/BracketHub.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <utility>

namespace Zelk::Brackets {

namespace {

// Placement workers may set libraries at the same time. The start-up sets the first value.
std::atomic<std::int32_t> g_lastUsedLibrary { -1 };

// A default-constructed point stands for "no point here", so a real point that compares equal to
// the origin counts as missing too.
bool IsOrigin(const Math::Point& point) { return point == Math::Point(); }

bool InRange(int index, int count) { return index >= 0 && index < count; }

Math::Point Mid(const Math::Point& a, const Math::Point& b) { return (a + b) * 0.5f; }

} // namespace

// Takes one turn off or on per pass: 190 gives -170, and 720 goes through 360 to 0. The
// comparisons are strict, which is why 180 and -180 both stay as they are.
float BracketSettings::WrapDegrees(float degrees)
{
    while (degrees > 180.0f)
        degrees = static_cast<float>(double(degrees) - 360.0);
    while (degrees < -180.0f)
        degrees = static_cast<float>(double(degrees) + 360.0);
    return degrees;
}

void BracketSettings::SetLibraryNr(std::int32_t number)
{
    // The record's own field is a plain write, so one record belongs to one thread at a time. With
    // several workers the shared number is simply the one stored last.
    library = number;
    g_lastUsedLibrary = number;
}

std::int32_t BracketSettings::GetLastUsedLibrary() { return g_lastUsedLibrary; }

void BracketSettings::SetLastUsedLibrary(std::int32_t number) { g_lastUsedLibrary = number; }

// Replaces the initial -1. The hub is asked for its library at index 0 only when it reports at
// least one.
void BracketSettings::SetUpLastUsedLibrary() { g_lastUsedLibrary = GetNumberOfLibrary() > 0 ? GetLibraryID(0) : 0; }

void BracketSettings::SetMesialDistalCenter(float fraction)
{
    // 0 is stored as 0.01 and 1.2 as 0.99. A record on which this was never called still holds the
    // default 0, outside that range.
    mesialDistalCenter = static_cast<float>(std::clamp(double(fraction), 0.01, 0.99));
}

void BracketSettings::SetBracketOffset(float offset) { bracketOffset = offset < 1.0f ? 1.0f : offset; }

float BracketSettings::GetAngulation() const
{
    return WrapDegrees(IsAfterPositioningMode() ? angulationAfterPositioning : angulation);
}

// The sum is wrapped again because two angles in range can leave it: 170 and 20 after positioning
// make 190, returned as -170. GetAngulation answers 20 for the same record.
float BracketSettings::GetTotalAngulation() const
{
    return WrapDegrees(IsAfterPositioningMode() ? angulation + angulationAfterPositioning : angulation);
}

// The conditional yields the field itself, so the assignment changes just the current mode's
// angle. A base angulation survives edits made in after-positioning mode.
void BracketSettings::SetAngulation(float degrees)
{
    (IsAfterPositioningMode() ? angulationAfterPositioning : angulation)
        = std::clamp(WrapDegrees(degrees), -180.0f, 180.0f);
}

void BracketSettings::SetAroundAxial(float degrees) { aroundAxial = std::clamp(WrapDegrees(degrees), -180.0f, 180.0f); }

void BracketSettings::SetAroundSagittal(float degrees)
{
    aroundSagittal = std::clamp(WrapDegrees(degrees), -180.0f, 180.0f);
}

Math::Point BracketSettings::GetReferencePoint(int index) const
{
    return InRange(index, 4) ? referencePoints[index].position : Math::Point();
}

Math::GeometryObjectPoint BracketSettings::GetReferenceObjectPoint(int index) const
{
    return InRange(index, 4) ? referencePoints[index] : Math::GeometryObjectPoint();
}

void BracketSettings::SetReferencePoint(const Math::GeometryObjectPoint& point, int index)
{
    if (!InRange(index, 4))
        return;
    referencePoints[index] = point;
    referencePointSet[index] = true;
}

bool BracketSettings::IsReferencePointSet(int index) const { return InRange(index, 4) && referencePointSet[index]; }

// Goes by the flags alone; the positions are not looked at.
bool BracketSettings::HasAllReferencePoints() const
{
    return referencePointSet[0] && referencePointSet[1] && referencePointSet[2] && referencePointSet[3];
}

// The positions stay stored, so GetReferencePoint still answers the old points while the set
// checks fail.
void BracketSettings::ClearReferencePointFlags() { std::fill(referencePointSet, referencePointSet + 4, false); }

// Averages the four stored positions whatever their flags say, so a point not yet set pulls the
// centre towards its stored value.
Math::Point BracketSettings::GetReferenceCenter() const
{
    const Math::Point sum = referencePoints[0].position + referencePoints[1].position + referencePoints[2].position
        + referencePoints[3].position;
    return sum * 0.25f;
}

bool BracketSettings::IsPairExchanged(
    const Math::Plane& plane, const Math::Point& first, const Math::Point& second, bool secondAbove)
{
    // Points on opposite sides are decided by side alone. With the first above and the second
    // below, secondAbove true asks for an exchange and secondAbove false leaves the pair.
    const bool a0 = plane.IsPointOnOrAbove(first, Math::kEpsilonD);
    const bool a1 = plane.IsPointOnOrAbove(second, Math::kEpsilonD);
    if (a0 != a1)
        return a1 != secondAbove;
    // On one side the pair ends with the smaller signed distance first.
    if (a0)
        return plane.GetDistance(first) > plane.GetDistance(second);
    // Below the plane the comparison is reversed, so the larger GetDistance value ends up first.
    // Equal distances exchange nothing on either side, and secondAbove plays no part here.
    return plane.GetDistance(second) > plane.GetDistance(first);
}

Math::Point BracketSettings::GetOrderedReferencePoint(int index, bool secondAbove) const
{
    if (!InRange(index, 4))
        return Math::Point();
    Math::Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = referencePoints[i].position;
    Math::Plane plane;
    // The third point lies straight along z from p[3], so the plane contains the front-back line
    // and the z direction. A height difference between the width points therefore does not affect
    // their side.
    plane.SetByPoints(p[2], p[3], p[3] + Math::Vector(0.0f, 0.0f, 1.0f));
    // Works on the local copies; indices 2 and 3 come back unchanged in every case.
    if (IsPairExchanged(plane, p[0], p[1], secondAbove))
        std::swap(p[0], p[1]);
    return p[index];
}

void BracketSettings::SwapFirstReferencePoints()
{
    std::swap(referencePoints[0], referencePoints[1]);
    // The flags travel with their points, so a half-set pair still marks the right one.
    std::swap(referencePointSet[0], referencePointSet[1]);
}

// Judges by position, not by flag: a single origin among the four discards the other three as
// well. The object type and element index of each point are left in place.
void BracketSettings::DropIncompleteReferencePoints()
{
    if (std::none_of(referencePoints, referencePoints + 4,
            [](const Math::GeometryObjectPoint& p) { return IsOrigin(p.position); }))
        return;
    for (int i = 0; i < 4; ++i) {
        referencePoints[i].position = Math::Point();
        referencePointSet[i] = false;
    }
}

Math::Point BracketSettings::GetLongAxisPoint(int index) const
{
    return InRange(index, 2) ? longAxisPoints[index] : Math::Point();
}

// Setter and getter differ above the range: index 2 writes point 1 here, while GetLongAxisPoint(2)
// answers the origin.
void BracketSettings::SetLongAxisPoint(int index, const Math::Point& point)
{
    if (index < 0)
        return;
    longAxisPoints[std::min(index, 1)] = point;
}

// The flag alone is not enough; an axis end still at the origin also makes the tooth count as
// unmeasured.
bool BracketSettings::IsToothMeasured() const
{
    return toothMeasured != 0 && !IsOrigin(longAxisPoints[0]) && !IsOrigin(longAxisPoints[1]);
}

Math::Point BracketSettings::GetMeasurementPoint(int index) const
{
    return InRange(index, 4) ? measurementPoints[index] : Math::Point();
}

// Joins the three parallel arrays back into one point. A bad index gives the origin with default
// identification.
Math::GeometryObjectPoint BracketSettings::GetMeasurementObjectPoint(int index) const
{
    Math::GeometryObjectPoint point;
    point.position = GetMeasurementPoint(index);
    if (InRange(index, 4)) {
        point.objectType = measurementPointTypes[index];
        point.elementIndex = measurementPointElements[index];
    }
    return point;
}

void BracketSettings::SetMeasurementPoint(const Math::GeometryObjectPoint& point, int index)
{
    if (!InRange(index, 4))
        return;
    measurementPoints[index] = point.position;
    measurementPointTypes[index] = point.objectType;
    measurementPointElements[index] = point.elementIndex;
    measurementPointSet[index] = 1;
}

// With threePoints, point 3 is ignored, set or not.
bool BracketSettings::HasAllMeasurementPoints(bool threePoints) const
{
    const int count = threePoints ? 3 : 4;
    return std::all_of(measurementPointSet, measurementPointSet + count, [](std::uint8_t set) { return set != 0; });
}

namespace {

// The long and appliance axes from l0 fifteen millimetres against the direction from 'towards' to l0.
void SetFifteenMillimetreAxis(BracketSettings& s, const Math::Point& l0, const Math::Point& towards)
{
    // Only the direction is taken from 'towards', so its distance does not matter but it must
    // differ from l0. With l0 at the origin and 'towards' at (0, 0, -8), d is (0, 0, 1) and l1
    // becomes (0, 0, -15).
    const Math::Vector d = Math::Unit(Math::Vector(l0 - towards));
    const Math::Point l1 = l0 - d * 15.0f;
    s.longAxisPoints[0] = l0;
    s.longAxisPoints[1] = l1;
    s.axisPoints[0].position = l0;
    s.axisPoints[1].position = l1;
}

} // namespace

void BracketSettings::ComputeLongAxisFromThreePoints()
{
    if (!HasAllMeasurementPoints(true)) {
        // Only the flags are cleared; the axis points of an earlier measurement remain stored, and
        // IsToothMeasured stops vouching for them.
        toothMeasured = 0;
        longAxisPointSet[0] = longAxisPointSet[1] = 0;
        return;
    }
    const Math::Point* m = measurementPoints;
    SetFifteenMillimetreAxis(*this, m[2] + Math::Vector(m[0] - m[2]) * 0.5f, m[1]);
    // SetReferencePoint also raises the flags of 2 and 3. The width points 0 and 1 must still be
    // set separately before HasAllReferencePoints holds.
    SetReferencePoint(GetMeasurementObjectPoint(0), 2);
    SetReferencePoint(GetMeasurementObjectPoint(2), 3);
    toothMeasured = 1;
    longAxisPointSet[0] = longAxisPointSet[1] = 1;
}

void BracketSettings::ComputeLongAxisFromFourPoints()
{
    if (!HasAllMeasurementPoints(false)) {
        toothMeasured = 0;
        return;
    }
    const Math::Point* m = measurementPoints;
    // The first argument is the midpoint of points 3 and 0, the second that of 2 and 1, so the
    // clicks have to run around the crown in order.
    SetFifteenMillimetreAxis(
        *this, m[3] + Math::Vector(m[0] - m[3]) * 0.5f, m[2] + Math::Vector(m[1] - m[2]) * 0.5f);
    SetReferencePoint(GetMeasurementObjectPoint(0), 2);
    SetReferencePoint(GetMeasurementObjectPoint(3), 3);
    toothMeasured = 1;
}

void BracketSettings::SetLongAxisFromPositionPoints()
{
    longAxisPoints[0] = Mid(axisGuidePoints[0].position, axisGuidePoints[1].position);
    longAxisPoints[1] = Mid(axisGuidePoints[2].position, axisGuidePoints[3].position);
}

void BracketSettings::ComputeLongAxisFromPositionPoints()
{
    // The check is on the reference points although the axis is made from the guide points. The
    // axis keeps the distance between the two midpoints instead of a fixed length.
    if (!HasAllReferencePoints()) {
        toothMeasured = 0;
        return;
    }
    SetLongAxisFromPositionPoints();
    axisPoints[0].position = longAxisPoints[0];
    axisPoints[1].position = longAxisPoints[1];
    toothMeasured = 1;
}

Math::Point BracketSettings::GetPointTripleA(int index) const { return InRange(index, 3) ? pointTripleA[index] : Math::Point(); }
Math::Point BracketSettings::GetPointTripleB(int index) const { return InRange(index, 3) ? pointTripleB[index] : Math::Point(); }
Math::Point BracketSettings::GetPointTripleC(int index) const { return InRange(index, 3) ? pointTripleC[index] : Math::Point(); }

void BracketSettings::SetPointTripleA(int index, const Math::Point& point)
{
    if (InRange(index, 3))
        pointTripleA[index] = point;
}

void BracketSettings::SetPointTripleB(int index, const Math::Point& point)
{
    if (InRange(index, 3))
        pointTripleB[index] = point;
}

void BracketSettings::SetPointTripleC(int index, const Math::Point& point)
{
    if (InRange(index, 3))
        pointTripleC[index] = point;
}

Math::Point BracketSettings::GetAxisPoint(int index) const
{
    return index < 0 ? Math::Point() : axisPoints[std::min(index, 1)].position;
}

// Replaces the position only, so the object type and element index stay; SetAxisPoints replaces
// whole points.
void BracketSettings::SetAxisPoint(int index, const Math::Point& point)
{
    if (index >= 0)
        axisPoints[std::min(index, 1)].position = point;
}

void BracketSettings::SetAxisPoints(const Math::GeometryObjectPoint& first, const Math::GeometryObjectPoint& second)
{
    axisPoints[0] = first;
    axisPoints[1] = second;
}

// The result is not normalized: its length is the distance between the axis points. axisOrder
// flips the direction without moving them.
Math::Vector BracketSettings::GetAxisVector() const
{
    const Math::Point& a = axisPoints[0].position;
    const Math::Point& b = axisPoints[1].position;
    return axisOrder ? Math::Vector(a - b) : Math::Vector(b - a);
}

void BracketSettings::ExtendAxis()
{
    const Math::Point p0 = axisPoints[0].position;
    const Math::Vector v(p0 - axisPoints[1].position);
    // Written as a negated comparison so that a NaN length returns here too, before a direction is
    // taken from it.
    if (!(v.Length() > 0.001))
        return;
    const Math::Vector u = Math::Unit(v);
    // u points from point 1 to point 0, so the axis keeps its direction and becomes 22 long. Point
    // 0 itself moves, so another call shifts the whole segment by 12 more along u.
    axisPoints[1].position = p0 - u * 10.0f;
    axisPoints[0].position = p0 + u * 12.0f;
}

Math::GeometryObjectPoint BracketSettings::GetPositionPointA(int index) const
{
    return InRange(index, 4) ? positionPoints[index] : Math::GeometryObjectPoint();
}

void BracketSettings::SetPositionPointA(int index, const Math::GeometryObjectPoint& point)
{
    if (InRange(index, 4))
        positionPoints[index] = point;
}

Math::GeometryObjectPoint BracketSettings::GetPositionPointB(int index) const
{
    return InRange(index, 4) ? afterPositioningPoints[index] : Math::GeometryObjectPoint();
}

void BracketSettings::SetPositionPointB(int index, const Math::GeometryObjectPoint& point)
{
    if (InRange(index, 4))
        afterPositioningPoints[index] = point;
}

// Angles, offsets and points stay stored. The after-positioning angulation merely drops out of
// GetTotalAngulation because the mode is off, and IsUsedAndPositioned is false until the bracket
// is positioned again.
void BracketSettings::ResetForPlacement()
{
    afterPositioningMode = 0;
    showAfterPositioningAxis1 = showAfterPositioningAxis2 = false;
    showXAxis = showYAxis = showZAxis = true;
    positioned = false;
    onWire = false;
}

void BracketSettings::ApplyLoadedDisplay(std::uint8_t afterMode, bool open)
{
    afterPositioningMode = afterMode;
    // This holds only in after-positioning mode; the other branch overwrites it. With open false,
    // a nonzero afterMode leaves X and Y visible and hides Z and both rings, while afterMode 0
    // hides everything.
    showXAxis = showYAxis = true;
    if (afterMode != 0) {
        showZAxis = open;
        showAfterPositioningAxis1 = showAfterPositioningAxis2 = open;
    } else {
        showXAxis = showYAxis = showZAxis = open;
        showAfterPositioningAxis1 = showAfterPositioningAxis2 = false;
    }
}

} // namespace Zelk::Brackets
