#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"
#include "zelk/layers/LayerContainerViewState.h"

namespace Zelk::Layers {
class LayerContainer;
}

namespace Zelk::History::Layers {

// kState keeps a copy of a volume's whole view state and exchanges it with the live one on undo and
// redo. kColumnsMirrored, kLayersReversed and kRowsMirrored keep nothing and mirror the columns,
// reverse the layers or mirror the rows again, each being its own inverse. The volume's notifications are held back while it applies.
class HistoryCommandLayerContainer : public HistoryCommand {
public:
    // state: the block copied for kState (usually the volume's own, before the change); null keeps
    // the defaults.
    HistoryCommandLayerContainer(HistorySet* set, Kind kind, Zelk::Layers::LayerContainer* volume,
        const Zelk::Layers::LayerContainerViewState* state);

    // The maker the volume records its commands through.
    static HistoryCommand* Make(HistorySet* set, Kind kind, Zelk::Layers::LayerContainer* volume,
        const Zelk::Layers::LayerContainerViewState* state);

    void Prepare() override;
    void SwapState() override;
    // Components, volume views and 3D view changed.
    void Finish() override;
    void Discard() override {}

private:
    Kind m_kind;
    Zelk::Layers::LayerContainer* m_volume;
    Zelk::Layers::LayerContainerViewState m_state;
};

} // namespace Zelk::History::Layers
