#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <memory>

namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours

namespace Zelk::History::Contours {

// The kinds of change HistoryCommandToothContourPoint undoes.
namespace ContourPointKinds {
enum Kind : int {
    kPointMoved = 0, // the stored point and the live one are exchanged
    kPointHeld = 1, // the command holds the point and puts it back in at its index
    kPointRemoved = kPointHeld, // the same, seen from the contour the point left
    kPointInserted = 2, // the point is in the contour and comes out; held and inserted flip on a swap
    kFinishedFlag = 3,
    kHandEditedMark = 4,
};
} // namespace ContourPointKinds

// One point of a tooth contour, or its finished flag or edited-by-hand mark, by the kinds above;
// the flags are exchanged. The scene is refreshed once per step. A contour or scene that has gone,
// or an index the list no longer has, makes a swap do nothing but a log line.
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
