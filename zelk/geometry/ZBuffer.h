#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Geometry {

// A software depth buffer of columns x rows pixels, row after row: pixel (x, y) is at
// y * columns + x. Triangles given in pixel coordinates with a depth keep, per pixel, the nearest
// (or the farthest) depth inside the band between clearValue and limit; the written mask tells
// which pixels got one since the last Clear, and a clip mask taken from another buffer's depths
// says where carving triangles may still write. One thread at a time.
class ZBuffer {
public:
    // Frees everything and sizes the buffer, then clears it with the current clearValue and limit.
    // False, with no arrays left, when the depth or row arrays cannot be made or a size is
    // negative; a written mask that cannot be made only leaves the buffer without one.
    bool Allocate(int columnCount, int rowCount, bool withWrittenMask);
    // Every depth to clearValue and every written flag to 0; both values stored.
    void Clear(float clearValue, float limit);
    // Both values stored; the pixels stay.
    void SetLimits(float clearValue, float limit);
    // The clip mask becomes 1 where low < other's depth < high. False, with the old mask kept, for
    // another size or when memory runs out.
    bool MakeClipMask(const ZBuffer& other, float low, float high);
    // Depths within 1 of clearValue go to limit and those within 1 of limit to clearValue, and the
    // two exchange: a buffer drawn in one mode becomes one for the other.
    void SwapLimits();

    // Nearer mode writes z < depth, z < clearValue and z > limit; farther mode z > depth,
    // z > clearValue and z < limit. x and y are scale times the point's, truncated; the depth is
    // the point's z as it is.
    void DrawTriangle(const Math::Point& a, const Math::Point& b, const Math::Point& c, bool nearer, float scale);
    void DrawTriangle(int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer);
    // The same, writing only where the clip mask is 1; a depth beyond limit (below it in nearer
    // mode) takes the pixel out of the mask and clears its written flag. Nothing without a mask.
    void DrawClippedTriangle(const Math::Point& a, const Math::Point& b, const Math::Point& c, bool nearer, float scale);
    void DrawClippedTriangle(int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer);

    // One depth offered to one pixel under the rules of the mode, clipped as DrawClippedTriangle
    // clips; for callers that choose the pixels themselves.
    void Offer(std::size_t pixel, float z, bool nearer, bool clipped)
    {
        if (clipped) {
            if (!clipMask[pixel])
                return;
            if (nearer ? z < limit : z > limit) {
                clipMask[pixel] = 0;
                if (!writtenMask.empty())
                    writtenMask[pixel] = 0;
                return;
            }
        }
        if (nearer ? (z < depths[pixel] && z < clearValue && z > limit)
                   : (z > depths[pixel] && z > clearValue && z < limit)) {
            depths[pixel] = z;
            if (!writtenMask.empty())
                writtenMask[pixel] = 1;
        }
    }

    // A grey PNG of the depths times scale; a pixel out of 0..255, or never written while there is
    // a written mask, shows outOfRange. False, with a log line, when it cannot be saved.
    bool SaveImage(const std::string& path, float scale, std::uint8_t outOfRange) const;

    float& At(int x, int y) { return depths[static_cast<std::size_t>(y) * std::size_t(columns) + std::size_t(x)]; }
    float At(int x, int y) const { return depths[static_cast<std::size_t>(y) * std::size_t(columns) + std::size_t(x)]; }
    bool HasWrittenMask() const { return !writtenMask.empty(); }
    bool HasClipMask() const { return !clipMask.empty(); }

    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<float> depths;
    std::vector<std::uint8_t> clipMask;
    std::vector<std::uint8_t> writtenMask;
    float clearValue = 0.0f;
    float limit = 1.0f;

    // Pixel coordinates beyond this reach are clamped: far outside any buffer, and an edge walk
    // stays bounded.
    static constexpr int kReach = 1 << 20;

private:
    void Free();
    template <bool Clipped>
    void Rasterise(int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer);
    void WalkEdge(int x0, int y0, float z0, int x1, int y1, float z1, std::int32_t* xs, float* zs);

    std::vector<std::int32_t> m_leftX, m_rightX;
    std::vector<float> m_leftZ, m_rightZ;
};

} // namespace Zelk::Geometry
