#pragma once

#include <cstdint>

namespace Zelk::Layers {

class Layer;
class LayerContainer;

// A projection of the volume along one view direction into a single 16-bit layer: each ray of
// voxels gives one sample. Direction 0 projects along z (picture x by y), 1 along y (x by z) and
// 2 along x (y by z).
class LayerFilterMIP {
public:
    virtual ~LayerFilterMIP();

    // Points the filter at the volume and fetches the voxel sizes of the direction.
    void SetSource(const LayerContainer* volume, int direction);
    // Voxel size along the picture's horizontal and vertical axes and along the rays.
    void GetVoxelSize(float& horizontal, float& vertical, float& depth) const;
    // Fills target with one sample per ray; false, target untouched, when there is no volume or the
    // slices differ in size.
    virtual bool Apply(Layer& target) const;

protected:
    enum class Reduction { Average, Maximum };
    explicit LayerFilterMIP(Reduction reduction);

private:
    Reduction m_reduction;
    const LayerContainer* m_volume = nullptr;
    int m_direction = 0;
    float m_voxelSize[3] = { 1.0f, 1.0f, 1.0f };
};

} // namespace Zelk::Layers
