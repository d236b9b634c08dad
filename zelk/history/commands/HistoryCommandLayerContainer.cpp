#include "zelk/history/commands/HistoryCommandLayerContainer.h"

#include "zelk/layers/LayerContainer.h"

#include <new>
#include <utility>

namespace Zelk::History::Layers {

HistoryCommandLayerContainer::HistoryCommandLayerContainer(HistorySet* set, int kind,
    Zelk::Layers::LayerContainer* volume, const Zelk::Layers::LayerContainerViewState* state)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_volume(volume)
{
    if (kind == 0 && state)
        m_state = *state;
}

HistoryCommand* HistoryCommandLayerContainer::Make(HistorySet* set, int kind, Zelk::Layers::LayerContainer* volume,
    const Zelk::Layers::LayerContainerViewState* state)
{
    return new (std::nothrow) HistoryCommandLayerContainer(set, kind, volume, state);
}

void HistoryCommandLayerContainer::Prepare()
{
    if (m_volume)
        m_volume->Increment();
}

void HistoryCommandLayerContainer::SwapState()
{
    if (!m_volume)
        return;
    switch (m_kind) {
    case 0:
        std::swap(m_state, m_volume->viewState);
        break;
    case 1:
        m_volume->MirrorColumns();
        break;
    case 2:
        m_volume->ReverseLayers();
        break;
    case 3:
        m_volume->MirrorRows();
        break;
    default:
        break;
    }
}

void HistoryCommandLayerContainer::Finish()
{
    if (!m_volume)
        return;
    m_volume->Decrement();
    m_volume->NotifyComponentsChanged();
    m_volume->NotifyVolumeViewsChanged();
    m_volume->NotifyView3DChanged();
}

} // namespace Zelk::History::Layers
