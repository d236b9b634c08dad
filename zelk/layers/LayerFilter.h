#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::Layers {

class Layer;

// The root of the slice filters: short-lived objects made on the stack, set up, applied once.
// Gives the filters what a slice keeps to itself.
class LayerFilter {
public:
    virtual ~LayerFilter();

protected:
    static std::vector<std::uint16_t>& GetSamples(Layer& layer);
    static void SetBits(Layer& layer, std::uint32_t bits);
    // The extremes as the filter's result defines them, without a pass over the samples.
    static void SetMinMax(Layer& layer, std::uint16_t minimum, std::uint16_t maximum);
};

// A filter that rewrites one slice in place.
class LayerUnaryFilter : public LayerFilter {
public:
    virtual bool Apply(Layer& layer) = 0;
};

class LayerMask;

// A filter that reads one slice and writes a second one or a mask.
class LayerBinaryFilter : public LayerFilter {
public:
    virtual bool ApplyToMask(const Layer& in, LayerMask& out) = 0;
    virtual bool Apply(const Layer& in, Layer& out) = 0;

protected:
    // Width, height and bits alike.
    static bool HasSameFormat(const Layer& a, const Layer& b);
    static bool HasSameSize(const Layer& a, const LayerMask& m);
};

} // namespace Zelk::Layers
