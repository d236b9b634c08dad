#pragma once

#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/layers/LayerMask.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Layers {

class Layer;
class LayerContainer;
class LayerMaskContainerObserver;

// An RGBA colour of fractions 0..1.
struct MaskColor {
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    // 8-bit red in the low byte, then green and blue; alpha is left out.
    std::uint32_t GetRGB() const;
    static MaskColor FromRGB(std::uint32_t rgb);
};

// A named, coloured mask of a volume: one bit mask per slice that has marked voxels, and one shared
// empty mask for every other slice.
class LayerMaskContainer : public History::HistoryUpdateCounter, public std::enable_shared_from_this<LayerMaskContainer> {
public:
    // Named and coloured after the next colour of the object cycle.
    explicit LayerMaskContainer(LayerContainer* owner);
    ~LayerMaskContainer();
    LayerMaskContainer(const LayerMaskContainer&) = delete;
    LayerMaskContainer& operator=(const LayerMaskContainer&) = delete;

    // Gives the slice its mask (a cleared one of its size when mask is null), replacing any it had.
    // False for a null slice, a mask that cannot be made or one of another size than the others.
    bool AddLayerMask(const Layer* layer, std::unique_ptr<LayerMask> mask);
    // The slice's own mask, else the shared empty one; null when the slice's size is not the mask's.
    LayerMask* GetMask(const Layer* layer);
    std::size_t GetLayerMaskCount() const { return m_layerMasks.size(); }
    // Whether the slice has a mask of its own rather than the shared empty one.
    bool HasLayerMask(const Layer* layer) const { return m_layerMasks.count(layer) != 0; }
    void RemoveAll();

    void AddObserver(LayerMaskContainerObserver* observer);
    void ClearObservers() { m_observers.clear(); }

    // Each records one undo step with the name and colour before it, unless nothing changes.
    void SetColor(const MaskColor& color);
    void SetName(const std::wstring& name);
    const MaskColor& GetColor() const { return m_color; }
    const std::wstring& GetName() const { return m_name; }
    // For the undo command: exchange name and colour without recording anything.
    void SwapNameAndColor(std::wstring& name, MaskColor& color);
    LayerContainer* GetOwner() const { return m_owner; }

    void NotifyModifiedComponentsViews();

private:
    void RecordNameAndColor();

    std::map<const Layer*, std::unique_ptr<LayerMask>> m_layerMasks;
    std::unique_ptr<LayerMask> m_emptyMask;
    std::wstring m_name;
    MaskColor m_color;
    LayerContainer* m_owner;
    std::vector<LayerMaskContainerObserver*> m_observers;
};

} // namespace Zelk::Layers
