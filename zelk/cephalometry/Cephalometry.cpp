/*
 * Edits a cephalometric tracing: its landmark points, help lines and contours. A public edit
 * generally records the state for undo first, then changes the data, then tells the scene, which
 * may be absent. The Unrecorded variants and the steps of a drag skip the recording, so that a
 * caller can group several changes into one undo step. Contour points are stored in the contour's
 * own axes and go through its matrix on the way in and out, while the contour's pivot is kept
 * outside that matrix.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/cephalometry/HistoryCommandCephalometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Cephalometry {

namespace {

// One counter for the whole run: help lines of every analysis are numbered on from each other.
int g_helpLineCounter = 1;

// The number is used up even if the line is later removed, so names made in one run do not repeat.
CephalometryHelpLine MakeHelpLine()
{
    CephalometryHelpLine line;
    line.name = QCoreApplication::translate("QLabel", "Line").toStdWString() + L" "
        + std::to_wstring(g_helpLineCounter++);
    return line;
}

// Takes the end as the first when that is unset, else as the second; false when both are set.
bool AddHelpLineEnd(CephalometryHelpLine& line, const Math::Point& p)
{
    const int end = !line.endSet[0] ? 0 : !line.endSet[1] ? 1 : -1;
    if (end < 0)
        return false;
    line.ends[end] = p;
    line.endSet[end] = true;
    return true;
}

// Direction of v about a contour's pivot in degrees, as the turning ring shows it. The factor is
// 3.1415 on purpose: the drawing converts back with the same one.
float RingAngle(const Math::Point& v)
{
    // With v pointing along +y the result is 360, not 0, because the z test below also covers z =
    // 0. Along -z it is about 90 and along +z about 270. The x part only affects the length.
    Math::Vector u(v.x, v.y, v.z);
    u.Normalize();
    const double k = u.y;
    // Rounding can push the cosine slightly past 1 or -1, where acos gives no number; the two
    // limits are answered directly.
    double angle = k > 1.0 ? 0.0 : k < -1.0 ? Math::kPi : std::acos(k);
    angle = angle * 180.0 / Math::kPiTo4Places;
    if (u.z >= -Math::kEpsilonD)
        angle = 360.0 - angle;
    return static_cast<float>(angle);
}

} // namespace

// Adds the command to the caller's set, so it is undone together with the rest of that set, or to
// the history directly when there is none. Call it before the edit, as the methods here do.
void Cephalometry::RecordState(History::HistorySet* set)
{
    auto* command = new HistoryCommandCephalometry(set, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void Cephalometry::RequestUpdate()
{
    if (m_scene) {
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyRepaint();
    }
}

void Cephalometry::NotifyChanged()
{
    if (m_scene)
        m_scene->NotifyCephalometryChanged(false);
}

// The values must stand in the order of the struct's fields. Whatever else is to be undone has to
// be added both here and in SetTracingState.
Cephalometry::TracingState Cephalometry::GetTracingState() const
{
    return { m_currentPointIndex, m_currentHelpLine, m_moveAlongHelpLine, m_currentContour, m_points,
        m_contours, m_helpLines };
}

void Cephalometry::SetTracingState(const TracingState& state)
{
    m_currentPointIndex = state.currentPoint;
    m_currentHelpLine = state.currentHelpLine;
    m_moveAlongHelpLine = state.moveAlongHelpLine;
    m_currentContour = state.currentContour;
    m_points = state.points;
    m_contours = state.contours;
    m_helpLines = state.helpLines;
}

void Cephalometry::NextPoint(History::HistorySet* set)
{
    RecordState(set);
    NextPointUnrecorded();
}

// Moves on to the next user point that still needs placing. From point 1, with 2 derived, 3 placed
// and 4 open, it marks 2 as placed, passes 3 and stops at 4. With none left the index becomes the
// count, which stands for a finished tracing.
void Cephalometry::NextPointUnrecorded()
{
    const int count = static_cast<int>(m_points.size());
    if (m_currentPointIndex < count - 1) {
        int index = m_currentPointIndex + 1;
        // Derived points are placed by their definition; placed user points are passed.
        for (; index < count; ++index) {
            CephalometryPoint& point = m_points[static_cast<std::size_t>(index)];
            if (point.function > 0) {
                point.placed = true;
                continue;
            }
            if (!point.placed)
                break;
        }
        m_currentPointIndex = index;
    } else {
        m_currentPointIndex = count;
    }
    if (m_scene) {
        // An index of -1 or the count names no point, so only the modification is reported then.
        if (IsPointIndex(m_currentPointIndex))
            m_scene->NotifyCephalometryChanged(true);
        m_scene->NotifyModified();
    }
}

void Cephalometry::PrevPoint(History::HistorySet* set)
{
    RecordState(set);
    PrevPointUnrecorded();
}

// Steps back to the nearest user point and opens it again. If only derived points lie before, the
// index ends at -1; at 0 or below nothing moves.
void Cephalometry::PrevPointUnrecorded()
{
    const int count = static_cast<int>(m_points.size());
    if (m_currentPointIndex > 0) {
        // Derived points before are passed and stay placed; the first user point met is placed again.
        int index = std::min(m_currentPointIndex, count) - 1;
        for (; index >= 0; --index) {
            CephalometryPoint& point = m_points[static_cast<std::size_t>(index)];
            if (point.function > 0) {
                point.placed = true;
                continue;
            }
            point.placed = false;
            break;
        }
        m_currentPointIndex = index;
    }
    if (m_scene) {
        if (IsPointIndex(m_currentPointIndex))
            m_scene->NotifyCephalometryChanged(true);
        m_scene->NotifyModified();
    }
}

void Cephalometry::SetCurrentPoint(int index, History::HistorySet* set)
{
    RecordState(set);
    SetCurrentPointUnrecorded(index);
}

// Values outside the list are brought to -1 or the count. A valid point loses its placed mark so
// that it can be set again, but keeps its old position until then.
void Cephalometry::SetCurrentPointUnrecorded(int index)
{
    const int count = static_cast<int>(m_points.size());
    if (index < 0) {
        m_currentPointIndex = -1;
    } else if (index >= count) {
        m_currentPointIndex = count;
    } else {
        m_currentPointIndex = index;
        m_points[static_cast<std::size_t>(index)].placed = false;
    }
    if (m_scene) {
        if (IsPointIndex(m_currentPointIndex))
            m_scene->NotifyCephalometryChanged(true);
        m_scene->NotifyModified();
    }
}

void Cephalometry::SetPointPosition(int index, const Math::Point& position, History::HistorySet* set)
{
    // A bad index changes no point, so it adds no undo step; the scene is notified all the same.
    if (IsPointIndex(index))
        RecordState(set);
    SetPointPositionUnrecorded(index, position);
}

void Cephalometry::SetPointPositionUnrecorded(int index, const Math::Point& position)
{
    if (IsPointIndex(index)) {
        CephalometryPoint& point = m_points[static_cast<std::size_t>(index)];
        point.position = position;
        point.placed = true;
    }
    if (m_scene) {
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyRepaint();
        m_scene->NotifyModified();
    }
}

// Clears all positions and shows every point and line again. The call at the end makes the first
// point current and notifies the scene.
void Cephalometry::ResetPoints(History::HistorySet* set)
{
    RecordState(set);
    for (CephalometryPoint& point : m_points) {
        point.placed = false;
        point.position = Math::Point();
        point.shown = true;
    }
    for (CephalometryLine& line : m_lines)
        line.shown = true;
    m_highlight.task = -1;
    SetCurrentPoint(0, set);
}

// Only placed, visible user points count. The distance must be strictly below the limit, the lower
// index wins a tie, and -1 means that none was near enough.
int Cephalometry::FindNearestPoint(const Math::Point& p, float limit) const
{
    int best = -1;
    float bestDistance = limit;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const CephalometryPoint& point = m_points[i];
        if (point.function > 0 || !point.placed || !point.shown)
            continue;
        const float d = Math::Distance(point.position, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Fills the last help line first and starts a new one when both its ends are set: the first pick
// sets end 0, the second end 1, and the third opens another line, which becomes current.
void Cephalometry::AddHelpLinePoint(const Math::GeometryObjectPoint& picked)
{
    auto set = std::make_unique<History::HistorySet>();
    RecordState(set.get());
    const auto appendLine = [this]() {
        m_helpLines.push_back(MakeHelpLine());
        m_currentHelpLine = static_cast<int>(m_helpLines.size()) - 1;
    };
    if (m_helpLines.empty())
        appendLine();
    if (!AddHelpLineEnd(m_helpLines.back(), picked.position)) {
        appendLine();
        AddHelpLineEnd(m_helpLines.back(), picked.position);
    }
    // The unique pointer gives the set up only here, when the history takes it over.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    RequestUpdate();
}

// Returns true only if the nearest end is closer than the limit. The index and end are filled in
// even when the result is false, so callers must go by the return value.
bool Cephalometry::FindNearestHelpLine(const Math::Point& p, float limit, int& index, int& end) const
{
    index = -1;
    end = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < m_helpLines.size(); ++i) {
        const CephalometryHelpLine& line = m_helpLines[i];
        // Stands for a line with no end set, which then loses to any line that has one nearby.
        float distance = 9999999.0f;
        int nearEnd = 0;
        if (line.endSet[0])
            distance = Math::Distance(line.ends[0], p);
        if (line.endSet[1]) {
            const float second = Math::Distance(line.ends[1], p);
            if (!line.endSet[0] || second < distance) {
                distance = second;
                nearEnd = 1;
            }
        }
        if (index < 0 || distance < best) {
            index = static_cast<int>(i);
            end = nearEnd;
            best = distance;
        }
    }
    return index >= 0 && limit > best;
}

bool Cephalometry::MoveHelpLineEnd(const Math::Point& p, int index, int end)
{
    // Tested before recording, so a refused move leaves no empty undo step.
    if (index < 0 || index >= static_cast<int>(m_helpLines.size()) || (end != 0 && end != 1))
        return false;
    RecordState(nullptr);
    MoveHelpLineEndUnrecorded(p, index, end);
    RequestUpdate();
    return true;
}

bool Cephalometry::MoveHelpLineEndUnrecorded(const Math::Point& p, int index, int end)
{
    if (index < 0 || index >= static_cast<int>(m_helpLines.size()) || (end != 0 && end != 1))
        return false;
    CephalometryHelpLine& line = m_helpLines[static_cast<std::size_t>(index)];
    line.ends[end] = p;
    // Moving an end that was not set yet also sets it.
    line.endSet[end] = true;
    return true;
}

void Cephalometry::SelectHelpLine(int index)
{
    // Selecting the current line again adds no undo step. The index is stored unchecked, which is
    // why its users test it with IsHelpLineIndex.
    if (index == m_currentHelpLine)
        return;
    RecordStep();
    m_currentHelpLine = index;
    RequestUpdate();
}

void Cephalometry::SetMoveAlongHelpLine(bool on)
{
    RecordStep();
    m_moveAlongHelpLine = on;
    RequestUpdate();
}

void Cephalometry::RemoveCurrentHelpLine()
{
    if (!IsHelpLineIndex(m_currentHelpLine))
        return;
    RecordStep();
    m_helpLines.erase(m_helpLines.begin() + m_currentHelpLine);
    // The indices behind the removed line have shifted, so the selection goes back to the first
    // line.
    m_currentHelpLine = 0;
    RequestUpdate();
}

void Cephalometry::RenameCurrentHelpLine(const std::wstring& name)
{
    if (!IsHelpLineIndex(m_currentHelpLine))
        return;
    RecordStep();
    m_helpLines[static_cast<std::size_t>(m_currentHelpLine)].name = name;
    RequestUpdate();
}

void Cephalometry::AddContourPoint(const Math::GeometryObjectPoint& picked, bool newContour)
{
    auto set = std::make_unique<History::HistorySet>();
    RecordState(set.get());
    if (newContour || !HasCurrentContour()) {
        m_contours.push_back(CephalometryContour());
        m_currentContour = static_cast<int>(m_contours.size()) - 1;
    }
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    Math::GeometryObjectPoint local = picked;
    // Points are stored before the contour's matrix is applied; the inverse makes the point appear
    // exactly where it was picked, even on a contour already moved or turned.
    local.position = picked.position * Inverse(contour.matrix);
    contour.points.push_back(local);
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

// A bad index gives a default point, which cannot be told apart from a real point at that place.
Math::Point Cephalometry::GetContourPointPosition(int contour, int pointIndex) const
{
    if (!IsContourIndex(contour))
        return Math::Point();
    const CephalometryContour& c = m_contours[static_cast<std::size_t>(contour)];
    if (pointIndex < 0 || pointIndex >= static_cast<int>(c.points.size()))
        return Math::Point();
    return c.points[static_cast<std::size_t>(pointIndex)].position * c.matrix;
}

// Compares the points where they are seen, with the matrix applied. As with the help lines, the
// indices can be filled in although the result is false.
bool Cephalometry::FindNearestContour(const Math::Point& p, float limit, int& index, int& pointIndex) const
{
    index = -1;
    pointIndex = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < m_contours.size(); ++i) {
        const CephalometryContour& contour = m_contours[i];
        float distance = 9999999.0f;
        int nearest = 0;
        for (std::size_t k = 0; k < contour.points.size(); ++k) {
            const float d = Math::Distance(contour.points[k].position * contour.matrix, p);
            if (d < distance) {
                distance = d;
                nearest = static_cast<int>(k);
            }
        }
        // The first contour is always taken, even one without points; its point index 0 then names
        // nothing, so a caller has to check for that.
        if (index < 0 || distance < best) {
            index = static_cast<int>(i);
            pointIndex = nearest;
            best = distance;
        }
    }
    return index >= 0 && limit > best;
}

bool Cephalometry::MoveContourPoint(const Math::Point& p, int contour, int pointIndex)
{
    if (!IsContourIndex(contour))
        return false;
    const CephalometryContour& c = m_contours[static_cast<std::size_t>(contour)];
    if (pointIndex < 0 || pointIndex >= static_cast<int>(c.points.size()))
        return false;
    RecordState(nullptr);
    MoveContourPointUnrecorded(p, contour, pointIndex);
    RequestUpdate();
    return true;
}

bool Cephalometry::MoveContourPointUnrecorded(const Math::Point& p, int contour, int pointIndex)
{
    if (!IsContourIndex(contour))
        return false;
    CephalometryContour& c = m_contours[static_cast<std::size_t>(contour)];
    if (pointIndex < 0 || pointIndex >= static_cast<int>(c.points.size()))
        return false;
    c.points[static_cast<std::size_t>(pointIndex)].position = p * Inverse(c.matrix);
    return true;
}

// Adds one point of a drawn stroke. Only the call with first set records, so undo takes back the
// whole stroke instead of single points.
void Cephalometry::ExtendCurrentContour(const Math::Point& p, bool first)
{
    if (!HasCurrentContour())
        return;
    if (first)
        RecordState(nullptr);
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    Math::GeometryObjectPoint local;
    local.position = p * Inverse(contour.matrix);
    contour.points.push_back(local);
    RequestUpdate();
}

void Cephalometry::EndContourStroke()
{
    RequestUpdate();
}

// Records and refreshes the components, where the unrecorded variant below only repaints, which
// suits repeated small moves.
void Cephalometry::MoveCurrentContour(const Math::Vector& delta)
{
    if (!HasCurrentContour())
        return;
    RecordStep();
    ShiftCurrentContour(delta);
    if (m_scene) {
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyRepaint();
    }
}

void Cephalometry::MoveCurrentContourUnrecorded(const Math::Vector& delta)
{
    if (!HasCurrentContour())
        return;
    ShiftCurrentContour(delta);
    if (m_scene)
        m_scene->NotifyRepaint();
}

// Moves the contour and its pivot together. The caller must have checked that there is a current
// contour.
void Cephalometry::ShiftCurrentContour(const Math::Vector& delta)
{
    Math::Point move(delta.x, delta.y, delta.z);
    if (m_moveAlongHelpLine && IsHelpLineIndex(m_currentHelpLine)) {
        const CephalometryHelpLine& line = m_helpLines[static_cast<std::size_t>(m_currentHelpLine)];
        if (line.endSet[0] && line.endSet[1]) {
            // Only the share of the move along the help line; a line of no length leaves it whole.
            const Math::Point d = line.ends[1] - line.ends[0];
            // Square to the help line in the y-z plane. For a line along y of length 4, n is (0,
            // 0, 4); a move of (0, 3, 2) gives 8 / 16 = 0.5 and becomes (0, 3, 0). The x part is
            // left alone.
            const Math::Point n(0.0f, -d.z, d.y);
            const double nn = double(n.y) * n.y + double(n.z) * n.z;
            if (nn > 0.0)
                move = move - n * static_cast<float>((double(move.y) * n.y + double(move.z) * n.z) / nn);
        }
    }
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    // The move in the contour's own axes: only the turn of its matrix matters.
    Math::Matrix turn = contour.matrix;
    // Clears the shift, so that the inverse turns the move without displacing it.
    turn[12] = turn[13] = turn[14] = 0.0;
    turn.Invert();
    const Math::Point local = (contour.point + move) * turn - contour.point * turn;
    contour.matrix.Translate(local.x, local.y, local.z);
    // The pivot is kept outside the matrix and has to follow by hand, or the next turn would go
    // about the old place.
    contour.point = contour.point + move;
}

void Cephalometry::MoveCurrentContourPivot(const Math::Vector& delta)
{
    if (!HasCurrentContour())
        return;
    RecordStep();
    ShiftCurrentContourPivot(delta);
    if (m_scene) {
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyRepaint();
    }
}

void Cephalometry::MoveCurrentContourPivotUnrecorded(const Math::Vector& delta)
{
    if (!HasCurrentContour())
        return;
    ShiftCurrentContourPivot(delta);
    if (m_scene)
        m_scene->NotifyRepaint();
}

// Only the centre of later turns moves; the contour's points and matrix stay as they are.
void Cephalometry::ShiftCurrentContourPivot(const Math::Vector& delta)
{
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    contour.point = contour.point + Math::Point(delta.x, delta.y, delta.z);
}

// Must come before RotateCurrentContour, which measures its first turn from the drag point set
// here. The undo step for the whole turn is also recorded here.
void Cephalometry::StartContourRotation(const Math::Point& picked)
{
    if (!HasCurrentContour())
        return;
    RecordStep();
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    if (m_scene)
        m_scene->NotifyComponentsChanged();
    contour.rotationDragPoint = picked;
    contour.rotationStartAngle = contour.rotationAngle = RingAngle(picked - contour.point);
    if (m_scene)
        m_scene->NotifyRepaint();
}

// Turns by the angle between the previous drag point and this one, so many small calls add up to
// the full turn.
void Cephalometry::RotateCurrentContour(const Math::Point& picked)
{
    if (!HasCurrentContour())
        return;
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    const float from = RingAngle(contour.rotationDragPoint - contour.point);
    const float to = RingAngle(picked - contour.point);
    contour.rotationDragPoint = picked;
    contour.rotationAngle = to;
    Math::Matrix turn;
    turn.Translate(contour.point.x, contour.point.y, contour.point.z);
    // Passing the 360 mark does no harm: from 350 to 10 the difference is -340, which is the same
    // turn as 20.
    turn.RotateX(-(to - from));
    turn.Translate(-contour.point.x, -contour.point.y, -contour.point.z);
    // The turn is enclosed by a shift to the pivot and back, so the pivot itself stays in place.
    turn.Multiply(contour.matrix);
    contour.matrix = turn;
    if (m_scene)
        m_scene->NotifyRepaint();
}

// Resets only the angles shown on the ring; the turn itself stays in the matrix.
void Cephalometry::EndContourRotation()
{
    if (!HasCurrentContour())
        return;
    CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    contour.rotationStartAngle = 0.0f;
    contour.rotationAngle = 0.0f;
}

bool Cephalometry::IsOnContourRing(const Math::Point& p) const
{
    if (!HasCurrentContour())
        return false;
    const CephalometryContour& contour = m_contours[static_cast<std::size_t>(m_currentContour)];
    // The hit band reaches less than 1 to either side of the circle, so a radius of 20 accepts
    // distances between 19 and 21.
    return std::abs(Math::Distance(p, contour.point) - contour.ringRadius) < 1.0f;
}

void Cephalometry::RemoveContourOrPointNear(const Math::Point& p, float limit, bool wholeContour)
{
    int contour = -1;
    int point = -1;
    // Removing single points can leave a contour empty, so a found contour does not guarantee that
    // its point index is valid.
    if (!FindNearestContour(p, limit, contour, point) || m_contours[std::size_t(contour)].points.empty())
        return;
    RecordState(nullptr);
    if (wholeContour) {
        m_contours.erase(m_contours.begin() + contour);
    } else {
        auto& points = m_contours[static_cast<std::size_t>(contour)].points;
        points.erase(points.begin() + point);
    }
    RequestUpdate();
}

} // namespace Zelk::Cephalometry
