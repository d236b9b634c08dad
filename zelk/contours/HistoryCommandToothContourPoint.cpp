/*
 * Exchanges one point, or one flag, between a contour and the command, so that repeating the swap
 * goes the other way. A step runs Prepare, SwapState, Finish: the first raises the scene's update
 * counter, the last lowers it and sends the notifications. Contour and scene are held by raw
 * pointers, each paired with a weak pointer that is checked before use.
 */
#include "zelk/contours/HistoryCommandToothContourPoint.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/utils/Log.h"

#include <utility>

namespace Zelk::History::Contours {

HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(
    HistorySet* set, Zelk::Contours::ToothContour* contour, Kind kind, bool flag)
    : HistoryCommand(set)
    , m_contour(contour)
    , m_flag(flag)
    , m_kind(kind)
{
    Watch();
}

HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(
    HistorySet* set, Kind kind, Zelk::Contours::ToothContour* contour, unsigned index)
    : HistoryCommand(set)
    , m_contour(contour)
    , m_index(static_cast<int>(index))
    , m_kind(kind)
{
    // With an index past the end m_point stays default-constructed.
    if (m_contour && index < m_contour->GetPoints().size())
        m_point = m_contour->GetPoints()[index];
    Watch();
}

HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(HistorySet* set, Kind kind,
    Zelk::Contours::ToothContour* contour, int index, const Math::GeometryObjectPoint& point)
    : HistoryCommand(set)
    , m_contour(contour)
    , m_point(point)
    , m_index(index)
    , m_kind(kind)
{
    Watch();
}

void HistoryCommandToothContourPoint::Watch()
{
    if (!m_contour)
        return;
    m_contourLife = m_contour->WatchLife();
    // The scene is remembered here so that Finish can reach it without going through the contour,
    // which may be gone by then.
    m_scene = m_contour->GetScene();
    if (m_scene)
        m_sceneLife = m_scene->WatchContourSceneLife();
}

void HistoryCommandToothContourPoint::Prepare()
{
    // Records whether the counter was really raised, since Finish must lower it exactly as often.
    m_holding = IsContourAlive() && IsSceneAlive();
    if (m_holding)
        m_scene->GetContourUpdateCounter()->Increment();
}

void HistoryCommandToothContourPoint::SwapState()
{
    if (!m_contour)
        return;
    if (!IsContourAlive()) {
        Utils::Log("HistoryCommandToothContourPoint: the contour is gone, nothing restored");
        return;
    }
    std::vector<Math::GeometryObjectPoint>& points = m_contour->GetPoints();
    const int count = static_cast<int>(points.size());
    // Inserting may append at the end; every other kind needs a point at the index.
    const bool indexValid = m_index >= 0 && (m_kind == kRemoved ? m_index <= count : m_index < count);
    // With 5 points, kRemoved accepts indices 0 to 5, kState and kAdded only 0 to 4. The two flag
    // kinds don't use the index, so it isn't checked for them.
    if (m_kind != kFinishedFlag && m_kind != kHandEditedMark && !indexValid) {
        Utils::Log("HistoryCommandToothContourPoint: index %d does not fit %d points, nothing restored", m_index, count);
        return;
    }
    switch (m_kind) {
    case kState:
        std::swap(points[static_cast<std::size_t>(m_index)], m_point);
        break;
    case kRemoved:
        points.insert(points.begin() + m_index, m_point);
        m_kind = kAdded;
        break;
    case kAdded:
        // Copied afresh before the erase, so a later insert brings back the point as it stood now,
        // not as it was first recorded.
        m_point = points[static_cast<std::size_t>(m_index)];
        points.erase(points.begin() + m_index);
        m_kind = kRemoved;
        break;
    case kFinishedFlag: {
        const bool finished = m_contour->IsFinished();
        m_contour->SetFinished(m_flag);
        m_flag = finished;
        break;
    }
    case kHandEditedMark: {
        const bool edited = m_contour->IsEditedByHand();
        m_contour->SetEditedByHand(m_flag);
        m_flag = edited;
        break;
    }
    default:
        break;
    }
}

void HistoryCommandToothContourPoint::Finish()
{
    if (!m_holding)
        return;
    // Cleared before the scene is checked, so a second Finish can't lower the counter again.
    m_holding = false;
    if (!IsSceneAlive())
        return;
    m_scene->GetContourUpdateCounter()->Decrement();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyRepaint();
}

} // namespace Zelk::History::Contours
