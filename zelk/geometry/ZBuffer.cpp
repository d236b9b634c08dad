/*
 * Fills triangles into a per-pixel depth band. The point overloads scale and truncate to pixels,
 * the integer ones only clamp, and both end in Rasterise, which sorts the corners by row, has
 * WalkEdge note one x and depth per row for each side, and passes the pixels between to Offer. The
 * row arrays are scratch space overwritten by each triangle. Drawing does nothing until Allocate
 * has given a size, and clipped drawing also needs a MakeClipMask after it, because Allocate drops
 * the mask.
 */
#include "zelk/geometry/ZBuffer.h"

#include "zelk/utils/Log.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

namespace Zelk::Geometry {

namespace {

// Truncated like a plain conversion, but NaN and far values land inside the reach.
int ToPixel(float scale, float value)
{
    const float v = scale * value;
    // NaN is the only value unequal to itself; std::clamp would let it through to an undefined
    // conversion.
    if (!(v == v))
        return -ZBuffer::kReach;
    // The bound, 2^20, is exact in a float. Truncation goes toward zero, so -0.7 and 0.7 both give
    // pixel 0.
    return static_cast<int>(std::clamp(v, -float(ZBuffer::kReach), float(ZBuffer::kReach)));
}

// Keeps the differences in WalkEdge, and so its steps, within 2^21.
int Reach(int v) { return std::clamp(v, -ZBuffer::kReach, ZBuffer::kReach); }

} // namespace

void ZBuffer::Free()
{
    depths = {};
    clipMask = {};
    writtenMask = {};
    m_leftX = {};
    m_rightX = {};
    m_leftZ = {};
    m_rightZ = {};
    rows = columns = 0;
}

bool ZBuffer::Allocate(int columnCount, int rowCount, bool withWrittenMask)
{
    Free();
    if (columnCount < 0 || rowCount < 0)
        return false;
    // Widened before multiplying: 50000 x 50000 would overflow an int.
    const std::size_t pixels = std::size_t(columnCount) * std::size_t(rowCount);
    try {
        m_leftX.resize(std::size_t(rowCount));
        m_rightX.resize(std::size_t(rowCount));
        m_leftZ.resize(std::size_t(rowCount));
        m_rightZ.resize(std::size_t(rowCount));
        depths.resize(pixels);
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    }
    if (withWrittenMask) {
        try {
            writtenMask.resize(pixels);
        } catch (const std::bad_alloc&) {
            writtenMask = {};
        }
    }
    // Set only once the arrays exist, so after a failure both stay 0 and Rasterise returns at
    // once.
    columns = columnCount;
    rows = rowCount;
    Clear(clearValue, limit);
    return true;
}

// The clip mask is left alone: pixels carved out of it stay out until the next MakeClipMask.
void ZBuffer::Clear(float clear, float limitValue)
{
    clearValue = clear;
    limit = limitValue;
    std::fill(depths.begin(), depths.end(), clear);
    std::fill(writtenMask.begin(), writtenMask.end(), std::uint8_t(0));
}

// Unwritten pixels keep the old clear value as their depth, so a later triangle must pass both
// that and the new clearValue.
void ZBuffer::SetLimits(float clear, float limitValue)
{
    clearValue = clear;
    limit = limitValue;
}

bool ZBuffer::MakeClipMask(const ZBuffer& other, float low, float high)
{
    // Both sides are compared, not just the pixel count: 4 x 6 and 6 x 4 hold 24 pixels each, but
    // the same index means another place.
    if (other.rows != rows || other.columns != columns || other.depths.size() != depths.size())
        return false;
    std::vector<std::uint8_t> mask;
    try {
        mask.resize(depths.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Both bounds are strict: with low 0 and high 10, a depth of exactly 0 or 10 gives 0, and so
    // does NaN.
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = low < other.depths[i] && other.depths[i] < high ? 1 : 0;
    clipMask.swap(mask);
    return true;
}

void ZBuffer::SwapLimits()
{
    // With clearValue 100 and limit -100, 99.5 becomes -100, -99.5 becomes 100 and 50 stays. The
    // else keeps a depth just moved from being moved back.
    for (float& d : depths) {
        if (std::fabs(d - clearValue) <= 1.0f)
            d = limit;
        else if (std::fabs(d - limit) <= 1.0f)
            d = clearValue;
    }
    std::swap(clearValue, limit);
}

void ZBuffer::DrawTriangle(const Math::Point& a, const Math::Point& b, const Math::Point& c, bool nearer, float scale)
{
    Rasterise<false>(ToPixel(scale, a.x), ToPixel(scale, a.y), a.z, ToPixel(scale, b.x), ToPixel(scale, b.y), b.z,
        ToPixel(scale, c.x), ToPixel(scale, c.y), c.z, nearer);
}

void ZBuffer::DrawTriangle(int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer)
{
    Rasterise<false>(Reach(x0), Reach(y0), z0, Reach(x1), Reach(y1), z1, Reach(x2), Reach(y2), z2, nearer);
}

void ZBuffer::DrawClippedTriangle(
    const Math::Point& a, const Math::Point& b, const Math::Point& c, bool nearer, float scale)
{
    // Offer indexes the mask unchecked, so an empty one must stop here.
    if (clipMask.empty())
        return;
    Rasterise<true>(ToPixel(scale, a.x), ToPixel(scale, a.y), a.z, ToPixel(scale, b.x), ToPixel(scale, b.y), b.z,
        ToPixel(scale, c.x), ToPixel(scale, c.y), c.z, nearer);
}

void ZBuffer::DrawClippedTriangle(
    int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer)
{
    if (clipMask.empty())
        return;
    Rasterise<true>(Reach(x0), Reach(y0), z0, Reach(x1), Reach(y1), z1, Reach(x2), Reach(y2), z2, nearer);
}

// One step per pixel along the edge's longer axis with an integer error term; every point on a
// row of the buffer leaves its x and depth there, so the last one on a row wins.
void ZBuffer::WalkEdge(int x0, int y0, float z0, int x1, int y1, float z1, std::int32_t* xs, float* zs)
{
    const long dx = long(x1) - x0, dy = long(y1) - y0;
    const long adx = std::labs(dx), ady = std::labs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const long steps = std::max(adx, ady);
    // Equal end points give no steps: the loop below still runs once and writes that single pixel.
    const float dz = steps > 0 ? (z1 - z0) / float(steps) : 0.0f;
    long x = x0, y = y0;
    float z = z0;
    // On either axis y moves by at most one per step, so no row between the ends is skipped;
    // Rasterise relies on that.
    const bool xMajor = adx > ady;
    // Starting at half centres the steps: from (0,0) to (4,1) the error runs 2, 1, 0, -1, so y
    // rises after x = 2. Row 0 keeps x = 2 and row 1 keeps x = 4.
    long error = (xMajor ? adx : ady) / 2;
    for (long i = 0; i <= steps; ++i) {
        // Rows outside are still walked, to keep x, z and the error in step. x is not limited
        // here; Rasterise cuts it.
        if (y >= 0 && y < rows) {
            xs[y] = std::int32_t(x);
            zs[y] = z;
        }
        if (xMajor) {
            x += sx;
            error -= ady;
            if (error < 0) {
                y += sy;
                error += adx;
            }
        } else {
            y += sy;
            error -= adx;
            if (error < 0) {
                x += sx;
                error += ady;
            }
        }
        z += dz;
    }
}

template <bool Clipped>
void ZBuffer::Rasterise(int x0, int y0, float z0, int x1, int y1, float z1, int x2, int y2, float z2, bool nearer)
{
    if (rows <= 0 || columns <= 0)
        return;
    if ((y0 < 0 && y1 < 0 && y2 < 0) || (x0 < 0 && x1 < 0 && x2 < 0) || (y0 >= rows && y1 >= rows && y2 >= rows)
        || (x0 >= columns && x1 >= columns && x2 >= columns))
        return;
    struct Corner {
        int x, y;
        float z;
    };
    Corner c[3] = { { x0, y0, z0 }, { x1, y1, z1 }, { x2, y2, z2 } };
    // Three exchanges sort by row: 5, 3, 1 becomes 3, 5, 1, then 3, 1, 5, then 1, 3, 5.
    if (c[1].y < c[0].y)
        std::swap(c[0], c[1]);
    if (c[2].y < c[1].y)
        std::swap(c[1], c[2]);
    if (c[1].y < c[0].y)
        std::swap(c[0], c[1]);
    // The two edges through the middle corner share one pair of arrays and the long edge fills the
    // other, so both pairs cover every row from the first corner to the last.
    WalkEdge(c[0].x, c[0].y, c[0].z, c[1].x, c[1].y, c[1].z, m_leftX.data(), m_leftZ.data());
    WalkEdge(c[1].x, c[1].y, c[1].z, c[2].x, c[2].y, c[2].z, m_leftX.data(), m_leftZ.data());
    WalkEdge(c[0].x, c[0].y, c[0].z, c[2].x, c[2].y, c[2].z, m_rightX.data(), m_rightZ.data());

    // Only rows this triangle's walks have just written are read, never leftovers of an earlier
    // one.
    const int first = std::max(c[0].y, 0), last = std::min(c[2].y, rows - 1);
    for (int y = first; y <= last; ++y) {
        int xs = m_leftX[std::size_t(y)], xe = m_rightX[std::size_t(y)];
        float zs = m_leftZ[std::size_t(y)], ze = m_rightZ[std::size_t(y)];
        // The middle corner may lie on either side of the long edge; the depths must change places
        // with their x.
        if (xs > xe) {
            std::swap(xs, xe);
            std::swap(zs, ze);
        }
        const float dz = xe > xs ? (ze - zs) / float(xe - xs) : 0.0f;
        // Only the loop bounds are cut; depth still counts from the uncut xs. With xs = -10, xe =
        // 10 and depths 0 to 20, pixel 0 gets 10.
        const int from = std::max(xs, 0), to = std::min(xe, columns - 1);
        const std::size_t row = std::size_t(y) * std::size_t(columns);
        for (int x = from; x <= to; ++x)
            Offer(row + std::size_t(x), zs + dz * float(x - xs), nearer, Clipped);
    }
}

bool ZBuffer::SaveImage(const std::string& path, float scale, std::uint8_t outOfRange) const
{
    QImage image(columns, rows, QImage::Format_RGB32);
    // An empty buffer also gives a null image; it passes here and fails at the save below.
    if (image.isNull() && columns > 0 && rows > 0) {
        Utils::Log("ZBuffer save error");
        return false;
    }
    const bool masked = !writtenMask.empty();
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < columns; ++x) {
            const std::size_t p = std::size_t(y) * std::size_t(columns) + std::size_t(x);
            int g = outOfRange;
            if (!masked || writtenMask[p]) {
                const float v = scale * depths[p];
                // At scale 0.5 a depth of 301 gives grey 150, while 600 gives 300 and keeps
                // outOfRange. NaN fails both comparisons and keeps it too.
                if (v >= 0.0f && v <= 255.0f)
                    g = int(v);
            }
            line[x] = qRgba(g, g, g, 255);
        }
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        Utils::Log("ZBuffer save error");
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
