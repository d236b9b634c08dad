#include "zelk/layers/LayerFilterDICOMBuffer.h"

#include "zelk/layers/Layer.h"

#include <algorithm>

namespace Zelk::Layers {

bool LayerFilterDICOMBuffer::Apply(Layer& layer) const
{
    if (!m_samples || m_count != layer.GetSamples().size())
        return false;
    std::copy(m_samples, m_samples + m_count, layer.GetSamples().begin());
    layer.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
