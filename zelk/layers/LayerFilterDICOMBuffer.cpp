/*
 * Overwrites a slice from a borrowed buffer of exactly the same count, then has the slice refresh
 * its range.
 */
#include "zelk/layers/LayerFilterDICOMBuffer.h"

#include "zelk/layers/Layer.h"

#include <algorithm>

namespace Zelk::Layers {

bool LayerFilterDICOMBuffer::Apply(Layer& layer)
{
    if (!m_samples || m_count != layer.GetSampleCount())
        return false;
    std::copy(m_samples, m_samples + m_count, GetSamples(layer).begin());
    layer.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
