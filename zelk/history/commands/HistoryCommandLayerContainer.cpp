/*
 * Undoes a change to a volume either by exchanging its view state with a stored copy or by
 * applying the same mirroring again. Prepare raises the volume's update counter and Finish lowers
 * it, so the two must run in pairs, as HistorySet::Execute does. The volume is held by plain
 * pointer and must outlive the command; a null one makes every step do nothing.
 */
#include "zelk/history/commands/HistoryCommandLayerContainer.h"

#include "zelk/layers/LayerContainer.h"

#include <new>
#include <utility>

namespace Zelk::History::Layers {

HistoryCommandLayerContainer::HistoryCommandLayerContainer(HistorySet* set, Kind kind,
    Zelk::Layers::LayerContainer* volume, const Zelk::Layers::LayerContainerViewState* state)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_volume(volume)
{
    if (kind == kState && state)
        m_state = *state;
}

HistoryCommand* HistoryCommandLayerContainer::Make(HistorySet* set, Kind kind, Zelk::Layers::LayerContainer* volume,
    const Zelk::Layers::LayerContainerViewState* state)
{
    // Returns null when the object cannot be allocated; HistoryManager::AddCommand and
    // HistorySet::AddCommand both ignore a null command.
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
    case kState:
        std::swap(m_state, m_volume->viewState);
        break;
    case kColumnsMirrored:
        m_volume->MirrorColumns();
        break;
    case kLayersReversed:
        m_volume->ReverseLayers();
        break;
    case kRowsMirrored:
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
    // Lowered before notifying, so this command's own increment no longer holds the refreshes
    // back.
    m_volume->Decrement();
    m_volume->NotifyComponentsChanged();
    m_volume->NotifyVolumeViewsChanged();
    m_volume->NotifyView3DChanged();
}

} // namespace Zelk::History::Layers
