#pragma once

#include "zelk/layers/LayerFilter.h"

#include <cstdint>

namespace Zelk::Layers {

// Sets every sample to one value.
class LayerFilterFill : public LayerUnaryFilter {
public:
    void SetValue(std::uint16_t value) { m_value = value; }
    bool Apply(Layer& layer) override;

private:
    std::uint16_t m_value = 0;
};

} // namespace Zelk::Layers
