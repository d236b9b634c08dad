#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/layers/LayerContainerViewState.h"

namespace Zelk::Layers {
class LayerContainer;
}

namespace Zelk::History::Layers {

// Kind 0 keeps a copy of a volume's whole view state and exchanges it with the live one on undo and
// redo. Kinds 1, 2 and 3 keep nothing and mirror the columns, reverse the layers or mirror the rows
// again, each being its own inverse. The volume's notifications are held back while it applies.
class HistoryCommandLayerContainer : public HistoryCommand {
public:
    // state: the block copied for kind 0 (usually the volume's own, before the change); null keeps
    // the defaults.
    HistoryCommandLayerContainer(HistorySet* set, int kind, Zelk::Layers::LayerContainer* volume,
        const Zelk::Layers::LayerContainerViewState* state);

    // The maker the volume records its commands through.
    static HistoryCommand* Make(HistorySet* set, int kind, Zelk::Layers::LayerContainer* volume,
        const Zelk::Layers::LayerContainerViewState* state);

    void Prepare() override;
    void SwapState() override;
    // Components, volume views and 3D view changed.
    void Finish() override;
    void Discard() override {}

private:
    int m_kind;
    Zelk::Layers::LayerContainer* m_volume;
    Zelk::Layers::LayerContainerViewState m_state;
};

} // namespace Zelk::History::Layers
