#pragma once

#include "zelk/layers/LayerFilter.h"

#include <vector>

namespace Zelk::Layers {

class Layer;
class LayerContainer;

// Resamples a volume to a new number of columns, rows and slices, trilinearly, one new slice at a
// time. Offered to no one yet: a complete part for whoever needs a smaller volume.
class LayerContainerResizer : public LayerFilter {
public:
    // False, with a log line, without a source, when the source's slices differ, for a size below 1
    // or when the tables cannot be had.
    bool Setup(LayerContainer* source, int newWidth, int newHeight, int newDepth);
    // New slice index into out, already made newWidth x newHeight; false before a good Setup, for an
    // index past the new depth or an out of another size.
    bool ResampleLayer(unsigned index, Layer* out) const;
    // The cubic B-spline kernel: (p(x + 2) - 4 p(x + 1) + 6 p(x) - 4 p(x - 1)) / 6, p(t) = max(0, t)^3.
    static float CubicBSplineWeight(float x);

private:
    std::vector<unsigned> m_column0, m_column1;
    std::vector<float> m_columnWeight0, m_columnWeight1;
    std::vector<unsigned> m_rowOffset0, m_rowOffset1;
    std::vector<float> m_rowWeight0, m_rowWeight1;
    LayerContainer* m_source = nullptr;
    int m_newWidth = 0;
    int m_newHeight = 0;
    int m_newDepth = 0;
    unsigned m_sourceWidth = 0;
    unsigned m_sourceHeight = 0;
    unsigned m_sourceDepth = 0;
};

} // namespace Zelk::Layers
