#pragma once

#include <cstddef>
#include <cstdint>

namespace Zelk::Layers {

class Layer;

// Copies a buffer of DICOM samples into a slice of the same sample count.
class LayerFilterDICOMBuffer {
public:
    // The buffer is not owned and must outlive Apply.
    void SetBuffer(const std::uint16_t* samples, std::size_t count)
    {
        m_samples = samples;
        m_count = count;
    }
    // False when there is no buffer or its count differs from the slice's.
    bool Apply(Layer& layer) const;

private:
    const std::uint16_t* m_samples = nullptr;
    std::size_t m_count = 0;
};

} // namespace Zelk::Layers
