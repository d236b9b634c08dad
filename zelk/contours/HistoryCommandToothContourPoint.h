#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <memory>

namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours

namespace Zelk::History::Contours {

// One point of a tooth contour, or its finished flag. Kinds: 0 the point at the index moved (the
// stored point and the live one are exchanged), 1 the point is held by the command and goes back
// in at its index, 2 the point is in the contour and comes out (1 and 2 flip on every swap), 3 the
// finished flag is exchanged, 4 the edited-by-hand mark is exchanged. The scene is refreshed once per step. A contour or scene that has
// gone, or an index the list no longer has, makes a swap do nothing but a log line.
class HistoryCommandToothContourPoint : public HistoryCommand {
public:
    // Kinds 3 and 4: flag is the value an undo restores (the contour's current one).
    HistoryCommandToothContourPoint(HistorySet* set, Zelk::Contours::ToothContour* contour, int kind, bool flag);
    // Kinds 0 to 2: copies the contour's point at the index (nothing when there is none).
    HistoryCommandToothContourPoint(HistorySet* set, int kind, Zelk::Contours::ToothContour* contour, unsigned index);
    // Kind 0 with the position the caller knows the point had.
    HistoryCommandToothContourPoint(HistorySet* set, int kind, Zelk::Contours::ToothContour* contour, int index,
        const Math::GeometryObjectPoint& point);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }
    int GetIndex() const { return m_index; }

private:
    void Watch();
    bool IsContourAlive() const { return m_contour && !m_contourLife.expired(); }
    bool IsSceneAlive() const { return m_scene && !m_sceneLife.expired(); }

    Zelk::Contours::ToothContour* m_contour;
    Math::GeometryObjectPoint m_point;
    bool m_flag = false;
    int m_index = 0;
    int m_kind;
    std::weak_ptr<const void> m_contourLife;
    Zelk::Contours::ContourScene* m_scene = nullptr;
    std::weak_ptr<const void> m_sceneLife;
    bool m_holding = false; // the scene's counter was raised by Prepare
};

} // namespace Zelk::History::Contours
