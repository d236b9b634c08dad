#pragma once

#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Contours {

// Keeps a copy of a tooth contour's points and finished flag and exchanges it with the live ones.
// Holds the contour, so a step can outlive the contour's time in the scene's map.
class HistoryCommandToothContour : public History::HistoryCommand {
public:
    HistoryCommandToothContour(History::HistorySet* set, std::shared_ptr<ToothContour> contour);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    std::shared_ptr<ToothContour> m_contour;
    std::vector<Math::GeometryObjectPoint> m_points;
    bool m_finished;
};

} // namespace Zelk::Contours
