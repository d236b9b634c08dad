/*
 * Writes one value over the whole slice, then has the slice refresh its range.
 */
#include "zelk/layers/LayerFilterFill.h"

#include "zelk/layers/Layer.h"

#include <algorithm>

namespace Zelk::Layers {

bool LayerFilterFill::Apply(Layer& layer)
{
    std::fill(GetSamples(layer).begin(), GetSamples(layer).end(), m_value);
    layer.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
