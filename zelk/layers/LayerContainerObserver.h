#pragma once

namespace Zelk::Layers {

// What a volume tells its owner; held back while an undo command is being applied.
class LayerContainerObserver {
public:
    virtual void ComponentsChanged() = 0;
    virtual void VolumeViewsChanged() = 0;
    virtual void ImageViewsChanged() = 0;
    virtual void View3DChanged() = 0;
    virtual void VolumeModified() = 0;

protected:
    ~LayerContainerObserver() = default;
};

} // namespace Zelk::Layers
