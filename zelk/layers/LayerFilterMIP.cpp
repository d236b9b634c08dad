#include "zelk/layers/LayerFilterMIP.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"

#include <algorithm>
#include <vector>

namespace Zelk::Layers {

LayerFilterMIP::LayerFilterMIP(Reduction reduction)
    : m_reduction(reduction)
{
}

LayerFilterMIP::~LayerFilterMIP() = default;

void LayerFilterMIP::SetSource(const LayerContainer* volume, int direction)
{
    m_volume = volume;
    m_direction = direction;
    if (volume)
        volume->GetVoxelSize(direction, m_voxelSize[0], m_voxelSize[1], m_voxelSize[2]);
}

void LayerFilterMIP::GetVoxelSize(float& horizontal, float& vertical, float& depth) const
{
    horizontal = m_voxelSize[0];
    vertical = m_voxelSize[1];
    depth = m_voxelSize[2];
}

bool LayerFilterMIP::Apply(Layer& target) const
{
    if (!m_volume || m_volume->GetLayerCount() == 0)
        return false;
    const Layer* first = m_volume->GetLayer(0);
    const std::uint32_t nx = first->GetWidth();
    const std::uint32_t ny = first->GetHeight();
    const auto nz = static_cast<std::uint32_t>(m_volume->GetLayerCount());
    for (std::uint32_t z = 0; z < nz; ++z) {
        const Layer* slice = m_volume->GetLayer(z);
        if (slice->GetWidth() != nx || slice->GetHeight() != ny || slice->GetSamples().size() != std::size_t(nx) * ny)
            return false;
    }
    if (nx == 0 || ny == 0)
        return false;
    // Picture size and ray length of the direction.
    const std::uint32_t width = m_direction == 2 ? ny : nx;
    const std::uint32_t height = m_direction == 0 ? ny : nz;
    const std::uint32_t rayLength = m_direction == 0 ? nz : (m_direction == 1 ? ny : nx);
    std::vector<std::uint64_t> sums(std::size_t(width) * height, 0);
    std::vector<std::uint16_t> maxima(sums.size(), 0);
    // One pass over the slices in memory order; each sample goes to its ray.
    for (std::uint32_t z = 0; z < nz; ++z) {
        const std::uint16_t* samples = m_volume->GetLayer(z)->GetSamples().data();
        for (std::uint32_t y = 0; y < ny; ++y) {
            const std::uint16_t* row = samples + std::size_t(y) * nx;
            for (std::uint32_t x = 0; x < nx; ++x) {
                std::size_t ray = 0;
                if (m_direction == 0)
                    ray = std::size_t(y) * width + x;
                else if (m_direction == 1)
                    ray = std::size_t(z) * width + x;
                else
                    ray = std::size_t(z) * width + y;
                sums[ray] += row[x];
                maxima[ray] = std::max(maxima[ray], row[x]);
            }
        }
    }
    if (!target.Allocate(width, height, 16))
        return false;
    std::vector<std::uint16_t>& out = target.GetSamples();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = m_reduction == Reduction::Maximum ? maxima[i] : static_cast<std::uint16_t>(sums[i] / rayLength);
    target.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
