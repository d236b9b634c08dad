#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/layers/LayerMaskContainer.h"

#include <memory>
#include <string>

namespace Zelk::Layers {
class LayerContainer;
}

namespace Zelk::History::Layers {

// Kind 0 keeps a mask's name and colour and exchanges them with the mask's. Kind 2 (the mask is in
// the volume) takes it out and becomes kind 1; kind 1 (the mask is out) puts it back at its index
// and becomes kind 2. The mask is shared, so one that is out lives as long as its command.
class HistoryCommandLayerMaskContainer : public HistoryCommand {
public:
    HistoryCommandLayerMaskContainer(HistorySet* set, int kind, Zelk::Layers::LayerContainer* volume,
        std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, int index);

    // The maker the volume records its mask commands through.
    static HistoryCommand* Make(HistorySet* set, int kind, Zelk::Layers::LayerContainer* volume,
        std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, int index);

    int GetKind() const { return m_kind; }
    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    int m_kind;
    Zelk::Layers::LayerContainer* m_volume;
    std::shared_ptr<Zelk::Layers::LayerMaskContainer> m_mask;
    int m_index;
    std::wstring m_name;
    Zelk::Layers::MaskColor m_color;
};

} // namespace Zelk::History::Layers
