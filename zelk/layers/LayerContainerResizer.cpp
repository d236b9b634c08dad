/*
 * Resamples a volume to a new number of columns, rows and slices by trilinear interpolation. Setup
 * has to succeed first: it reads the source's size and prepares, for each new column and row, the
 * two source neighbours and their weights. ResampleLayer then fills one target slice per call from
 * those tables and the two source slices around it. The tables hold offsets for the source's size
 * at Setup, so a source of another size needs a new Setup.
 */
#include "zelk/layers/LayerContainerResizer.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

namespace {

// For each new index the two source indices around it and their weights; the last source index
// takes the whole weight where the second would lie past it.
void FillAxis(unsigned sourceSize, int newSize, std::vector<unsigned>& first, std::vector<unsigned>& second,
    std::vector<float>& weight0, std::vector<float>& weight1)
{
    // sourceSize must be at least 1, or sourceSize - 1 wraps round; Setup refuses empty sources.
    // Going from 4 to 8 the step is 0.5: index 3 falls at 1.5 and takes half each of 1 and 2,
    // while index 7 falls at 3.5 and takes all of 3.
    const float step = float(sourceSize) / float(newSize);
    for (int i = 0; i < newSize; ++i) {
        const float d = float(i) * step;
        unsigned a = unsigned(d);
        float w1 = d - float(a);
        unsigned b = a + 1;
        if (a >= sourceSize - 1) {
            a = sourceSize - 1;
            b = a;
            w1 = 0.0f;
        } else if (b > sourceSize - 1) {
            b = sourceSize - 1;
            w1 = 0.0f;
        }
        first[std::size_t(i)] = a;
        second[std::size_t(i)] = b;
        weight1[std::size_t(i)] = w1;
        weight0[std::size_t(i)] = 1.0f - w1;
    }
}

float Cube(float t) { return t > 0.0f ? t * t * t : 0.0f; }

} // namespace

bool LayerContainerResizer::Setup(LayerContainer* source, int newWidth, int newHeight, int newDepth)
{
    m_source = source;
    if (!source)
        return false;
    m_newWidth = newWidth;
    m_newHeight = newHeight;
    m_newDepth = newDepth;
    int bits = 16;
    if (!source->GetCrossLayerSize(0, m_sourceWidth, m_sourceHeight, bits, m_sourceDepth, false, 0)
        || m_sourceWidth == 0 || m_sourceHeight == 0 || m_sourceDepth == 0) {
        // Every failure clears the source, which makes ResampleLayer refuse to run on tables that
        // are missing or stale.
        m_source = nullptr;
        return false;
    }
    // Checked before the tables are sized: a negative number converted to size_t would ask for an
    // enormous allocation.
    if (newWidth < 1 || newHeight < 1 || newDepth < 1) {
        Utils::Log("LayerContainerResizer::Setup wrong size %dx%dx%d", newWidth, newHeight, newDepth);
        m_source = nullptr;
        return false;
    }
    try {
        for (auto* table : { &m_column0, &m_column1 })
            table->assign(std::size_t(newWidth), 0u);
        for (auto* table : { &m_columnWeight0, &m_columnWeight1 })
            table->assign(std::size_t(newWidth), 0.0f);
        for (auto* table : { &m_rowOffset0, &m_rowOffset1 })
            table->assign(std::size_t(newHeight), 0u);
        for (auto* table : { &m_rowWeight0, &m_rowWeight1 })
            table->assign(std::size_t(newHeight), 0.0f);
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainerResizer::Setup memory error");
        m_source = nullptr;
        return false;
    }
    FillAxis(m_sourceWidth, newWidth, m_column0, m_column1, m_columnWeight0, m_columnWeight1);
    FillAxis(m_sourceHeight, newHeight, m_rowOffset0, m_rowOffset1, m_rowWeight0, m_rowWeight1);
    // Row numbers become sample offsets, so a column index can be added directly: row 2 of a slice
    // 512 wide becomes 1024.
    for (int i = 0; i < newHeight; ++i) {
        m_rowOffset0[std::size_t(i)] *= m_sourceWidth;
        m_rowOffset1[std::size_t(i)] *= m_sourceWidth;
    }
    return true;
}

bool LayerContainerResizer::ResampleLayer(unsigned index, Layer* out) const
{
    if (!m_source || !out || m_column0.empty() || m_rowOffset0.empty() || int(index) >= m_newDepth)
        return false;
    // The target must already have the new size; it is not resized here.
    if (out->GetWidth() != unsigned(m_newWidth) || out->GetHeight() != unsigned(m_newHeight))
        return false;
    // Going from 100 slices to 40, index 3 falls at 7.5 and mixes slices 7 and 8 half and half.
    const float z = float(m_sourceDepth) / float(m_newDepth) * float(index);
    const unsigned layerA = std::min(unsigned(z), m_sourceDepth - 1);
    const Layer* a = m_source->GetLayer(layerA);
    const Layer* b = m_source->GetLayer(layerA + 1);
    float w = z - float(unsigned(z));
    if (!a || a->GetSamples().size() < std::size_t(m_sourceWidth) * m_sourceHeight)
        return false;
    // Without a usable slice above, as at the end of the volume, the lower one stands in with the
    // whole weight.
    if (!b || b->GetSamples().size() < std::size_t(m_sourceWidth) * m_sourceHeight) {
        b = a;
        w = 0.0f;
    }
    const std::uint16_t* sa = a->GetSamples().data();
    const std::uint16_t* sb = b->GetSamples().data();
    std::uint16_t* target = out->GetSamples().data();
    for (int r = 0; r < m_newHeight; ++r) {
        const unsigned o0 = m_rowOffset0[std::size_t(r)], o1 = m_rowOffset1[std::size_t(r)];
        const float b0 = m_rowWeight0[std::size_t(r)], b1 = m_rowWeight1[std::size_t(r)];
        for (int k = 0; k < m_newWidth; ++k) {
            const unsigned c0 = m_column0[std::size_t(k)], c1 = m_column1[std::size_t(k)];
            const float a0 = m_columnWeight0[std::size_t(k)], a1 = m_columnWeight1[std::size_t(k)];
            const auto blend = [&](const std::uint16_t* s) {
                return float(s[o0 + c0]) * b0 * a0 + float(s[o0 + c1]) * b0 * a1 + float(s[o1 + c0]) * b1 * a0
                    + float(s[o1 + c1]) * b1 * a1;
            };
            const float value = (1.0f - w) * blend(sa) + w * blend(sb);
            // Clamped while still a float, because converting a value outside the 16-bit range
            // would be undefined. The fraction is dropped: 99.7 becomes 99.
            target[std::size_t(k) + std::size_t(r) * std::size_t(m_newWidth)] = std::uint16_t(std::clamp(value, 0.0f, 65535.0f));
        }
    }
    // The samples were written directly, so the layer's range has to be brought up to date
    // afterwards.
    out->UpdateRange();
    return true;
}

float LayerContainerResizer::CubicBSplineWeight(float x)
{
    // Holds for x from -2 to 2: 2/3 at 0, 1/6 at 1 and -1, and 0 at both ends, so weights taken at
    // whole steps add up to 1. Cube returns 0 for negative arguments, which switches each term on
    // only from its own knot.
    return (Cube(x + 2.0f) - 4.0f * Cube(x + 1.0f) + 6.0f * Cube(x) - 4.0f * Cube(x - 1.0f)) / 6.0f;
}

} // namespace Zelk::Layers
