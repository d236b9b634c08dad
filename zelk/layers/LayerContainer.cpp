#include "zelk/layers/LayerContainer.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainerObserver.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

LayerContainer::LayerContainer() { OGLInit(); }
LayerContainer::~LayerContainer() = default;

Layer* LayerContainer::AddLayer()
{
    auto layer = std::unique_ptr<Layer>(new (std::nothrow) Layer());
    if (!layer)
        return nullptr;
    m_layers.push_back(std::move(layer));
    return m_layers.back().get();
}

void LayerContainer::Clear()
{
    m_layers.clear();
    m_fileNames.clear();
}

void LayerContainer::RecalculateMinMax()
{
    m_minValue = 0xFFFF;
    m_maxValue = 0;
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        layer->UpdateRange();
        if (layer->GetWidth() == 0 || layer->GetHeight() == 0)
            continue;
        m_minValue = std::min(m_minValue, layer->GetMinimum());
        m_maxValue = std::max(m_maxValue, layer->GetMaximum());
    }
    if (m_minValue == m_maxValue) {
        if (m_minValue > 0)
            --m_minValue;
        else
            ++m_maxValue;
    }
}

bool LayerContainer::IsNormalized() const
{
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        const Layer& first = *m_layers.front();
        if (layer->GetWidth() != first.GetWidth() || layer->GetHeight() != first.GetHeight()
            || layer->GetBits() != first.GetBits()) {
            Utils::Log("LayerContainer::IsNormalized One of the layer is not normalized!");
            return false;
        }
    }
    return true;
}

void LayerContainer::CreateHistogram(std::vector<int>& out) const
{
    out.assign(m_histogramSize, 0);
    const std::int64_t range = std::int64_t(m_maxValue) - m_minValue;
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        for (const std::uint16_t sample : layer->GetSamples()) {
            std::int64_t bin = std::int64_t(sample) - m_minValue;
            if (range != 0)
                bin = bin * (m_histogramSize - 1) / range;
            if (bin >= 0 && bin < m_histogramSize)
                ++out[std::size_t(bin)];
        }
    }
}

void LayerContainer::AddObserver(LayerContainerObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void LayerContainer::RemoveObserver(LayerContainerObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void LayerContainer::MirrorColumns()
{
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        const std::size_t width = layer->GetWidth();
        std::vector<std::uint16_t>& samples = layer->GetSamples();
        for (std::size_t row = 0; row < layer->GetHeight(); ++row)
            std::reverse(samples.begin() + std::ptrdiff_t(row * width), samples.begin() + std::ptrdiff_t((row + 1) * width));
        layer->UpdateRange();
    }
}

void LayerContainer::MirrorRows()
{
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        const std::size_t width = layer->GetWidth();
        const std::size_t height = layer->GetHeight();
        std::vector<std::uint16_t>& samples = layer->GetSamples();
        for (std::size_t row = 0; row < height / 2; ++row)
            std::swap_ranges(samples.begin() + std::ptrdiff_t(row * width), samples.begin() + std::ptrdiff_t((row + 1) * width),
                samples.begin() + std::ptrdiff_t((height - 1 - row) * width));
        layer->UpdateRange();
    }
}

void LayerContainer::ReverseLayers() { std::reverse(m_layers.begin(), m_layers.end()); }

template <class Op> void LayerContainer::Notify(Op op)
{
    if (GetUpdateCounter() != 0)
        return;
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        op(*m_observers[i]);
}

void LayerContainer::NotifyComponentsChanged() { Notify([](LayerContainerObserver& o) { o.ComponentsChanged(); }); }
void LayerContainer::NotifyVolumeViewsChanged() { Notify([](LayerContainerObserver& o) { o.VolumeViewsChanged(); }); }
void LayerContainer::NotifyImageViewsChanged() { Notify([](LayerContainerObserver& o) { o.ImageViewsChanged(); }); }
void LayerContainer::NotifyView3DChanged() { Notify([](LayerContainerObserver& o) { o.View3DChanged(); }); }
void LayerContainer::NotifyVolumeModified() { Notify([](LayerContainerObserver& o) { o.VolumeModified(); }); }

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
