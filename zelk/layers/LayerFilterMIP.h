#pragma once

#include "zelk/layers/LayerFilter.h"

namespace Zelk::Layers {

class LayerContainer;

// A projection of the whole volume along one cross-section direction into a single slice: each
// ray of voxels gives one sample. Direction 0 projects along z (picture x by y), 1 along y (x by
// z) and 2 along x (y by z).
class LayerFilterMIP : public LayerUnaryFilter {
public:
    // Points the filter at the volume and fetches the voxel sizes seen from the direction.
    void Init(const LayerContainer* container, int direction);
    // Voxel size along the picture's horizontal and vertical axes and along the rays.
    void GetVoxelSize(float& horizontal, float& vertical, float& depth) const;
    // Sized as the direction's cross layers, one sample per ray. False, target untouched, when
    // there is no volume or its slices differ.
    bool Apply(Layer& target) override = 0;

protected:
    // Visits the cross layers one by one through one scratch slice; false when the target cannot
    // be sized. count receives the number of cross layers.
    template <class Visit> bool Project(Layer& target, unsigned& count, Visit visit) const;

private:
    float m_voxelHorizontal = 1.0f;
    float m_voxelVertical = 1.0f;
    float m_voxelDepth = 1.0f;
    const LayerContainer* m_container = nullptr;
    int m_direction = 0;
};

} // namespace Zelk::Layers
