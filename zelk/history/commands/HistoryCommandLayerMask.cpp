/*
 * Undoes an edit of one slice's mask by exchanging only the recorded bytes, each kept with its
 * index into the mask. The mask is shared, so it stays alive after leaving the volume, while the
 * volume is a plain pointer that must outlive the command. SwapState may decline when the target
 * has changed, yet Finish still lowers the counter Prepare raised.
 */
#include "zelk/history/commands/HistoryCommandLayerMask.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerMaskContainer.h"

#include <new>
#include <utility>

namespace Zelk::History::Layers {

HistoryCommandLayerMask::HistoryCommandLayerMask(HistorySet* set, Zelk::Layers::LayerContainer* volume,
    std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, std::size_t slice, Zelk::Layers::LayerContainer::MaskBytes bytes)
    : HistoryCommand(set)
    , m_volume(volume)
    , m_mask(std::move(mask))
    , m_slice(slice)
    , m_bytes(std::move(bytes))
{
}

HistoryCommand* HistoryCommandLayerMask::Make(HistorySet* set, Zelk::Layers::LayerContainer* volume,
    std::shared_ptr<Zelk::Layers::LayerMaskContainer> mask, std::size_t slice, Zelk::Layers::LayerContainer::MaskBytes bytes)
{
    return new (std::nothrow) HistoryCommandLayerMask(set, volume, std::move(mask), slice, std::move(bytes));
}

void HistoryCommandLayerMask::Prepare()
{
    if (m_volume)
        m_volume->Increment();
}

void HistoryCommandLayerMask::SwapState()
{
    if (!m_volume || !m_mask)
        return;
    // Only while the mask is still one of the volume's and the slice still exists.
    bool inVolume = false;
    // Compares addresses only: holding the mask alive does not prove that the volume still uses
    // it.
    for (std::size_t i = 0; i < m_volume->GetMaskCount() && !inVolume; ++i)
        inVolume = m_volume->GetMask(i) == m_mask.get();
    const Zelk::Layers::Layer* layer = m_volume->GetLayer(m_slice);
    if (!inVolume || !layer || !m_mask->HasLayerMask(layer))
        return;
    Zelk::Layers::LayerMask* mask = m_mask->GetMask(layer);
    // The stored indices fit one width and height; in a mask of another size the same index would
    // name a different pixel.
    if (!mask || mask->GetWidth() != layer->GetWidth() || mask->GetHeight() != layer->GetHeight())
        return;
    std::vector<std::uint8_t>& bits = mask->GetBits();
    // After the swap the entry holds the replaced byte, ready for redo: a live 1 and a stored 0
    // become 0 and 1. An index must occur once, since entries run in the same order both ways and
    // a repeated one would not swap back.
    for (auto& entry : m_bytes)
        if (entry.first < bits.size())
            std::swap(bits[entry.first], entry.second);
}

void HistoryCommandLayerMask::Finish()
{
    if (!m_volume)
        return;
    m_volume->Decrement();
    // With two such commands on one volume the counter goes 2, 1, 0, and only the last Finish
    // notifies.
    if (m_volume->GetUpdateCounter() == 0) {
        m_volume->NotifyVolumeViewsChanged();
        m_volume->NotifyView3DChanged();
        m_volume->NotifyVolumeModified();
    }
}

} // namespace Zelk::History::Layers
