/*
 * Collapses a volume into one slice by walking its cross layers along a direction. Init must come
 * first, since Project refuses to run without a container. Project sizes the target and passes
 * each layer it can fetch to a visitor; the average and maximum filters supply that visitor and
 * refresh the target's range last.
 */
#include "zelk/layers/LayerFilterMIP.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterMIPAverage.h"
#include "zelk/layers/LayerFilterMIPMax.h"
#include "zelk/layers/LayerPool.h"

#include <algorithm>
#include <vector>

namespace Zelk::Layers {

void LayerFilterMIP::Init(const LayerContainer* container, int direction)
{
    m_container = container;
    m_direction = direction;
    if (container)
        container->GetVoxelSize(direction, m_voxelHorizontal, m_voxelVertical, m_voxelDepth);
}

void LayerFilterMIP::GetVoxelSize(float& horizontal, float& vertical, float& depth) const
{
    horizontal = m_voxelHorizontal;
    vertical = m_voxelVertical;
    depth = m_voxelDepth;
}

template <class Visit> bool LayerFilterMIP::Project(Layer& target, unsigned& count, Visit visit) const
{
    unsigned width = 0, height = 0;
    int bits = 16;
    if (!m_container || !m_container->GetCrossLayerSize(m_direction, width, height, bits, count, false, 0)
        || width == 0 || height == 0 || count == 0)
        return false;
    PooledLayer scratch(width, height, std::uint32_t(bits));
    // The scratch slice is tested first, so a failure there leaves the target as it was.
    if (!scratch || !target.Allocate(width, height, std::uint32_t(bits)))
        return false;
    for (unsigned i = 0; i < count; ++i)
        if (m_container->GetNormalizedCrossLayer(m_direction, i, scratch.get()))
            visit(scratch->GetSamples());
    return true;
}

bool LayerFilterMIPAverage::Apply(Layer& target)
{
    // A 32-bit sum has room for 65537 samples of 65535 on one ray.
    std::vector<std::uint32_t> sums;
    unsigned count = 0;
    const bool done = Project(target, count, [&sums](const std::vector<std::uint16_t>& samples) {
        if (sums.empty())
            sums.assign(samples.size(), 0);
        for (std::size_t i = 0; i < samples.size(); ++i)
            sums[i] += samples[i];
    });
    if (!done)
        return false;
    std::vector<std::uint16_t>& out = GetSamples(target);
    for (std::size_t i = 0; i < sums.size() && i < out.size(); ++i)
        out[i] = std::uint16_t(sums[i] / count);
    target.UpdateRange();
    return true;
}

// Keeps the running maximum in the target itself, so no second buffer is needed.
bool LayerFilterMIPMax::Apply(Layer& target)
{
    std::vector<std::uint16_t>* out = nullptr;
    unsigned count = 0;
    const bool done = Project(target, count, [&](const std::vector<std::uint16_t>& samples) {
        if (!out)
            out = &GetSamples(target);
        for (std::size_t i = 0; i < samples.size(); ++i)
            (*out)[i] = std::max((*out)[i], samples[i]);
    });
    if (!done)
        return false;
    target.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
