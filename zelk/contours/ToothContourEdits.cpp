// Point edits of a tooth contour, each recorded for undo.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Contours {

namespace {

using History::Contours::HistoryCommandToothContourPoint;

// Adds, inserts, removes and clears contour points, recording edits as history commands that refer
// to a point by its index. Indices are checked against the list as it stands, so an addition is
// recorded after the list grows and a removal before it shrinks. Inserting next to a point and
// removing one also set the edited-by-hand flag and file positions in m_placedByHand, which
// GetHandDrawnLines and ClicksFollowEditedPoints read later. Hand marks and click views are found
// by position, not index, so they still match when other points shift in the list.
constexpr unsigned kMaxRecordedNeighbours = 10;

// The view kept for the click that left a point at `at`, or the end of the list.
template <typename Views>
auto FindViewAt(Views& views, const Math::Point& at)
{
    return std::find_if(views.begin(), views.end(), [&at](const auto& kept) { return kept.first == at; });
}

} // namespace

void ToothContour::AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    AddPointUnrecorded(point);
    // The point must already be in the list: the index is its last slot, 0 for the first point
    // ever added, and an index past the end would only be logged.
    AddPointInsertionToHistory(static_cast<int>(m_points.size()) - 1, set);
    NotifyModified();
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void ToothContour::AddPointUnrecorded(const Math::GeometryObjectPoint& point)
{
    m_points.push_back(point);
}

void ToothContour::AddPointInsertionToHistory(int index, History::HistorySet* set)
{
    if (index < 0 || index >= static_cast<int>(m_points.size())) {
        Utils::Log("ToothContour::AddPointInsertionToHistory no point %d", index);
        return;
    }
    auto* command = new HistoryCommandToothContourPoint(set, History::kAdded, this, static_cast<unsigned>(index));
    // With a set, the command joins it and the set itself goes to the manager; without one, the
    // command is handed over alone.
    if (set) {
        set->AddCommand(command);
        History::HistoryManager::Instance().AddHistorySet(set);
    } else {
        History::HistoryManager::Instance().AddCommand(command);
    }
    NotifyGeometryChanged();
}

void ToothContour::AddPointRemovalToHistory(int index)
{
    if (index < 0 || index >= static_cast<int>(m_points.size())) {
        Utils::Log("ToothContour::AddPointRemovalToHistory no point %d", index);
        return;
    }
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandToothContourPoint(nullptr, History::kRemoved, this, static_cast<unsigned>(index)));
    NotifyGeometryChanged();
}

// Records the state of the point at index and of up to neighbours points on each side, treating
// the contour as closed. Nothing happens without a set, and the set is not passed to the manager
// here, unlike in AddPointInsertionToHistory.
void ToothContour::AddPointsToHistory(int index, unsigned neighbours, History::HistorySet* set)
{
    const int count = static_cast<int>(m_points.size());
    if (!set || index < 0 || index >= count)
        return;
    // A point recorded twice in one step would be swapped back by its second record, so on a short
    // contour, where the sides meet, each point is recorded once.
    std::vector<bool> recorded(static_cast<std::size_t>(count), false);
    auto record = [&](int i) {
        if (recorded[static_cast<std::size_t>(i)])
            return;
        recorded[static_cast<std::size_t>(i)] = true;
        set->AddCommand(new HistoryCommandToothContourPoint(set, History::kState, this, static_cast<unsigned>(i)));
    };
    record(index);
    // The cap bounds the number of commands: at most 10 a side, so 21 with the point itself.
    const int sides = static_cast<int>(std::min(neighbours, kMaxRecordedNeighbours));
    for (int k = 1; k <= sides; ++k) {
        // Wraps once round the contour: with 5 points, index 1 and k = 2, before is -1 and becomes
        // 4, while after is 3. When k exceeds the point count one wrap is not enough, and the
        // fallback to 0 keeps the index in range for recorded.
        int before = index - k;
        if (before < 0)
            before += count;
        if (before < 0)
            before = 0;
        int after = index + k;
        if (after >= count)
            after -= count;
        if (after >= count)
            after = 0;
        record(before);
        record(after);
    }
    NotifyGeometryChanged();
}

bool ToothContour::RemovePoint(int index)
{
    const bool removed = index >= 0 && index < static_cast<int>(m_points.size());
    if (removed) {
        // Recorded while the point is still in its slot: after the erase, removing the last of 5
        // points would ask for index 4 in a list of 4 and be refused.
        AddPointRemovalToHistory(index);
        m_points.erase(m_points.begin() + index);
        MarkEditedByHand(nullptr);
        // The segment that now joins the two points either side is the user's.
        if (!m_points.empty()) {
            const std::size_t count = m_points.size();
            // Index now names the point that followed the removed one. Removing point 0 of 5
            // leaves 4, so the two are (0 + 4 - 1) % 4 = 3 and 0, the ends of the closing segment.
            // The modulo also covers removal of the last point, where index equals count.
            m_placedByHand.push_back(m_points[(static_cast<std::size_t>(index) + count - 1) % count].position);
            m_placedByHand.push_back(m_points[static_cast<std::size_t>(index) % count].position);
        }
    }
    // The notifications go out even when the index was out of range and nothing changed.
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    return removed;
}

// Puts a new point halfway along the longer of the two segments at index, then moves it onto the
// surface. Fewer than two points, a bad index or a failed surface move leaves the list as it was
// and returns false.
bool ToothContour::InsertPointNextTo(int index, const Math::VectorD& view)
{
    const int count = static_cast<int>(m_points.size());
    bool inserted = false;
    if (count >= 2 && index >= 0 && index < count) {
        const int previous = index == 0 ? count - 1 : index - 1;
        const int next = index == count - 1 ? 0 : index + 1;
        const Math::PointD here(m_points[static_cast<std::size_t>(index)].position);
        const Math::PointD before(m_points[static_cast<std::size_t>(previous)].position);
        const Math::PointD after(m_points[static_cast<std::size_t>(next)].position);
        // On equal lengths the strict comparison picks the segment toward the next point.
        const bool towardPrevious = here.Distance(before) > after.Distance(here);
        const Math::PointD other = towardPrevious ? before : after;
        const Math::PointD target((here.x + other.x) * 0.5, (here.y + other.y) * 0.5, (here.z + other.z) * 0.5);
        // Before the point, or after it (the front of the list when it is the last point).
        const int position = towardPrevious ? index : next;
        // Starts as a copy of the existing point, so the surface move has a full point to work
        // from.
        Math::GeometryObjectPoint point = m_points[static_cast<std::size_t>(index)];
        if (MovePointOnSurface(point, target)) {
            m_points.insert(m_points.begin() + position, point);
            // The hand mark and the view are filed under the position the point has after the
            // surface move, as that is the key later lookups use.
            m_placedByHand.push_back(point.position);
            SetViewOfClick(point.position, view);
            // Comes after the insert, so position is a valid index, and before the hand mark,
            // which is meant to join this edit's undo step.
            AddPointInsertionToHistory(position, nullptr);
            MarkEditedByHand(nullptr);
            inserted = true;
        }
    }
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    return inserted;
}

void ToothContour::MarkEditedByHand(History::HistorySet* set)
{
    // Takes the old value of the flag, so it has to be built before the flag is set below. Without
    // a set the command is offered to the last undo set, next to the point edit just recorded; if
    // the manager declines it, it is still owned here and is deleted.
    auto* command = new HistoryCommandToothContourPoint(set, this, History::kHandEditedMark, m_editedByHand);
    if (set)
        set->AddCommand(command);
    else if (!History::HistoryManager::Instance().AddCommandToLastUndoSet(command))
        delete command;
    m_editedByHand = true;
}

bool ToothContour::IsPlacedByHand(const Math::Point& at) const
{
    return std::find(m_placedByHand.begin(), m_placedByHand.end(), at) != m_placedByHand.end();
}

void ToothContour::SetViewOfClick(const Math::Point& at, const Math::VectorD& view)
{
    Math::VectorD unit = view;
    // A view of zero length has no direction, so it is dropped and a view already kept for this
    // position stays.
    if (unit.Normalize() == 0.0)
        return;
    // An entry for the same position is overwritten, so the list holds one view per position and
    // ViewOfClick cannot return an outdated one.
    const auto kept = FindViewAt(m_clickViews, at);
    if (kept != m_clickViews.end())
        kept->second = unit;
    else
        m_clickViews.emplace_back(at, unit);
}

Math::VectorD ToothContour::ViewOfClick(const Math::Point& at, const Math::VectorD& fallback) const
{
    const auto kept = FindViewAt(m_clickViews, at);
    return kept != m_clickViews.end() ? kept->second : fallback;
}

HandDrawnLines ToothContour::GetHandDrawnLines() const
{
    if (m_placedByHand.empty())
        return {};
    // Runs parallel to m_points: entry k tells whether point k sits at a position the user placed.
    std::vector<bool> byHand(m_points.size());
    for (std::size_t k = 0; k < m_points.size(); ++k)
        byHand[k] = IsPlacedByHand(m_points[k].position);
    return HandDrawnLines(m_points, byHand);
}

// Makes the edited points the new clicks. Returns false and changes nothing unless the contour was
// edited by hand and has clicks to replace.
bool ToothContour::ClicksFollowEditedPoints()
{
    if (!m_editedByHand || m_clicks.empty())
        return false;
    std::vector<Math::PointD> points;
    points.reserve(m_points.size());
    for (const Math::GeometryObjectPoint& p : m_points)
        points.emplace_back(p.position);
    // The points stay where the user placed them: the crown's clean-up keeps to them.
    std::vector<Math::Point> placed = std::move(m_placedByHand);
    // The hand marks are moved out first and put back afterwards, so whatever this call does to
    // m_placedByHand does not last.
    SetClicks(std::move(points));
    m_placedByHand = std::move(placed);
    return true;
}

// Empties the contour and marks it unfinished. With a set, the commands are added before anything
// is cleared, because they need the old flag and valid indices; without one, the clearing leaves
// no undo record.
void ToothContour::ClearContour(History::HistorySet* set)
{
    if (set) {
        if (m_owner)
            m_owner->RestoreUncutContourObjects(set);
        set->AddCommand(new HistoryCommandToothContourPoint(set, this, History::kFinishedFlag, m_finished));
        // Last first, so the undo, newest first, puts them back in ascending order.
        for (int i = static_cast<int>(m_points.size()) - 1; i >= 0; --i)
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kRemoved, this, static_cast<unsigned>(i)));
    }
    m_finished = false;
    m_points.clear();
}

} // namespace Zelk::Contours
