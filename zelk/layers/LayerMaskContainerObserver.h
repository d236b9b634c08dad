#pragma once

namespace Zelk::Layers {

// What a mask tells its volume; held back while an undo command is being applied to the mask.
class LayerMaskContainerObserver {
public:
    virtual void MaskComponentsChanged() = 0;
    virtual void MaskViewsChanged() = 0;
    virtual void Mask3DChanged() = 0;
    virtual void MaskModified() = 0;

protected:
    ~LayerMaskContainerObserver() = default;
};

} // namespace Zelk::Layers
