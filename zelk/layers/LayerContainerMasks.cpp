// The volume's masks: new empty masks, masks of the image window, the current mask, and the
// moves in and out of the volume that undo makes.
#include "zelk/layers/LayerContainer.h"

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerFilterRange.h"
#include "zelk/layers/LayerMask.h"
#include "zelk/layers/LayerMaskContainer.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

LayerContainer::MaskCommandFactory LayerContainer::s_maskCommandFactory = nullptr;

// The result goes straight into HistorySet::AddCommand. RemoveCurrentMask passes kind 1 and
// AddNewMask kind 2, and the index is the mask's place in m_masks. The command receives a shared
// pointer, so the mask lives on in the history while it is out of the volume.
History::HistoryCommand* LayerContainer::MakeMaskCommand(
    History::HistorySet* set, int kind, std::shared_ptr<LayerMaskContainer> mask, int index)
{
    // With no factory registered the edit itself still goes ahead; it just cannot be undone.
    if (!s_maskCommandFactory) {
        Utils::Log("LayerContainer: no undo commands for masks, change not recorded");
        return nullptr;
    }
    return s_maskCommandFactory(set, kind, this, std::move(mask), index);
}

LayerMaskContainer* LayerContainer::GetCurrentMask() const
{
    // viewState.currentMask is kept apart from m_masks and TakeMask shrinks the list without
    // adjusting it, so the index is checked at both ends: -1 or an index past the end means no
    // current mask.
    const int index = viewState.currentMask;
    return index >= 0 && std::size_t(index) < m_masks.size() ? m_masks[std::size_t(index)].get() : nullptr;
}

void LayerContainer::StopMaskEditing()
{
    m_maskEditMode = 0;
    NotifyComponentsChanged();
}

// Only the list and the observers change here. The caller records history, corrects
// viewState.currentMask and sends the notifications, as RemoveCurrentMask does.
std::shared_ptr<LayerMaskContainer> LayerContainer::TakeMask(int index)
{
    if (index < 0 || std::size_t(index) >= m_masks.size())
        return nullptr;
    // This copy keeps the mask alive through the erase, which drops the list's own pointer.
    std::shared_ptr<LayerMaskContainer> mask = m_masks[std::size_t(index)];
    m_masks.erase(m_masks.begin() + index);
    mask->ClearObservers();
    return mask;
}

void LayerContainer::InsertMask(int index, std::shared_ptr<LayerMaskContainer> mask)
{
    if (!mask)
        return;
    // An index equal to the size appends. With three masks, 7 becomes 3 and -1 becomes 0.
    index = std::clamp(index, 0, int(m_masks.size()));
    mask->AddObserver(this);
    m_masks.insert(m_masks.begin() + index, std::move(mask));
}

// The mask must not be null. The state command is made before currentMask changes, so it is built
// from the former selection, and the index is the list's size before the push, which is where the
// new mask will land.
bool LayerContainer::AddNewMask(std::shared_ptr<LayerMaskContainer> mask)
{
    const int index = int(m_masks.size());
    // If the set cannot be allocated, the mask is still added, only without an undo step.
    auto* set = new (std::nothrow) History::HistorySet();
    if (set) {
        if (s_commandFactory)
            set->AddCommand(s_commandFactory(set, History::kState, this, &viewState));
        set->AddCommand(MakeMaskCommand(set, 2, mask, index));
        History::HistoryManager::Instance().AddHistorySet(set);
    }
    // This has to come before the push, which moves the pointer away and leaves the parameter
    // empty.
    mask->AddObserver(this);
    m_masks.push_back(std::move(mask));
    viewState.currentMask = index;
    MaskModified();
    MaskComponentsChanged();
    MaskViewsChanged();
    return true;
}

bool LayerContainer::CreateNewemptyMask()
{
    std::shared_ptr<LayerMaskContainer> mask;
    try {
        mask = std::make_shared<LayerMaskContainer>(this);
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::CreateNewemptyMask memory error (1)");
        return false;
    }
    return AddNewMask(std::move(mask));
}

// Nothing in the volume changes until AddNewMask at the end, so running out of memory halfway
// discards the partly built mask and leaves the current one selected.
bool LayerContainer::CreateNewMaskFromFilter()
{
    std::shared_ptr<LayerMaskContainer> mask;
    try {
        mask = std::make_shared<LayerMaskContainer>(this);
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (1)");
        return false;
    }
    LayerFilterRange filter;
    filter.AddRange(viewState.imageRange[0], viewState.imageRange[1]);
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        auto bits = std::unique_ptr<LayerMask>(new (std::nothrow) LayerMask());
        if (!bits) {
            Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (2)");
            return false;
        }
        if (!bits->Create(layer->GetWidth(), layer->GetHeight())) {
            Utils::Log("LayerContainer::CreateNewMaskFromFilter memory error (3)");
            return false;
        }
        // A slice with no voxel in the window gets no mask of its own; PaintMask adds one when a
        // stroke first reaches it.
        if (filter.ApplyToMask(*layer, *bits) && !bits->IsEmpty())
            mask->AddLayerMask(layer.get(), std::move(bits));
    }
    return AddNewMask(std::move(mask));
}

} // namespace Zelk::Layers
