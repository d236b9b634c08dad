#pragma once

#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Zelk::Layers {

// The frames of a series mostly share their pixel parameters: the table is made again only for a
// frame whose rescale, bits or sign differ from the last one's.
struct LayerContainerDICOMLoader::SampleTable {
    // Stored word -> slice sample: the 8000H the reader added is taken off, the value is shifted down
    // from its high bit, masked to its stored bits (sign-extended for signed data), rescaled and
    // clamped to the sample range. Bytes and words alike: an 8-bit sample keeps its own sign bit.
    const std::uint16_t* For(double newSlope, double newIntercept, int newShift, std::uint32_t newMask, bool newSigned)
    {
        if (made && slope == newSlope && intercept == newIntercept && shift == newShift && mask == newMask
            && isSigned == newSigned)
            return samples.data();
        samples.resize(65536);
        for (std::uint32_t w = 0; w < 65536; ++w) {
            const std::uint32_t raw = ((w - 0x8000u) & 0xFFFFu) >> newShift & newMask;
            const std::int32_t value = newSigned && (raw & ((newMask >> 1) + 1))
                ? std::int32_t(raw) - std::int32_t(newMask) - 1
                : std::int32_t(raw);
            const double scaled = std::trunc(value * newSlope + newIntercept + 32768.0);
            samples[w] = std::uint16_t(std::clamp(scaled, 0.0, 65535.0));
        }
        made = true;
        slope = newSlope;
        intercept = newIntercept;
        shift = newShift;
        mask = newMask;
        isSigned = newSigned;
        return samples.data();
    }

    bool made = false;
    double slope = 0.0;
    double intercept = 0.0;
    int shift = 0;
    std::uint32_t mask = 0;
    bool isSigned = false;
    std::vector<std::uint16_t> samples;
};

} // namespace Zelk::Layers
