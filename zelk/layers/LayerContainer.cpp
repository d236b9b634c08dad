#include "zelk/layers/LayerContainer.h"

#include "zelk/layers/Layer.h"

#include <new>

namespace Zelk::Layers {

LayerContainer::LayerContainer() = default;
LayerContainer::~LayerContainer() = default;

Layer* LayerContainer::AddLayer()
{
    auto layer = std::unique_ptr<Layer>(new (std::nothrow) Layer());
    if (!layer)
        return nullptr;
    m_layers.push_back(std::move(layer));
    return m_layers.back().get();
}

Layer* LayerContainer::GetLayer(std::size_t index) const
{
    return index < m_layers.size() ? m_layers[index].get() : nullptr;
}

void LayerContainer::SetVoxelSize(float x, float y, float z)
{
    m_voxelSize[0] = x;
    m_voxelSize[1] = y;
    m_voxelSize[2] = z;
}

void LayerContainer::GetVoxelSize(int direction, float& x, float& y, float& z) const
{
    switch (direction) {
    case 1:
        x = m_voxelSize[0];
        y = m_voxelSize[2];
        z = m_voxelSize[1];
        break;
    case 2:
        x = m_voxelSize[1];
        y = m_voxelSize[2];
        z = m_voxelSize[0];
        break;
    default:
        x = m_voxelSize[0];
        y = m_voxelSize[1];
        z = m_voxelSize[2];
    }
}

} // namespace Zelk::Layers
