#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <memory>

namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours

namespace Zelk::History::Contours {

// One point of a tooth contour (kState: the stored point and the live one are exchanged; kRemoved:
// the command holds the point and puts it back in at its index; kAdded: the point is in the contour
// and comes out), or its finished flag (kFinishedFlag) or edited-by-hand mark (kHandEditedMark),
// which are exchanged. The scene is refreshed once per step. A contour or scene that has gone,
// or an index the list no longer has, makes a swap do nothing but a log line.
class HistoryCommandToothContourPoint : public HistoryCommand {
public:
    // A flag: flag is the value an undo restores (the contour's current one).
    HistoryCommandToothContourPoint(HistorySet* set, Zelk::Contours::ToothContour* contour, Kind kind, bool flag);
    // A point: copies the contour's point at the index (nothing when there is none).
    HistoryCommandToothContourPoint(HistorySet* set, Kind kind, Zelk::Contours::ToothContour* contour, unsigned index);
    // A point with the position the caller knows it had.
    HistoryCommandToothContourPoint(HistorySet* set, Kind kind, Zelk::Contours::ToothContour* contour, int index,
        const Math::GeometryObjectPoint& point);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    Kind GetKind() const { return m_kind; }
    int GetIndex() const { return m_index; }

private:
    void Watch();
    bool IsContourAlive() const { return m_contour && !m_contourLife.expired(); }
    bool IsSceneAlive() const { return m_scene && !m_sceneLife.expired(); }

    Zelk::Contours::ToothContour* m_contour;
    Math::GeometryObjectPoint m_point;
    bool m_flag = false;
    int m_index = 0;
    Kind m_kind;
    std::weak_ptr<const void> m_contourLife;
    Zelk::Contours::ContourScene* m_scene = nullptr;
    std::weak_ptr<const void> m_sceneLife;
    bool m_holding = false; // the scene's counter was raised by Prepare
};

} // namespace Zelk::History::Contours
