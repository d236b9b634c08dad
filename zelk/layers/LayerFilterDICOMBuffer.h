#pragma once

#include "zelk/layers/LayerFilter.h"

#include <cstddef>
#include <cstdint>

namespace Zelk::Layers {

// Copies a buffer of DICOM samples into a slice of the same sample count.
class LayerFilterDICOMBuffer : public LayerUnaryFilter {
public:
    // The buffer is not owned and must outlive Apply.
    void SetBuffer(const std::uint16_t* samples, std::size_t count)
    {
        m_samples = samples;
        m_count = count;
    }
    // False, the slice untouched, when there is no buffer or its count differs from the slice's.
    bool Apply(Layer& layer) override;

private:
    const std::uint16_t* m_samples = nullptr;
    std::size_t m_count = 0;
};

} // namespace Zelk::Layers
