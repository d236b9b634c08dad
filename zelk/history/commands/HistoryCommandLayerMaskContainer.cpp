/*
 * Undoes and redoes changes to a layer mask: its name and colour, or its presence in the volume.
 * Prepare calls Increment before the swap, and Finish calls Decrement and notifies the views after
 * it. SwapState leaves the command holding the opposite step, so the same call serves both undo
 * and redo.
 */
#include "zelk/history/commands/HistoryCommandLayerMaskContainer.h"

#include "zelk/layers/LayerContainer.h"

#include <new>
#include <utility>

namespace Zelk::History::Layers {

HistoryCommandLayerMaskContainer::HistoryCommandLayerMaskContainer(HistorySet* set, int kind,
    Zelk::Layers::LayerContainer* volume, std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, int index)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_volume(volume)
    , m_mask(std::move(mask))
    , m_index(index)
{
    // The values are read here for the first undo, so a kind 0 command must be made before the
    // mask is renamed or recoloured.
    if (m_kind == 0 && m_mask) {
        m_name = m_mask->GetName();
        m_color = m_mask->GetColor();
    }
}

HistoryCommand* HistoryCommandLayerMaskContainer::Make(HistorySet* set, int kind,
    Zelk::Layers::LayerContainer* volume, std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, int index)
{
    // Gives null instead of throwing when there is no memory for the command object.
    return new (std::nothrow) HistoryCommandLayerMaskContainer(set, kind, volume, std::move(mask), index);
}

void HistoryCommandLayerMaskContainer::Prepare()
{
    if (m_kind == 0 && m_mask)
        m_mask->Increment();
    else if (m_volume)
        m_volume->Increment();
}

void HistoryCommandLayerMaskContainer::SwapState()
{
    if (!m_mask)
        return;
    switch (m_kind) {
    case 0:
        m_mask->SwapNameAndColor(m_name, m_color);
        break;
    case 2:
        if (m_volume && m_volume->TakeMask(m_index) == m_mask)
            m_kind = 1;
        break;
    case 1:
        if (m_volume) {
            m_volume->InsertMask(m_index, m_mask);
            m_kind = 2;
        }
        break;
    default:
        break;
    }
}

void HistoryCommandLayerMaskContainer::Finish()
{
    // SwapState turns 1 and 2 into each other but never changes 0, so this test gives the same
    // answer before and after a swap.
    if (m_kind == 0) {
        if (m_mask) {
            m_mask->Decrement();
            m_mask->NotifyModifiedComponentsViews();
        }
        return;
    }
    if (!m_volume)
        return;
    m_volume->Decrement();
    m_volume->NotifyComponentsChanged();
    m_volume->NotifyVolumeViewsChanged();
    m_volume->NotifyView3DChanged();
}

} // namespace Zelk::History::Layers
