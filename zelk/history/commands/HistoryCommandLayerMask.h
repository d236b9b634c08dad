#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/layers/LayerContainer.h"

#include <memory>

namespace Zelk::History::Layers {

// One slice's part of a brush stroke: the mask bytes as they were before it, exchanged with the
// mask's own on undo and redo. Mask and slice are found again through the volume, so a mask taken
// out of the volume or a slice gone since leaves the command without effect.
class HistoryCommandLayerMask : public HistoryCommand {
public:
    HistoryCommandLayerMask(HistorySet* set, Zelk::Layers::LayerContainer* volume,
        std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, std::size_t slice,
        Zelk::Layers::LayerContainer::MaskBytes bytes);

    // The maker the volume records its strokes through.
    static HistoryCommand* Make(HistorySet* set, Zelk::Layers::LayerContainer* volume,
        std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, std::size_t slice,
        Zelk::Layers::LayerContainer::MaskBytes bytes);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    Zelk::Layers::LayerContainer* m_volume;
    std::shared_ptr<Zelk::Layers::LayerMaskContainer> m_mask;
    std::size_t m_slice;
    Zelk::Layers::LayerContainer::MaskBytes m_bytes;
};

} // namespace Zelk::History::Layers
