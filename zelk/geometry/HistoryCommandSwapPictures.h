#pragma once

#include "zelk/history/HistoryCommand.h"

#include <memory>

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Geometry {

class Geometry;

// Undo of a reorder: exchanges the places of two pictures of one scene's list, found again by
// identity at each swap, so a step recorded before other list edits still moves the right two.
// Nothing when either picture is gone or no longer listed. The scene must outlive the command.
class HistoryCommandSwapPictures : public History::HistoryCommand {
public:
    HistoryCommandSwapPictures(
        History::HistorySet* set, Geometry* scene, Images::InternalImage* a, Images::InternalImage* b);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    Geometry* m_scene;
    Images::InternalImage* m_a;
    Images::InternalImage* m_b;
    std::weak_ptr<const void> m_aliveA;
    std::weak_ptr<const void> m_aliveB;
};

} // namespace Zelk::Geometry
