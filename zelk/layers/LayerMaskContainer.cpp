/*
 * Keeps the masks of one named, coloured object, keyed by slice address, with one blank mask
 * standing in for slices that have none. Masks held together share one size, and lookups check
 * that size against the slice. Name and colour changes first record an undo command through the
 * owning volume, then write the value and tell the observers.
 */
#include "zelk/layers/LayerMaskContainer.h"

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerMaskContainerObserver.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Zelk::Layers {

std::uint32_t MaskColor::GetRGB() const
{
    // Clamped before rounding so that a channel cannot spill into the next. Red is the lowest
    // byte: red 1, green 0.5 and blue 0 pack to 0x0080FF.
    auto byte = [](float f) { return std::uint32_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return byte(red) | byte(green) << 8 | byte(blue) << 16;
}

MaskColor MaskColor::FromRGB(std::uint32_t rgb)
{
    MaskColor color;
    color.red = float(rgb & 0xFF) / 255.0f;
    color.green = float(rgb >> 8 & 0xFF) / 255.0f;
    color.blue = float(rgb >> 16 & 0xFF) / 255.0f;
    color.alpha = 1.0f;
    return color;
}

LayerMaskContainer::LayerMaskContainer(LayerContainer* owner)
    : m_owner(owner)
{
    m_color = MaskColor::FromRGB(Utils::GetNextObjectColor(m_name));
}

LayerMaskContainer::~LayerMaskContainer() { RemoveAll(); }

// Takes ownership of the mask, or makes a cleared one of the slice's size when none is given. A
// slice that already has a mask gets it replaced.
bool LayerMaskContainer::AddLayerMask(const Layer* layer, std::unique_ptr<LayerMask> mask)
{
    if (!layer)
        return false;
    if (!mask) {
        mask.reset(new (std::nothrow) LayerMask());
        if (!mask) {
            Utils::Log("LayerMaskContainer::AddLayerMask memory error (1)");
            return false;
        }
        if (!mask->Create(layer->GetWidth(), layer->GetHeight())) {
            Utils::Log("LayerMaskContainer::AddLayerMask memory error (2)");
            return false;
        }
    }
    if (!m_layerMasks.empty()) {
        const LayerMask& first = *m_layerMasks.begin()->second;
        if (mask->GetWidth() != first.GetWidth() || mask->GetHeight() != first.GetHeight()) {
            Utils::Log("LayerMaskContainer::AddLayerMask new mask have different size");
            return false;
        }
    }
    m_layerMasks[layer] = std::move(mask);
    // A failure here is not reported, because GetMask tries again when it needs the blank mask.
    if (!m_emptyMask) {
        auto empty = std::unique_ptr<LayerMask>(new (std::nothrow) LayerMask());
        const LayerMask& first = *m_layerMasks.begin()->second;
        if (empty && empty->Create(first.GetWidth(), first.GetHeight()))
            m_emptyMask = std::move(empty);
    }
    return true;
}

// The blank mask is shared, so bits written through the returned pointer would appear on every
// slice without a mask of its own. Null means no slice, no memory or a size mismatch.
LayerMask* LayerMaskContainer::GetMask(const Layer* layer)
{
    if (!layer)
        return nullptr;
    LayerMask* mask = nullptr;
    const auto found = m_layerMasks.find(layer);
    if (found != m_layerMasks.end()) {
        mask = found->second.get();
    } else {
        if (!m_emptyMask) {
            auto empty = std::unique_ptr<LayerMask>(new (std::nothrow) LayerMask());
            if (!empty || !empty->Create(layer->GetWidth(), layer->GetHeight()))
                return nullptr;
            m_emptyMask = std::move(empty);
        }
        mask = m_emptyMask.get();
    }
    // A mask of another size never lands on a slice: the slices were replaced since it was made.
    if (mask->GetWidth() != layer->GetWidth() || mask->GetHeight() != layer->GetHeight())
        return nullptr;
    return mask;
}

void LayerMaskContainer::RemoveAll()
{
    m_layerMasks.clear();
    // The blank mask goes too, so that the next one can take a new size.
    m_emptyMask.reset();
}

void LayerMaskContainer::AddObserver(LayerMaskContainerObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void LayerMaskContainer::NotifyModifiedComponentsViews()
{
    // A call made while the counter is raised is dropped here, not queued.
    if (GetUpdateCounter() != 0)
        return;
    // Iterates over a copy, so an observer may register another during a callback without
    // invalidating the loops. All observers hear of one kind of change before the next kind
    // starts.
    const std::vector<LayerMaskContainerObserver*> observers = m_observers;
    for (LayerMaskContainerObserver* observer : observers)
        observer->MaskModified();
    for (LayerMaskContainerObserver* observer : observers)
        observer->MaskComponentsChanged();
    for (LayerMaskContainerObserver* observer : observers)
        observer->MaskViewsChanged();
}

void LayerMaskContainer::RecordNameAndColor()
{
    if (!m_owner)
        return;
    // The command needs shared ownership of this container; one not held by a shared_ptr is
    // changed without an undo step.
    const std::shared_ptr<LayerMaskContainer> self = weak_from_this().lock();
    if (!self)
        return;
    History::HistoryCommand* command = m_owner->MakeMaskCommand(nullptr, 0, self, -1);
    if (!command)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set) {
        // No set has taken the command yet, so it must be freed here.
        delete command;
        return;
    }
    set->AddCommand(command);
    History::HistoryManager::Instance().AddHistorySet(set);
}

void LayerMaskContainer::SetColor(const MaskColor& color)
{
    // Compared as packed bytes: 0.5 and 0.501 both round to 128 and count as the same colour, and
    // alpha is not compared.
    if (color.GetRGB() == m_color.GetRGB())
        return;
    RecordNameAndColor();
    m_color = color;
    NotifyModifiedComponentsViews();
}

void LayerMaskContainer::SetName(const std::wstring& name)
{
    if (name == m_name)
        return;
    RecordNameAndColor();
    m_name = name;
    NotifyModifiedComponentsViews();
}

// Exchanges the values with the caller's, so a second call with the same variables restores them.
// It neither records nor notifies.
void LayerMaskContainer::SwapNameAndColor(std::wstring& name, MaskColor& color)
{
    std::swap(m_name, name);
    std::swap(m_color, color);
}

} // namespace Zelk::Layers
