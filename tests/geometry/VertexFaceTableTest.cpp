#include "zelk/geometry/VertexFaceTable.h"
#include "zelk/math/RenderableFace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Zelk::Geometry::RenderableFace;
using Zelk::Geometry::VertexFaceTable;

namespace {

RenderableFace Face(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    RenderableFace face;
    face.indices[0] = a, face.indices[1] = b, face.indices[2] = c;
    return face;
}

// Each vertex's used faces, one entry per corner, in face order: what every build must give.
std::vector<std::vector<std::uint32_t>> FansByHand(
    const std::vector<RenderableFace>& faces, unsigned vertexCount, const std::vector<std::uint32_t>& used)
{
    std::vector<std::vector<std::uint32_t>> fans(vertexCount);
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        if ((used[f / 32] >> (f % 32)) & 1u) {
            for (std::uint32_t c : faces[f].indices)
                fans[c].push_back(f);
        }
    }
    return fans;
}

std::vector<std::uint32_t> FanOf(const VertexFaceTable& table, std::uint32_t v)
{
    const VertexFaceTable::Fan fan = table.GetFan(v);
    return std::vector<std::uint32_t>(fan.items, fan.items + fan.count);
}

// A grid of n x n squares, two faces each, corners numbered row by row.
std::vector<RenderableFace> GridFaces(unsigned n)
{
    std::vector<RenderableFace> faces;
    for (unsigned y = 0; y < n; ++y) {
        for (unsigned x = 0; x < n; ++x) {
            const std::uint32_t v = y * (n + 1) + x;
            faces.push_back(Face(v, v + 1, v + n + 2));
            faces.push_back(Face(v, v + n + 2, v + n + 1));
        }
    }
    return faces;
}

} // namespace

TEST(VertexFaceTable, FansHoldTheUsedFacesInFaceOrder)
{
    struct Row {
        const char* name;
        std::vector<RenderableFace> faces;
        unsigned vertexCount;
        // Bit f of the mask: face f used; the rest of the mask is set.
        std::uint32_t firstWord;
        unsigned workers;
    };
    std::vector<Row> rows;
    // Faces 1 and 3 unused; face 4 names vertex 0 twice; bits past the last face are set too.
    rows.push_back({ "unused faces, a repeated corner, bits past the faces",
        { Face(0, 1, 2), Face(0, 2, 3), Face(0, 3, 4), Face(4, 1, 0), Face(0, 0, 5) }, 6, ~0u & ~0b1010u, 1 });
    rows.push_back({ "no face used", { Face(0, 1, 2), Face(2, 1, 3) }, 5, 0u, 1 });
    // Large enough for the build to share out; every third face unused.
    const std::vector<RenderableFace> grid = GridFaces(240);
    rows.push_back({ "a grid on one worker", grid, 241 * 241, 0u, 1 });
    rows.push_back({ "a grid on three workers", grid, 241 * 241, 0u, 3 });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> used((row.faces.size() + 31) / 32 + 1, ~0u);
        if (row.faces.size() <= 32) {
            used[0] = row.firstWord;
        } else {
            for (std::uint32_t f = 0; f < row.faces.size(); f += 3)
                used[f / 32] &= ~(1u << (f % 32));
        }
        VertexFaceTable table;
        ASSERT_TRUE(table.Build(row.faces.data(), static_cast<unsigned>(row.faces.size()), row.vertexCount, used,
            row.workers));
        const auto expected = FansByHand(row.faces, row.vertexCount, used);
        for (std::uint32_t v = 0; v < row.vertexCount; ++v)
            ASSERT_EQ(FanOf(table, v), expected[v]) << "vertex " << v;
    }
}

TEST(VertexFaceTable, BuildAgainWithFewerFacesDropsTheRest)
{
    // The arrays of the first build are used again: nothing of the first may show through.
    const std::vector<RenderableFace> faces = GridFaces(4);
    std::vector<std::uint32_t> used(1, ~0u);
    VertexFaceTable table;
    ASSERT_TRUE(table.Build(faces.data(), static_cast<unsigned>(faces.size()), 25, used));
    used[0] = 0b100101u;
    ASSERT_TRUE(table.Build(faces.data(), static_cast<unsigned>(faces.size()), 25, used));
    const auto expected = FansByHand(faces, 25, used);
    for (std::uint32_t v = 0; v < 25; ++v)
        ASSERT_EQ(FanOf(table, v), expected[v]) << "vertex " << v;
}
