#pragma once

#include "zelk/layers/LayerFilter.h"

#include <cstdint>

namespace Zelk::Layers {

// 3 x 3 sharpening at one of five strengths (any other level acts as 1); the border is copied.
class LayerFilterSharpen : public LayerBinaryFilter {
public:
    bool SetLevel(std::int8_t level)
    {
        m_level = level;
        return true;
    }
    // out's extremes are refreshed from its samples.
    bool Apply(const Layer& in, Layer& out) override;
    // Not a mask operation.
    bool ApplyToMask(const Layer&, LayerMask&) override { return false; }

private:
    std::int8_t m_level = 1;
};

} // namespace Zelk::Layers
