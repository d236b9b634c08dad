/*
 * Turns two height maps, the underside and the top of a body, into a triangle mesh. Each pixel
 * becomes a column of voxels, kept as a half-open range of layers in lower and upper, with mask
 * marking the pixels that carry material. FilterVoxelColumns trims these ranges in place before
 * any face is made, because weakly held voxels would spoil the surface. The layers are then walked
 * from bottom to top, and SolidBuilder adds two triangles for each free voxel face, sharing
 * corners through CornerLayer maps. Last, the vertices return to the input height, are smoothed
 * and get normals.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/ZBuffer.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Each round softens the voxel steps but also draws convex corners inwards, so a higher count
// rounds the shape more.
constexpr int kSmoothingIterations = 10;
// Two depths closer than this enclose no material.
constexpr float kThinPixel = 0.1f;

// Holds the arrays by reference, so trims to lower and upper show in the next query. A column with
// lower 2 and upper 5 fills layers 2, 3 and 4; one with lower >= upper fills none.
struct Columns {
    const std::vector<std::int32_t>& lower;
    const std::vector<std::int32_t>& upper;
    const std::vector<std::uint8_t>& mask;
    unsigned columns;
    unsigned rows;

    // Coordinates are signed so that the left neighbour of column 0 arrives as -1 and is rejected
    // instead of wrapping round. The mask is not read: cleared columns answer false through their
    // inverted range.
    bool Contains(long x, long y, std::int32_t layer) const
    {
        if (x < 0 || y < 0 || x >= static_cast<long>(columns) || y >= static_cast<long>(rows))
            return false;
        const std::size_t i = static_cast<std::size_t>(y) * columns + static_cast<std::size_t>(x);
        return lower[i] <= layer && layer < upper[i];
    }
    bool Exists(long x, long y) const
    {
        return x >= 0 && y >= 0 && x < static_cast<long>(columns) && y < static_cast<long>(rows);
    }
    std::size_t Index(long x, long y) const { return static_cast<std::size_t>(y) * columns + static_cast<std::size_t>(x); }
};

// Grid corners of one layer boundary, indexed by x + y * (columns + 1); -1 when not made yet.
class CornerLayer {
public:
    void Reset(std::size_t size) { m_index.assign(size, -1); }
    std::int32_t& operator[](std::size_t i) { return m_index[i]; }

private:
    std::vector<std::int32_t> m_index;
};

// Works on one layer at a time. The layer number and both boundaries must be set together before
// Triangle is called, since Corner picks its map by comparing z with layer.
struct SolidBuilder {
    float sx;
    float sy;
    float sz;
    unsigned columns;
    CornerLayer* boundaries[2]; // the lower and upper boundary of the current layer
    std::int32_t layer = 0;
    std::vector<Math::Point> positions;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    // Makes the vertex on the first request and returns the same number afterwards, so faces that
    // meet there are joined, which the smoothing relies on. z must be layer or layer + 1. A row of
    // 4 voxels has 5 corners, so corner (2, 3) sits in slot 3 * 5 + 2 = 17.
    std::uint32_t Corner(unsigned x, unsigned y, std::int32_t z)
    {
        CornerLayer& map = *boundaries[z == layer ? 0 : 1];
        std::int32_t& index = map[static_cast<std::size_t>(y) * (columns + 1) + x];
        if (index < 0) {
            index = static_cast<std::int32_t>(positions.size());
            positions.emplace_back(static_cast<float>(x) * sx, static_cast<float>(y) * sy, static_cast<float>(z) * sz);
        }
        return static_cast<std::uint32_t>(index);
    }
    // Corners as (dx, dy, dz) offsets from the voxel's lower corner.
    void Triangle(unsigned x, unsigned y, const int (&c)[3][3])
    {
        std::array<std::uint32_t, 3> t {};
        for (int k = 0; k < 3; ++k)
            t[k] = Corner(x + c[k][0], y + c[k][1], layer + c[k][2]);
        triangles.push_back(t);
    }
};

// The two triangles of each voxel face, as the corners' offsets from the voxel's lower corner.
constexpr int kBottom[2][3][3] = { { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } }, { { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } } };
// All six tables are wound alike: for corners a, b, c the product (b - a) x (c - a) points into
// the voxel, here along +x. Turning a single triangle round would break the common orientation.
constexpr int kSideX[2][3][3] = { { { 0, 1, 1 }, { 0, 0, 1 }, { 0, 0, 0 } }, { { 0, 1, 1 }, { 0, 0, 0 }, { 0, 1, 0 } } };
constexpr int kSideX1[2][3][3] = { { { 1, 0, 1 }, { 1, 1, 1 }, { 1, 0, 0 } }, { { 1, 1, 1 }, { 1, 1, 0 }, { 1, 0, 0 } } };
constexpr int kSideY[2][3][3] = { { { 0, 0, 1 }, { 1, 0, 1 }, { 0, 0, 0 } }, { { 1, 0, 1 }, { 1, 0, 0 }, { 0, 0, 0 } } };
constexpr int kSideY1[2][3][3] = { { { 1, 1, 1 }, { 0, 1, 1 }, { 0, 1, 0 } }, { { 1, 1, 1 }, { 0, 1, 0 }, { 1, 1, 0 } } };
constexpr int kTop[2][3][3] = { { { 1, 0, 1 }, { 0, 0, 1 }, { 0, 1, 1 } }, { { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } } };

} // namespace

// Erodes the columns in place, pass after pass, until a pass counts no change; a cut can weaken a
// column visited earlier. Voxels are taken away and never added, so the passes come to an end.
// emptyLower must not be below emptyUpper, or a cleared column would seem filled. The contact
// tests compare bounds without reading mask, so neither value should equal a real layer boundary.
void GeometryObject::FilterVoxelColumns(std::vector<std::int32_t>& lower, std::vector<std::int32_t>& upper,
    std::vector<std::uint8_t>& mask, unsigned columns, unsigned rows, std::int32_t emptyLower,
    std::int32_t emptyUpper)
{
    const Columns grid { lower, upper, mask, columns, rows };
    static constexpr int kSides[4][2] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } };
    static constexpr int kDiagonals[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
    static constexpr int kAll[8][2] = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 },
        { -1, 1 } };

    for (;;) {
        int changes = 0;
        for (unsigned y = 0; y < rows; ++y) {
            for (unsigned x = 0; x < columns; ++x) {
                const std::size_t i = grid.Index(x, y);
                std::int32_t& lo = lower[i];
                std::int32_t& hi = upper[i];
                // Places outside the grid count as empty, so border voxels have fewer possible
                // supports.
                auto sideCount = [&](std::int32_t layer) {
                    int count = 0;
                    for (const auto& d : kSides)
                        count += grid.Contains(long(x) + d[0], long(y) + d[1], layer) ? 1 : 0;
                    return count;
                };
                // A column without voxels goes; whether it did.
                auto emptied = [&]() {
                    if (lo < hi)
                        return false;
                    mask[i] = 0;
                    lo = emptyLower;
                    hi = emptyUpper;
                    return true;
                };
                while (mask[i] == 1) {
                    // A bottom or top voxel held by two faces or fewer would leave a fin.
                    const std::int32_t f = lo;
                    // The end face of a column is open, so five neighbours are possible and three
                    // are needed. A 3 x 3 plate one layer thick vanishes: its first corner has 2
                    // neighbours and goes, the next voxel is then left with 2, and so on.
                    if (sideCount(f) + (f + 1 < hi ? 1 : 0) <= 2) {
                        lo = f + 1;
                        ++changes;
                        if (emptied())
                            break;
                        continue;
                    }
                    const std::int32_t m = hi - 1;
                    if (sideCount(m) + (m - 1 >= lo ? 1 : 0) <= 2) {
                        hi = m;
                        ++changes;
                        if (emptied())
                            break;
                        continue;
                    }
                    // Layers meeting a diagonal column only along an edge.
                    for (const auto& d : kDiagonals) {
                        const long dx = long(x) + d[0];
                        const long dy = long(y) + d[1];
                        if (!grid.Exists(dx, dy))
                            continue;
                        std::int32_t firstBad = 0;
                        std::int32_t lastBad = -1;
                        bool bad = false;
                        for (std::int32_t l = lo; l < hi; ++l) {
                            // The diagonal column is filled here while both columns between are
                            // empty, so the two voxels share just a vertical edge, where the
                            // surface would pinch.
                            if (grid.Contains(dx, dy, l) && !grid.Contains(long(x), dy, l)
                                && !grid.Contains(dx, long(y), l)) {
                                if (!bad)
                                    firstBad = l;
                                lastBad = l;
                                bad = true;
                            }
                        }
                        if (!bad)
                            continue;
                        // Keeps the longer piece above or below the bad span, the upper one on a
                        // tie. With lo 0, hi 10 and bad layers 2 to 3, 10 - 2 >= 4 - 0 holds, so
                        // lo becomes 4 and layers 4 to 9 stay.
                        if (hi - firstBad >= (lastBad + 1) - lo)
                            lo = lastBad + 1;
                        else
                            hi = firstBad;
                        if (emptied())
                            break;
                    }
                    // The break above leaves just the diagonal loop; a column cleared there must
                    // stop here, before its placeholder bounds are compared with neighbours.
                    if (mask[i] != 1)
                        break;
                    // Columns that touch a neighbour only across a layer boundary.
                    bool contact = false;
                    for (const auto& d : kAll) {
                        const long nx = long(x) + d[0];
                        const long ny = long(y) + d[1];
                        // With hi 5 beside a neighbour's lower 5, layers 4 and 5 touch along an
                        // edge or at a corner. Dropping one layer parts them, and the while loop
                        // then tests the column afresh.
                        if (grid.Exists(nx, ny) && hi == lower[grid.Index(nx, ny)]) {
                            --hi;
                            contact = true;
                            break;
                        }
                    }
                    if (!contact) {
                        for (const auto& d : kAll) {
                            const long nx = long(x) + d[0];
                            const long ny = long(y) + d[1];
                            if (grid.Exists(nx, ny) && lo == upper[grid.Index(nx, ny)]) {
                                ++lo;
                                contact = true;
                                break;
                            }
                        }
                    }
                    if (!contact)
                        break;
                    ++changes;
                    if (emptied())
                        break;
                }
            }
        }
        if (changes == 0)
            break;
        Utils::Log("Repeating filters [%d]", changes);
    }
}

// Returns a new object, or null when the sizes differ or an allocation handled here fails. Both
// buffers serve as working storage and no longer hold the original depths afterwards. sz must be
// positive, as it divides the depths into layers.
GeometryObject* GeometryObject::CreateObjectFromZTopAndBottomZBuffers(
    ZBuffer& top, ZBuffer& bottom, float sx, float sy, float sz, Geometry* owner)
{
    if (top.rows != bottom.rows || top.columns != bottom.columns) {
        Utils::Log("GeometryObject::CreateObjectFromZTopAndBottomZBuffers Error different buffer sizes");
        return nullptr;
    }
    const unsigned columns = top.columns;
    const unsigned rows = top.rows;
    const std::size_t pixels = static_cast<std::size_t>(columns) * rows;
    // The stated dimensions and the real storage are checked separately, since the loops below
    // index depths up to pixels.
    if (top.depths.size() < pixels || bottom.depths.size() < pixels) {
        Utils::Log("GeometryObject::CreateObjectFromZTopAndBottomZBuffers Error different buffer sizes");
        return nullptr;
    }
    float* topDepth = top.depths.data();
    float* bottomDepth = bottom.depths.data();

    for (std::size_t i = 0; i < pixels; ++i) {
        if (std::fabs(bottomDepth[i] - topDepth[i]) < kThinPixel) {
            bottomDepth[i] = bottom.clearValue;
            topDepth[i] = top.clearValue;
        }
    }

    // The range starts inside out, hi at the underside's clear value and lo at the top's, so that
    // accepted depths pull both into place.
    float hi = bottom.clearValue;
    float lo = top.clearValue;
    for (std::size_t i = 0; i < pixels; ++i) {
        const float v = bottomDepth[i];
        if (bottom.clearValue + 1.0f < v && v < bottom.limit - 1.0f) {
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
        const float w = topDepth[i];
        if (top.limit + 1.0f < w && w < top.clearValue - 1.0f) {
            hi = std::max(hi, w);
            lo = std::min(lo, w);
        }
    }
    // The filter only shortens columns, so a count taken before it still covers them. A range of 5
    // with sz 0.5 gives 10 + 1 = 11 layers. With no accepted depth hi can stay below lo, and the
    // clamp prevents a negative count.
    const std::int32_t layerCount = std::max(static_cast<std::int32_t>((hi - lo) / sz) + 1, 0);

    std::vector<std::int32_t> lower;
    std::vector<std::int32_t> upper;
    std::vector<std::uint8_t> mask;
    try {
        lower.resize(pixels);
        upper.resize(pixels);
        mask.resize(pixels);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        if (bottomDepth[i] < bottom.clearValue + 1.0f || topDepth[i] > top.clearValue - 1.0f) {
            // The swapped clear values put the lower bound above the upper one, which is what
            // makes Contains reject the pixel.
            bottomDepth[i] = top.clearValue;
            topDepth[i] = bottom.clearValue;
            mask[i] = 0;
        } else {
            bottomDepth[i] -= lo;
            topDepth[i] -= lo;
            mask[i] = 1;
        }
        // The offsets widen the column slightly and the cast cuts towards zero. For bottom 1.0,
        // top 2.0 and sz 0.5, 0.9999 / 0.5 gives 1 and 2.0001 / 0.5 gives 4, so layers 1, 2 and 3
        // are filled.
        lower[i] = static_cast<std::int32_t>((bottomDepth[i] - 0.0001f) / sz);
        upper[i] = static_cast<std::int32_t>((topDepth[i] + 0.0001f) / sz);
    }
    FilterVoxelColumns(lower, upper, mask, columns, rows, static_cast<std::int32_t>((top.clearValue - 0.0001f) / sz),
        static_cast<std::int32_t>((bottom.clearValue - 0.0001f) / sz));

    // Corners of three layer boundaries at a time: memory stays proportional to one layer.
    const Columns grid { lower, upper, mask, columns, rows };
    CornerLayer cornerLayers[3];
    SolidBuilder builder { sx, sy, sz, columns, { nullptr, nullptr }, 0, {}, {} };
    try {
        const std::size_t cornerCount = static_cast<std::size_t>(columns + 1) * (rows + 1);
        for (CornerLayer& layer : cornerLayers)
            layer.Reset(cornerCount);
        for (std::int32_t l = 0; l < layerCount; ++l) {
            // The upper map of one layer is the lower map of the next, so side faces continue on
            // the same vertices. Layer 2 has map 2 below and map 0 above; map 0 still holds the
            // corners of boundary 0 and must be emptied, or its vertices would be reused at the
            // wrong height.
            if (l >= 2)
                cornerLayers[(l + 1) % 3].Reset(cornerCount);
            builder.layer = l;
            builder.boundaries[0] = &cornerLayers[l % 3];
            builder.boundaries[1] = &cornerLayers[(l + 1) % 3];
            for (unsigned y = 0; y < rows; ++y) {
                for (unsigned x = 0; x < columns; ++x) {
                    if (!grid.Contains(x, y, l) || mask[grid.Index(x, y)] != 1)
                        continue;
                    auto addFace = [&](const int (&face)[2][3][3], bool isFree) {
                        if (!isFree)
                            return;
                        builder.Triangle(x, y, face[0]);
                        builder.Triangle(x, y, face[1]);
                    };
                    // A face between two filled voxels would lie inside the solid, so it is left
                    // out.
                    auto sideFree = [&](long nx, long ny) {
                        return !grid.Exists(nx, ny) || mask[grid.Index(nx, ny)] == 0 || !grid.Contains(nx, ny, l);
                    };
                    addFace(kBottom, !grid.Contains(x, y, l - 1));
                    addFace(kSideX, sideFree(long(x) - 1, y));
                    addFace(kSideX1, sideFree(long(x) + 1, y));
                    addFace(kSideY, sideFree(x, long(y) - 1));
                    addFace(kSideY1, sideFree(x, long(y) + 1));
                    addFace(kTop, !grid.Contains(x, y, l + 1));
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }

    auto* object = new (std::nothrow) GeometryObject(owner, false);
    if (!object)
        return nullptr;
    const auto vertexCount = static_cast<unsigned>(builder.positions.size());
    const auto faceCount = static_cast<unsigned>(builder.triangles.size());
    if (!object->CreateFaces(faceCount) || !object->CreateVertices(vertexCount)) {
        if (object->Release())
            delete object;
        return nullptr;
    }
    RenderableVertex* vertices = object->GetVertices();
    for (unsigned v = 0; v < vertexCount; ++v) {
        vertices[v].position = builder.positions[v];
        // Undoes the earlier shift by lo; x and y keep counting from pixel 0.
        vertices[v].position.z += lo;
    }
    RenderableFace* faces = object->GetFaces();
    for (unsigned f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            faces[f].indices[k] = builder.triangles[f][k];
        faces[f].flags = RenderableFace::Smooth;
    }

    // Each vertex moves to the mean of its neighbours, counted once per shared face.
    std::vector<Math::Point> sums(vertexCount);
    std::vector<unsigned> counts(vertexCount);
    for (int iteration = 0; iteration < kSmoothingIterations; ++iteration) {
        for (unsigned f = 0; f < faceCount; ++f) {
            const auto& c = faces[f].indices;
            for (int k = 0; k < 3; ++k) {
                // Positions are only read here, so no vertex averages neighbours already moved in
                // this round. A vertex in 6 triangles collects 12 positions.
                sums[c[k]] += vertices[c[(k + 1) % 3]].position;
                sums[c[k]] += vertices[c[(k + 2) % 3]].position;
                counts[c[k]] += 2;
            }
        }
        for (unsigned v = 0; v < vertexCount; ++v) {
            if (counts[v])
                vertices[v].position = sums[v] / static_cast<float>(counts[v]);
            sums[v] = Math::Point();
            counts[v] = 0;
        }
    }
    // Has to follow the smoothing, which moves the vertices the normals depend on.
    object->CalculateNormals();
    return object;
}

} // namespace Zelk::Geometry
