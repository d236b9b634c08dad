/*
 * Works out where the bracket sits on its tooth and keeps that pose as four position points: point
 * 1 is the corner, 0 and 2 lie to its sides and 3 gives the vertical. CalculatePosition is the
 * hub: it cuts the crown, then either rebuilds a refined pose from the fixed points or lets
 * SeatOnTooth drop the bracket and rock it twice. Refinements are tried by
 * TryAfterPositioningPose, which takes a pose back when it comes too near the tooth. The setters,
 * the drag methods and the placing methods all end in one of these. The near faces and the crown
 * cut are shared state, so the cut is made before the seat.
 */
#include "zelk/brackets/ToothBracket.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/NearFaceSearch.h"
#include "zelk/brackets/SeatingMatrices.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Brackets {

namespace {

using namespace SeatingMatrices;

// Nothing is nearer than this; a drop farther than 9999 found no tooth.
constexpr float kNoDistance = 10000.0f;
// What a critical point without a hit adds to a rocking sum.
constexpr float kMissPenalty = 10.0f;
// Rounding leaves a point that touches the tooth on the rocking axis a hair behind the surface.
constexpr float kTouching = 1e-4f;

// w turned by degrees towards y, both unit vectors.
Math::Vector Turn(const Math::Vector& w, float degrees, const Math::Vector& y)
{
    const float g = degrees * static_cast<float>(Math::kPi) / 180.0f;
    // This is a true turn only while w and y are perpendicular. With w (0,0,1), y (1,0,0) and 30
    // degrees the result is (0.5, 0, 0.866).
    return Math::Unit(w * std::cos(g) + y * std::sin(g));
}

} // namespace

float ToothBracket::GetSlotTorque() const
{
    const float torque = BracketCatalogue::GetTorqueValue(m_settings.library, m_settings.type, m_settings.tork);
    // A lingual bracket takes the catalogue torque with its sign reversed: 12 becomes -12.
    return IsLingual() ? -torque : torque;
}

// Starts from the fixed points at every call, never from the current position points, so repeated
// calls with the same settings give the same pose and turns do not add up.
void ToothBracket::RebuildAfterPositioningPose()
{
    BracketSettings& s = m_settings;
    const float ts = GetSlotTorque();
    Math::Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = s.afterPositioningPoints[i].position;
    // Both helpers read p afresh at each call. Storing their results would make later turns use
    // the axes from before the previous turn.
    const auto down = [&p]() { return Math::Unit(-GetFrameNormal(p)); };
    const auto vertical = [&p]() { return Math::Unit(Math::Vector(p[3] - p[1])); };
    // Without the torque, then with it again: the turns act about the axes of the torqued slot.
    p[3] = p[1] + Turn(vertical(), -ts, down());
    p[3] = p[1] + Turn(vertical(), ts, down());
    const Math::Vector across = down();
    const Math::Vector w = Turn(vertical(), -GetAngulation(), Math::Unit(Math::Vector(p[0] - p[1])));
    // The side arms are built anew, one unit long and exactly opposite each other, so the
    // distances between the fixed points do not carry over into the pose.
    const Math::Vector side = Math::Unit(w.Cross(across));
    p[3] = p[1] + w;
    p[2] = p[1] - side;
    p[0] = p[1] + side;
    // Point 2 is turned and point 0 set opposite to keep the slot straight. Point 3 stays put in
    // this turn; the next one moves it, towards a down that already follows the turned arms.
    const Math::Vector sagittal = Turn(Math::Unit(Math::Vector(p[2] - p[1])), -s.aroundSagittal, down());
    p[2] = p[1] + sagittal;
    p[0] = p[1] - sagittal;
    p[3] = p[1] + Turn(vertical(), -s.aroundAxial, down());
    // The triple is taken while point 3 still carries the slot's torque. The torque comes off only
    // below, so the surface and the position points differ by that angle.
    m_settings.pointTripleA[0] = p[1];
    m_settings.pointTripleA[1] = p[1] + Math::Unit(Math::Vector(p[1] - p[2])) * kSurfaceArm;
    m_settings.pointTripleA[2] = p[3] + vertical() * kSurfaceArm;
    p[3] = p[1] + Turn(vertical(), -ts, down());
    const Math::Plane surface = PlaneOf(m_settings.pointTripleA[0], m_settings.pointTripleA[1], m_settings.pointTripleA[2]);
    // The three offsets act along the axes of the triple. The up-down direction runs from its
    // third point to its first, so a positive value moves against the vertical.
    const Math::Vector shift = Math::Unit(-surface.normal) * s.offsetAfterPositioning
        + Math::Unit(Math::Vector(m_settings.pointTripleA[0] - m_settings.pointTripleA[1])) * s.offsetLeftRightAfterPositioning
        + Math::Unit(Math::Vector(m_settings.pointTripleA[0] - m_settings.pointTripleA[2])) * s.offsetUpDownAfterPositioning;
    for (int i = 0; i < 4; ++i) {
        s.positionPoints[i] = Math::GeometryObjectPoint();
        s.positionPoints[i].position = p[i] + shift;
    }
    s.positioned = true;
}

void ToothBracket::SetAfterPositioningMode(bool on, const ToothSurface* tooth)
{
    AddSettingsToHistory(nullptr);
    BracketSettings& s = m_settings;
    s.afterPositioningMode = on ? 1 : 0;
    s.showAfterPositioningAxis1 = s.showAfterPositioningAxis2 = on;
    if (on) {
        // Entering the mode freezes the present seat as the base of all refinements. The torque is
        // added because RebuildAfterPositioningPose expects fixed points that carry it.
        for (int i = 0; i < 4; ++i)
            s.afterPositioningPoints[i] = s.positionPoints[i];
        ApplySlotTorqueToFixedPoints();
    }
    if (tooth)
        CalculatePosition(*tooth);
}

// Must run once on a fresh copy of the position points. A second call would turn point 3 again, so
// a torque of 12 degrees would end up as 24.
void ToothBracket::ApplySlotTorqueToFixedPoints()
{
    Math::GeometryObjectPoint* f = m_settings.afterPositioningPoints;
    const Math::Vector down = Math::Unit(-PlaneOf(f[3].position, f[1].position, f[0].position).normal);
    f[3].position = f[1].position + Turn(Math::Unit(Math::Vector(f[3].position - f[1].position)), GetSlotTorque(), down);
}

void ToothBracket::CalculatePosition(const ToothSurface& tooth, bool dropOnly)
{
    // Both flags are cleared first, so that a seating that gives up half way leaves the bracket
    // marked as not positioned.
    m_settings.positioned = false;
    m_settings.onWire = false;
    if (IsToothMeasured())
        CalculateCrossSectionWithAxis(tooth, true);
    else
        CalculateCrossSection(tooth, true, false);
    // In this mode the fixed points decide the pose, so neither the drop nor the rocking runs and
    // dropOnly has no effect.
    if (IsAfterPositioningMode()) {
        RebuildAfterPositioningPose();
        return;
    }
    // A walk that ran out before the offset left the slot where an earlier cut had it: a seat
    // there would be one nobody asked for.
    if (HasAllReferencePoints() && !m_offsetBeyondCut)
        SeatOnTooth(tooth, dropOnly);
}

// Puts the offset at least 1 past the longest one the cut allows, so the next calculation runs out
// as well. With a maximum of 6.5, a distance of 4 asks for 7.5 and a distance of 9 stays 9. The
// distance asked for is kept apart in m_refusedDistance.
void ToothBracket::RefuseBeyondCut(float distance)
{
    // The offset asks for the distance along the cut, which runs out as well.
    m_settings.SetBracketOffset(std::max(distance, m_maxBracketOffset + 1.0f));
    m_refusedDistance = distance;
}

bool ToothBracket::PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge, History::HistorySet* set)
{
    // The old seat is recorded before anything moves, and only when the reference points are
    // complete.
    if (HasAllReferencePoints())
        AddSettingsToHistory(set, History::kStateAndSeat);
    return PlaceOnTooth(tooth, distanceToEdge);
}

// The crown is cut first because the distance to the edge can be turned into an offset only along
// the cut; CalculatePosition then cuts again with that offset. True means the placing was carried
// out, not that the bracket is seated: a refused distance returns true as well.
bool ToothBracket::PlaceOnTooth(const ToothSurface& tooth, float distanceToEdge)
{
    if (!PlaceOnTooth(distanceToEdge))
        return false;
    bool converted = false;
    if (IsToothMeasured()) {
        CalculateCrossSectionWithAxis(tooth, true);
        converted = SetOffsetFromDistanceToEdgeWithAxis(distanceToEdge);
    } else {
        CalculateCrossSection(tooth, true, false);
        converted = SetOffsetFromDistanceToEdge(distanceToEdge);
    }
    if (!converted && HasCrossSection())
        RefuseBeyondCut(distanceToEdge);
    CalculatePosition(tooth);
    CalculateMeasures();
    return true;
}

ToothBracket::RockingRange ToothBracket::GetRockingRange(int bracketNumber)
{
    // Molar crowns are broad and their tubes long: a wider sweep in coarser steps, the same count.
    return IsMolarNumber(bracketNumber) ? RockingRange { -60, 56, 4 } : RockingRange { -30, 28, 2 };
}

bool ToothBracket::DistanceToTooth(const ToothSurface& tooth, const Math::Point& p, const Math::Vector& direction,
    Math::Point& hit, float& distance, bool frontOnly) const
{
    // Set before the validity check, so a caller that reads the distance for an invalid tooth
    // finds 10000 and not an old value.
    distance = kNoDistance;
    if (!tooth.IsValid())
        return false;
    return SearchNearFaces(tooth, m_nearFaces.data(), m_nearFaces.size(), p, Math::Unit(direction), hit, distance, frontOnly);
}

Math::Vector ToothBracket::GetSeatingNormal() const
{
    // The bracket's normal is turned towards the inside of the tooth, which the reference points
    // surround, so the drop moves the bracket onto the outer surface.
    Math::Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = m_settings.positionPoints[i].position;
    Math::Point centre;
    for (const auto& r : m_settings.referencePoints)
        centre += Math::Vector(r.position) * 0.25f;
    const Math::Vector normal = GetFrameNormal(p);
    return normal.Dot(Math::Vector(centre - p[1])) < 0.0f ? -normal : normal;
}

void ToothBracket::MovePositionPoints(const Math::Matrix& m)
{
    for (auto& p : m_settings.positionPoints)
        p.position = p.position * m;
}

// Seats in three steps: drop along the normal to the first contact, rock about that contact, then
// rock about the line through the first two contacts. Each rocking keeps the angle with the
// smallest sum of gaps. The early returns leave positioned false, as CalculatePosition set it.
void ToothBracket::SeatOnTooth(const ToothSurface& tooth, bool dropOnly)
{
    BracketSettings& s = m_settings;
    std::vector<Math::Point> critical;
    if (!BracketMeshSource::GetCriticalPoints(s.library, s.type, s.tork, critical))
        return;
    const Math::Vector w = GetSeatingNormal();
    // +1 when the seating normal is the plane normal of the position points, -1 when opposite.
    Math::Point p0[4];
    for (int i = 0; i < 4; ++i)
        p0[i] = s.positionPoints[i].position;
    // Keeps the side for the rocking, where each trial pose has its own frame normal that must
    // point the same way as w.
    const float sign = GetFrameNormal(p0).Dot(w) < 0.0f ? -1.0f : 1.0f;

    // The drop: the first critical point to meet the tooth along the normal.
    Math::Matrix h = GetPositionMatrix();
    float best = kNoDistance;
    // The size of the list stands for no contact, since no valid index can equal it.
    std::size_t contactA = critical.size();
    NearFaceSearch search(tooth, m_nearFaces);
    search.SetDirection(w);
    for (std::size_t i = 0; i < critical.size(); ++i) {
        Math::Point hit;
        float d = 0.0f;
        // Only points in front of the surface count. Distances of 1.2, 0.7 and -0.3 give a drop of
        // 0.7, with the second point as the contact.
        if (search.Distance(critical[i] * h, hit, d, true) && d > 0.0f && d < best) {
            best = d;
            contactA = i;
        }
    }
    if (best > 9999.0f || contactA == critical.size())
        return;
    for (auto& p : s.positionPoints)
        p.position = p.position + w * best;
    // A plain drop marks the bracket positioned but leaves onWire, the fixed points and the
    // measures alone.
    if (dropOnly) {
        s.positioned = true;
        return;
    }

    const RockingRange range = GetRockingRange(s.type);
    const int first = range.first, last = range.last, step = range.step;
    const Math::Point cA = critical[contactA];

    // Rocks about a turn through a centre; inside the tooth (negative distance) refuses an angle.
    struct Trial {
        bool valid = false;
        float sum = 0.0f;
        std::size_t contact = 0;
    };
    // Judges one turn g without moving the bracket. The result tells whether the pose is allowed,
    // the sum of its gaps and which point came nearest, the candidate for the next contact.
    const auto tryTurn = [&](const Math::Matrix& g, const Math::Matrix& frame, const Math::Matrix& frameInverse,
                             std::size_t skipA, std::size_t skipB, bool stopOnInside) {
        Trial trial;
        Math::Matrix toTooth = frame;
        toTooth.Multiply(g);
        // moved takes a tooth point into the bracket frame, turns it there and brings it back,
        // because g is given in the frame of the critical points.
        Math::Matrix moved = toTooth;
        moved.Multiply(frameInverse);
        Math::Point p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = s.positionPoints[i].position * moved;
        // Gaps are measured along the normal of the turned pose, not along the direction of the
        // drop.
        search.SetDirection(GetFrameNormal(p) * sign);
        bool anyHit = false, inside = false;
        float nearest = 100000.0f;
        for (std::size_t i = 0; i < critical.size(); ++i) {
            // Contacts the turn passes through stay where they are and would add nothing useful.
            // The first rocking passes the list's size as skipB, which matches no index.
            if (i == skipA || i == skipB)
                continue;
            Math::Point hit;
            float d = 0.0f;
            if (!search.Distance(critical[i] * toTooth, hit, d, false)) {
                // A point beside the tooth costs as much as a gap of 10, so gaps of 0.2 and 0.3
                // with one miss sum to 10.5 and lose to a pose where all points meet the tooth.
                trial.sum += kMissPenalty;
                continue;
            }
            // A distance of -0.00005 becomes 0 and counts as touching, while -0.001 stays negative
            // and refuses the angle.
            if (d > -kTouching)
                d = std::max(d, 0.0f);
            if (d < 0.0f) {
                inside = true;
                if (stopOnInside)
                    break;
                continue;
            }
            anyHit = true;
            trial.sum += d;
            if (d < nearest) {
                nearest = d;
                trial.contact = i;
            }
        }
        // The first rocking needs at least one hit, because its nearest point becomes the second
        // contact. The second rocking needs no further contact and accepts a pose without hits.
        trial.valid = !inside && (anyHit || !stopOnInside);
        return trial;
    };

    // First rocking, about the bracket's Y axis through the first contact.
    h = GetPositionMatrix();
    Math::Matrix hi = InverseOrIdentity(h);
    bool found = false;
    float bestSum = 0.0f;
    int bestAngle = 0;
    std::size_t contactB = 0;
    for (int a = first; a <= last; a += step) {
        const Trial trial = tryTurn(RotationAbout(cA, RotationY(float(a))), h, hi, contactA, critical.size(), true);
        // The strict comparison keeps the earlier of two equal sums, which is the smaller angle
        // since the sweep runs upwards.
        if (trial.valid && (!found || trial.sum < bestSum)) {
            found = true;
            bestSum = trial.sum;
            bestAngle = a;
            contactB = trial.contact;
        }
    }
    if (!found)
        return;
    {
        Math::Matrix m = h;
        m.Multiply(RotationAbout(cA, RotationY(float(bestAngle))));
        m.Multiply(hi);
        MovePositionPoints(m);
    }

    // Second rocking, about the line through both contacts.
    const Math::Point cB = critical[contactB];
    // The points have just been moved, so the frame and its inverse must be taken again. The
    // contacts are in bracket coordinates and remain valid.
    h = GetPositionMatrix();
    hi = InverseOrIdentity(h);
    Math::Plane through;
    // The plane through both contacts and the frame's origin has a normal perpendicular to the
    // contact line, which gives SetAxes its second direction.
    through.SetByPoints(cA, cB, Math::Point());
    Math::Matrix a2;
    a2.SetAxes(Math::Vector(cA - cB), through.normal);
    Math::Matrix a2i = a2;
    // Contacts in line with the frame's origin give no axis: only the pose as it is is tried.
    const bool axis = a2i.Invert() && Math::Vector(cA - cB).Length() > 0.0 && through.normal.Length() > 0.5;
    // Changes to the axes of the contact line, turns there and changes back; the whole is done
    // about the second contact so that the line passes through it.
    const auto turnB = [&](int b) {
        Math::Matrix turn = a2i;
        turn.Multiply(RotationY(float(b)));
        turn.Multiply(a2);
        return RotationAbout(cB, turn);
    };
    found = false;
    bestSum = 0.0f;
    int bestB = 0;
    // Without an axis the loop runs once, with 0, since the first step already takes b past its
    // limit.
    for (int b = axis ? first : 0; b <= (axis ? last : 0); b += step) {
        const Trial trial = tryTurn(axis ? turnB(b) : Math::Matrix(), h, hi, contactA, contactB, false);
        if (trial.valid && (!found || trial.sum < bestSum)) {
            found = true;
            bestSum = trial.sum;
            bestB = b;
        }
    }
    if (!found)
        return;
    {
        Math::Matrix m = h;
        m.Multiply(axis ? turnB(bestB) : Math::Matrix());
        m.Multiply(hi);
        MovePositionPoints(m);
    }
    // The fixed points keep the pose with the slot's torque, the direction the wire follows.
    for (int i = 0; i < 4; ++i)
        s.afterPositioningPoints[i] = s.positionPoints[i];
    ApplySlotTorqueToFixedPoints();
    s.positioned = true;
    s.onWire = true;
    CalculateMeasures();
}

} // namespace Zelk::Brackets

namespace Zelk::Brackets {

namespace {

// A refined pose must keep every critical point this far off the tooth (mm).
constexpr float kClearance = 0.01f;

} // namespace

// Puts the refined pose into the position points and keeps it there if it clears the tooth;
// otherwise the former points return. Outside after-positioning mode it returns false and changes
// nothing. It records no history.
bool ToothBracket::TryAfterPositioningPose(const ToothSurface& tooth)
{
    if (!IsAfterPositioningMode())
        return false;
    BracketSettings& s = m_settings;
    Math::GeometryObjectPoint kept[4];
    Math::Point surface[3];
    std::copy(s.positionPoints, s.positionPoints + 4, kept);
    std::copy(m_settings.pointTripleA, m_settings.pointTripleA + 3, surface);
    const bool positioned = s.positioned;
    RebuildAfterPositioningPose();
    // A trial leaves the seat and the positioned flag as they were.
    std::copy(surface, surface + 3, m_settings.pointTripleA);
    s.positioned = positioned;

    std::vector<Math::Point> critical;
    BracketMeshSource::GetCriticalPoints(s.library, s.type, s.tork, critical);
    const Math::Matrix h = GetPositionMatrix();
    NearFaceSearch search(tooth, m_nearFaces);
    search.SetDirection(GetSeatingNormal());
    for (const Math::Point& c : critical) {
        Math::Point hit;
        float d = 0.0f;
        // A critical point that misses the tooth is no obstacle. One at 0.005 or behind the
        // surface refuses the pose, one at 0.02 does not.
        if (search.Distance(c * h, hit, d, false) && d < kClearance) {
            std::copy(kept, kept + 4, s.positionPoints);
            return false;
        }
    }
    return true;
}

bool ToothBracket::SetAngulation(const ToothSurface& tooth, float degrees)
{
    AddSettingsToHistory(nullptr, History::kStateAndSeat);
    BracketSettings& s = m_settings;
    if (IsAfterPositioningMode()) {
        // The old value is kept because a refused trial restores only the points; the setting has
        // to be put back here.
        const float old = s.angulationAfterPositioning;
        s.SetAngulation(degrees);
        if (!TryAfterPositioningPose(tooth)) {
            s.angulationAfterPositioning = old;
            return false;
        }
        return true;
    }
    s.SetAngulation(degrees);
    CalculatePosition(tooth, false);
    return true;
}

// One body for the three offsets, with the member pointer choosing the field. A refused value
// leaves no history step. The position is calculated again in both cases, so the pose matches
// whichever value stayed.
bool ToothBracket::SetAfterPositioningOffset(
    float BracketSettings::*field, const ToothSurface& tooth, float value, bool force)
{
    BracketSettings& s = m_settings;
    const BracketSettings before = s;
    const float old = s.*field;
    s.*field = value;
    const bool kept = TryAfterPositioningPose(tooth) || force;
    if (!kept) {
        s.*field = old;
    } else {
        // The step restores the value from before the change; a forced value is kept with its step too.
        const float newValue = s.*field;
        const BracketSettings now = s;
        // The step has to hold the old state, yet whether one is needed is known only after the
        // trial. So the old settings go back for the recording and the new ones return after it:
        // going from 0.2 to 0.5, the step holds 0.2 and the field ends at 0.5.
        s = before;
        AddSettingsToHistory(nullptr);
        s = now;
        s.*field = newValue;
    }
    CalculatePosition(tooth, false);
    return kept;
}

bool ToothBracket::SetOffsetAfterPositioning(const ToothSurface& tooth, float value, bool force)
{
    return SetAfterPositioningOffset(&BracketSettings::offsetAfterPositioning, tooth, value, force);
}

bool ToothBracket::SetOffsetLeftRightAfterPositioning(const ToothSurface& tooth, float value, bool force)
{
    return SetAfterPositioningOffset(&BracketSettings::offsetLeftRightAfterPositioning, tooth, value, force);
}

bool ToothBracket::SetOffsetUpDownAfterPositioning(const ToothSurface& tooth, float value, bool force)
{
    return SetAfterPositioningOffset(&BracketSettings::offsetUpDownAfterPositioning, tooth, value, force);
}

// Records no history itself. A forced turn that comes too near the tooth keeps its angle while the
// trial has put the points back, so the pose follows only at the next CalculatePosition.
bool ToothBracket::SetAfterPositioningTurn(float BracketSettings::*field, float degrees, const ToothSurface& tooth, bool force)
{
    BracketSettings& s = m_settings;
    const float old = s.*field;
    s.*field = std::clamp(BracketSettings::WrapDegrees(degrees), -180.0f, 180.0f);
    if (!TryAfterPositioningPose(tooth) && !force) {
        s.*field = old;
        return false;
    }
    return true;
}

bool ToothBracket::SetAroundAxial(float degrees, const ToothSurface& tooth, bool force)
{
    return SetAfterPositioningTurn(&BracketSettings::aroundAxial, degrees, tooth, force);
}

bool ToothBracket::SetAroundSagittal(float degrees, const ToothSurface& tooth, bool force)
{
    return SetAfterPositioningTurn(&BracketSettings::aroundSagittal, degrees, tooth, force);
}

bool ToothBracket::DragHandle(const ToothSurface& tooth, const Math::Matrix& view, const Math::Point& previous,
    const Math::Point& current, bool isStart, bool onWires)
{
    BracketSettings& s = m_settings;
    // The four refinements are saved before the drag moves them, so a pose too near the tooth can
    // be undone as a whole.
    const float refine[4] = { s.offsetLeftRightAfterPositioning, s.offsetUpDownAfterPositioning, s.aroundAxial,
        s.aroundSagittal };
    if (!DragHandle(view, previous, current, isStart, onWires, false))
        return false;
    if (IsAfterPositioningMode() && !TryAfterPositioningPose(tooth)) {
        s.offsetLeftRightAfterPositioning = refine[0];
        s.offsetUpDownAfterPositioning = refine[1];
        s.aroundAxial = refine[2];
        s.aroundSagittal = refine[3];
    }
    // While dragging only the drop is done; FinishDrag runs the full seating. True is returned
    // even when the refinements went back, because the drag itself was handled.
    CalculatePosition(tooth, true);
    return true;
}

void ToothBracket::FinishDrag(const ToothSurface& tooth)
{
    BracketSettings& s = m_settings;
    // Read before the FinishDrag call below ends the drag.
    const bool axial = m_gizmo.IsAxialRotated(), coronal = m_gizmo.IsCoronalRotated();
    if (s.use && HasAllReferencePoints() && IsAfterPositioningMode()) {
        // The angles are passed in as they already stand, with force, so they are wrapped into
        // range and kept even where the pose comes too near the tooth.
        if (coronal)
            SetAroundSagittal(s.aroundSagittal, tooth, true);
        if (axial)
            SetAroundAxial(s.aroundAxial, tooth, true);
    }
    if (FinishDrag())
        CalculatePosition(tooth, false);
}

// Reads the seated pose and the crown's edge point and fills m_measures; it moves nothing. The
// heights are taken from a plane through the edge point, perpendicular to the long axis.
void ToothBracket::CalculateMeasures()
{
    const BracketSettings& s = m_settings;
    const Math::Point& e = m_edgePoints[m_edgeEnd];
    const Math::Point& p0 = s.positionPoints[0].position;
    const Math::Point& p1 = s.positionPoints[1].position;
    const Math::Point& p2 = s.positionPoints[2].position;
    const Math::Point& p3 = s.positionPoints[3].position;
    const Math::Point& f1 = s.afterPositioningPoints[1].position;
    const Math::Point& l0 = s.longAxisPoints[0];
    const Math::Point& l1 = s.longAxisPoints[1];
    const auto distance = [](const Math::Plane& q, const Math::Point& p) { return float(std::abs(q.GetDistance(p))); };
    const auto planeAt = [](const Math::Point& p, Math::Vector normal) {
        normal.Normalize();
        Math::Plane q;
        q.SetByPointAndNormal(p, normal);
        return q;
    };

    const Math::Vector n = Math::Vector(p1 - p2).Cross(Math::Vector(p1 - p3));
    Math::Plane centre;
    centre.SetByPoints(p0, p1, p1 + n);
    Measures& m = m_measures;
    m.edgeAboveCentre = distance(centre, e);
    const Math::Plane edge = planeAt(e, Math::Vector(l0 - l1));
    m.slotHeight = distance(edge, m_slotPoint);
    m.fixedCentreHeight = distance(edge, f1);
    m.fixedCentreToEdge = f1.Distance(e);
    m.slotToEdge = m_slotPoint.Distance(e);
    m.axisCrossingHeight = 0.0f;
    m.edgeHeightZ = distance(planeAt(p1, Math::Vector(0.0f, 0.0f, 1.0f)), e);
    const Math::Vector axis(l1 - l0);
    const float across = centre.normal.Dot(axis);
    // Zero means the long axis runs parallel to the centre plane and never crosses it. Otherwise t
    // is the crossing as a share of the axis: with its ends at heights 0 and 8 and the plane at 6,
    // t is 0.75. A crossing outside the two ends leaves the height at 0.
    if (across != 0.0f) {
        const float t = -centre.normal.Dot(Math::Vector(l0 - p1)) / across;
        if (t >= 0.0f && t <= 1.0f)
            m.axisCrossingHeight = distance(edge, l0 + axis * t);
    }
}

// In after-positioning mode only the refinements are cleared and the fixed base stays; otherwise
// the bracket goes back to the middle of the crown at its catalogue distance. PlaceOnTooth gets
// the same step, so one undo covers both. Only a step made here is handed to the history manager;
// a given one stays with its owner.
void ToothBracket::ResetBracket(const ToothSurface& tooth, History::HistorySet* set)
{
    History::HistorySet* step = set ? set : new History::HistorySet();
    AddSettingsToHistory(step);
    BracketSettings& s = m_settings;
    s.accept = 0;
    if (IsAfterPositioningMode()) {
        s.aroundSagittal = s.aroundAxial = s.angulationAfterPositioning = 0.0f;
        s.offsetAfterPositioning = s.offsetLeftRightAfterPositioning = s.offsetUpDownAfterPositioning = 0.0f;
        s.showAfterPositioningAxis1 = s.showAfterPositioningAxis2 = true;
        CalculatePosition(tooth, false);
    } else {
        s.mesialDistalCenter = 0.5f;
        s.angulation = 0.0f;
        s.showXAxis = s.showYAxis = s.showZAxis = true;
        PlaceOnTooth(tooth, BracketCatalogue::GetDistanceToEdge(s.library, s.type, s.tork), step);
    }
    if (!set)
        History::HistoryManager::Instance().AddHistorySet(step);
}

// The order matters: the catalogue distance needs a library, and the placing needs the centre
// across the crown. Does nothing until the reference points are complete.
void ToothBracket::SeatMeasured(const ToothSurface& tooth, History::HistorySet* set)
{
    if (!HasAllReferencePoints())
        return;
    EnsureLibrary(set);
    // No library used yet in this run: the first one, which the IPA tab shows as its type.
    const std::vector<int> libraries = BracketCatalogue::GetLibraryNumbers();
    if (GetLibraryNr() < 0 && !libraries.empty())
        SetLibrary(libraries.front(), &tooth, set);
    // A reference, not a copy, so the checks below see the changes that the calls in between make
    // to the settings.
    const BracketSettings& s = m_settings;
    const int fdi = Math::FdiOfToothIndex(GetToothIndex());
    if (s.library < 0) {
        Utils::Log("Tooth %d is measured, but no bracket library is installed to seat its bracket", fdi);
        return;
    }
    SetUsed(true, set, false);
    // A bracket never placed has no centre across the crown yet (a placed one keeps it in
    // 0.01 .. 0.99): the middle, as a library applied to all teeth gives it.
    if (s.mesialDistalCenter <= 0.0f)
        ResetMesialDistalCenter();
    PlaceOnTooth(tooth, BracketCatalogue::GetDistanceToEdge(s.library, s.type, s.tork), set);
    // Success is read from the bracket's state, because the placing also returns true for a
    // distance it has refused.
    if (IsUsedAndPositioned())
        return;
    if (IsOffsetBeyondCut())
        Utils::Log("The bracket of tooth %d was not seated: the cut across its crown runs %.2f mm from the edge, "
                   "short of the %.2f mm its pack asks",
            fdi, double(GetReachFromEdge()), double(BracketCatalogue::GetDistanceToEdge(s.library, s.type, s.tork)));
    else
        Utils::Log("The bracket of tooth %d could not be seated on its crown", fdi);
}

} // namespace Zelk::Brackets
