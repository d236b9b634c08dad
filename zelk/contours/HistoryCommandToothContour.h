#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"

#include <memory>

namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours

namespace Zelk::History::Contours {

// A tooth contour's entry in its scene's map of current contours: kRemoved while the contour is out
// of the map (held by the command), kAdded while it is in it under its tooth index; every swap
// moves it across and flips the kind. A contour that cannot go back because another holds its index
// stays held and goes with the command.
class HistoryCommandToothContour : public HistoryCommand {
public:
    HistoryCommandToothContour(HistorySet* set, Kind kind, Zelk::Contours::ContourScene* scene,
        std::shared_ptr<Zelk::Contours::ToothContour> contour, int toothIndex);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override;

    Kind GetKind() const { return m_kind; }

private:
    std::shared_ptr<Zelk::Contours::ToothContour> m_contour;
    int m_toothIndex;
    Zelk::Contours::ContourScene* m_scene;
    std::weak_ptr<const void> m_sceneLife;
    Kind m_kind;
};

} // namespace Zelk::History::Contours
