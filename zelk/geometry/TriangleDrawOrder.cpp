/*
 * Sorts a mesh's vertices along a space-filling curve and its faces by the earliest of their
 * vertices on it. Positions are cut into a grid of 1024 cells per axis, the cell numbers are
 * interleaved into a 30-bit code, and a radix sort orders the codes. The vertex places must be
 * complete before the faces are counted out, since a face is placed by them.
 */
#include "zelk/geometry/TriangleDrawOrder.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// Three axes of ten bits make a 30-bit code, which three radix passes of ten bits cover exactly.
constexpr unsigned kBitsPerAxis = 10;
constexpr unsigned kRadixBits = 10;

// The low ten bits of v with two zero bits after each.
std::uint32_t SpreadDrawOrderBits(std::uint32_t v)
{
    // Each step splits the bit groups and moves the halves apart: 5 (binary 101) becomes 65
    // (binary 1000001).
    v &= 0x3ff;
    v = (v | (v << 16)) & 0x030000ff;
    v = (v | (v << 8)) & 0x0300f00f;
    v = (v | (v << 4)) & 0x030c30c3;
    v = (v | (v << 2)) & 0x09249249;
    return v;
}

} // namespace

TriangleDrawOrder MakeTriangleDrawOrder(
    const RenderableFace* faces, unsigned faceCount, const RenderableVertex* vertices, unsigned vertexCount)
{
    TriangleDrawOrder result;
    if (faceCount == 0 || vertexCount == 0)
        return result;
    float low[3] = { vertices[0].position.x, vertices[0].position.y, vertices[0].position.z };
    float high[3] = { low[0], low[1], low[2] };
    for (unsigned v = 1; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        const float c[3] = { p.x, p.y, p.z };
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], c[a]);
            high[a] = std::max(high[a], c[a]);
        }
    }
    float scale[3];
    for (int a = 0; a < 3; ++a) {
        const float extent = high[a] - low[a];
        // An extent of 2 gives a scale of 511.5, so the middle falls in cell 511. A flat or
        // non-finite axis gets scale 0, which puts every vertex in cell 0 of it.
        scale[a] = extent > 0.0f && std::isfinite(extent) ? float((1u << kBitsPerAxis) - 1) / extent : 0.0f;
    }
    // Key: the place on the curve above the vertex number, sorted by the place alone (stable, so
    // vertices in one cell keep their order).
    std::vector<std::uint64_t> keys(vertexCount), sorted(vertexCount);
    for (unsigned v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        const float c[3] = { p.x, p.y, p.z };
        std::uint32_t code = 0;
        for (int a = 0; a < 3; ++a) {
            const float cell = (c[a] - low[a]) * scale[a];
            // The comparison is false for NaN, which lands in cell 0; the cap keeps rounding at
            // the top within ten bits.
            const std::uint32_t q = cell > 0.0f ? std::min<std::uint32_t>(std::uint32_t(cell), 0x3ff) : 0u;
            code |= SpreadDrawOrderBits(q) << a;
        }
        keys[v] = (std::uint64_t(code) << 32) | v;
    }
    std::vector<std::uint32_t> counts(1u << kRadixBits);
    for (unsigned pass = 0; pass < 3 * kBitsPerAxis / kRadixBits; ++pass) {
        const unsigned shift = 32 + pass * kRadixBits;
        std::fill(counts.begin(), counts.end(), 0u);
        for (const std::uint64_t key : keys)
            ++counts[(key >> shift) & ((1u << kRadixBits) - 1)];
        // Turns the counts into the first slot of each digit.
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts) {
            const std::uint32_t n = count;
            count = start;
            start += n;
        }
        // Walking the keys forwards keeps equal digits in order, without which a later pass would
        // undo the earlier ones.
        for (const std::uint64_t key : keys)
            sorted[counts[(key >> shift) & ((1u << kRadixBits) - 1)]++] = key;
        keys.swap(sorted);
    }
    sorted = std::vector<std::uint64_t>();
    std::vector<std::uint32_t>& vertexPlaces = result.vertexPlaces;
    vertexPlaces.resize(vertexCount);
    // The low half of a key is the vertex number, so this inverts the sorted order: vertices
    // sorted as 2, 0, 1 get places 1, 2, 0.
    for (unsigned place = 0; place < vertexCount; ++place)
        vertexPlaces[std::uint32_t(keys[place])] = place;
    keys = std::vector<std::uint64_t>();

    // Faces counted out by their first vertex on the curve, in the file's order within one vertex.
    std::vector<std::uint32_t>& facePlaces = result.facePlaces;
    facePlaces.resize(faceCount);
    std::vector<std::uint32_t> starts(std::size_t(vertexCount) + 1, 0u);
    for (unsigned f = 0; f < faceCount; ++f) {
        const std::uint32_t* corner = faces[f].indices;
        const std::uint32_t first
            = std::min(vertexPlaces[corner[0]], std::min(vertexPlaces[corner[1]], vertexPlaces[corner[2]]));
        // Holds the face's first vertex place for now; the last loop replaces it with the final
        // place.
        facePlaces[f] = first;
        ++starts[first + 1];
    }
    for (unsigned v = 0; v < vertexCount; ++v)
        starts[v + 1] += starts[v];
    // First places 1, 0, 1 give starts 0 and 1, and so face places 1, 0, 2.
    for (unsigned f = 0; f < faceCount; ++f)
        facePlaces[f] = starts[facePlaces[f]]++;
    return result;
}

} // namespace Zelk::Geometry
