#include "zelk/geometry/PickTree.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Geometry {

namespace {

constexpr std::uint32_t kLeafSize = 8;

struct Box {
    float min[3] = { std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::max() };
    float max[3] = { -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max() };
    void Add(const float p[3])
    {
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], p[k]);
            max[k] = std::max(max[k], p[k]);
        }
    }
    void Add(const Box& o)
    {
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], o.min[k]);
            max[k] = std::max(max[k], o.max[k]);
        }
    }
};

} // namespace

void PickTree::Clear()
{
    m_nodes.clear();
    m_faceOrder.clear();
    m_leavesInFaceOrder.clear();
    m_vertices = nullptr;
    m_faces = nullptr;
    m_vertexCount = m_faceCount = 0;
    m_stale = false;
    m_builtLeafExtent = 0.0;
}

namespace {

// The bits of a 10-bit number spread to every third bit.
std::uint32_t Spread(std::uint32_t v)
{
    v = (v | (v << 16)) & 0x030000FFu;
    v = (v | (v << 8)) & 0x0300F00Fu;
    v = (v | (v << 4)) & 0x030C30C3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// Stable sort by the code in the high half, 10 bits a pass; the face index below it keeps its order.
void SortByCode(std::vector<std::uint64_t>& keys)
{
    std::vector<std::uint64_t> other(keys.size());
    for (int shift = 32; shift < 62; shift += 10) {
        std::uint32_t counts[1025] = {};
        for (const std::uint64_t key : keys)
            ++counts[((key >> shift) & 1023u) + 1];
        for (int b = 0; b < 1024; ++b)
            counts[b + 1] += counts[b];
        for (const std::uint64_t key : keys)
            other[counts[(key >> shift) & 1023u]++] = key;
        keys.swap(other);
    }
}

} // namespace

void PickTree::Build(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    Clear();
    if (!vertices || !faces || faceCount == 0)
        return;
    // A face's box from its corners; a face pointing past the vertex array is left to the exact
    // test to refuse.
    const auto faceBox = [&](const RenderableFace& face) {
        Box box;
        for (std::uint32_t index : face.indices) {
            const Math::Point& p = vertices[index < vertexCount ? index : 0].position;
            const float q[3] = { p.x, p.y, p.z };
            box.Add(q);
        }
        return box;
    };
    // The curve's cells span the vertices: every centre a face can have lies among them.
    Box cells;
    for (unsigned i = 0; i < vertexCount; ++i) {
        const Math::Point& p = vertices[i].position;
        const float q[3] = { p.x, p.y, p.z };
        cells.Add(q);
    }

    // Faces ordered along a space-filling curve through their centres: faces near each other in
    // space lie near each other in the order, and a range of the order splits where its codes'
    // highest differing bit changes. No per-level scans of the faces, no comparisons sorting.
    float scale[3];
    for (int k = 0; k < 3; ++k) {
        const float extent = cells.max[k] - cells.min[k];
        scale[k] = extent > 0.0f ? 1023.0f / extent : 0.0f;
    }
    std::vector<std::uint64_t> keys(faceCount);
    for (unsigned i = 0; i < faceCount; ++i) {
        const Box box = faceBox(faces[i]);
        std::uint32_t code = 0;
        for (int k = 0; k < 3; ++k) {
            const float t = (0.5f * (box.min[k] + box.max[k]) - cells.min[k]) * scale[k];
            // Written so that a NaN corner lands at 0.
            const float cell = t > 0.0f ? std::min(t, 1023.0f) : 0.0f;
            code |= Spread(static_cast<std::uint32_t>(cell)) << k;
        }
        keys[i] = (static_cast<std::uint64_t>(code) << 32) | i;
    }
    SortByCode(keys);
    m_faceOrder.resize(faceCount);
    for (unsigned i = 0; i < faceCount; ++i)
        m_faceOrder[i] = static_cast<std::uint32_t>(keys[i]);
    const auto code = [&keys](std::uint32_t i) { return static_cast<std::uint32_t>(keys[i] >> 32); };

    // Splits at the codes' bits leave leaves of fewer faces than a median split would.
    m_nodes.reserve(faceCount / 2 + 2);
    m_nodes.push_back(Node {});
    struct Pending {
        std::uint32_t node, first, count;
    };
    std::vector<Pending> stack;
    stack.push_back({ 0, 0, faceCount });
    while (!stack.empty()) {
        const Pending work = stack.back();
        stack.pop_back();
        if (work.count <= kLeafSize) {
            m_nodes[work.node].first = work.first;
            m_nodes[work.node].count = work.count;
            m_leavesInFaceOrder.push_back(work.node);
            continue;
        }
        const std::uint32_t last = work.first + work.count - 1;
        const std::uint32_t differing = code(work.first) ^ code(last);
        std::uint32_t split = work.count / 2; // faces of one code: halves
        if (differing != 0) {
            // The first face of the range with the highest differing bit set.
            // Halving without branches: which way it goes cannot be foreseen.
            const std::uint32_t bit = 1u << (31 - __builtin_clz(differing));
            std::uint32_t low = work.first, length = work.count;
            while (length > 1) {
                const std::uint32_t half = length / 2;
                low = (code(low + half - 1) & bit) ? low : low + half;
                length -= half;
            }
            split = low - work.first;
        }
        const auto left = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes[work.node].first = left;
        m_nodes[work.node].count = 0;
        m_nodes.push_back(Node {});
        m_nodes.push_back(Node {});
        // Right first, so the left range comes off the stack first and the leaves come in face order.
        stack.push_back({ left + 1, work.first + split, work.count - split });
        stack.push_back({ left, work.first, split });
    }
    m_vertices = vertices;
    m_faces = faces;
    m_vertexCount = vertexCount;
    m_faceCount = faceCount;
    m_builtLeafExtent = FitBoxes();
    m_builtLeafExtent += Grow();
}

double PickTree::FitBoxes()
{
    const RenderableVertex* vertices = m_vertices;
    const RenderableFace* faces = m_faces;
    const unsigned vertexCount = m_vertexCount;
    const std::uint32_t faceCount = static_cast<std::uint32_t>(m_faceOrder.size());
    const std::uint32_t* order = m_faceOrder.data();
    // The faces of the leaves lie anywhere in the arrays: a face's record is asked for well ahead,
    // its corners when it comes nearer.
    constexpr std::uint32_t kFaceAhead = 32;
    constexpr std::uint32_t kCornerAhead = 12;
    const auto corner = [&](std::uint32_t index) -> const Math::Point& {
        return vertices[index < vertexCount ? index : 0].position;
    };
    double leafExtent = 0.0;
    for (const std::uint32_t n : m_leavesInFaceOrder) {
        Node& node = m_nodes[n];
        Box box;
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            if (i + kFaceAhead < faceCount)
                __builtin_prefetch(&faces[order[i + kFaceAhead]]);
            if (i + kCornerAhead < faceCount)
                for (std::uint32_t index : faces[order[i + kCornerAhead]].indices)
                    __builtin_prefetch(&corner(index));
            for (std::uint32_t index : faces[order[i]].indices) {
                const Math::Point& p = corner(index);
                const float q[3] = { p.x, p.y, p.z };
                box.Add(q);
            }
        }
        for (int k = 0; k < 3; ++k) {
            node.min[k] = box.min[k];
            node.max[k] = box.max[k];
        }
        leafExtent += double(node.max[0] - node.min[0]) + (node.max[1] - node.min[1]) + (node.max[2] - node.min[2]);
    }
    // Children always come after their parent, so one backward pass sees them first.
    for (std::size_t n = m_nodes.size(); n-- > 0;) {
        Node& node = m_nodes[n];
        if (node.count > 0)
            continue;
        const Node& left = m_nodes[node.first];
        const Node& right = m_nodes[node.first + 1];
        for (int k = 0; k < 3; ++k) {
            node.min[k] = std::min(left.min[k], right.min[k]);
            node.max[k] = std::max(left.max[k], right.max[k]);
        }
    }
    return leafExtent;
}

double PickTree::Grow()
{
    // The margin comes from the root, the extent of every face's corners, and widens every box
    // alike, so rounding never loses a face that the exact test would take.
    const Node& root = m_nodes.front();
    float growth = 0.0f;
    for (int k = 0; k < 3; ++k)
        growth = std::max(growth, root.max[k] - root.min[k]);
    growth = growth * 1e-5f + 1e-6f;
    for (Node& node : m_nodes)
        for (int k = 0; k < 3; ++k) {
            node.min[k] -= growth;
            node.max[k] += growth;
        }
    return 6.0 * double(growth) * double(m_leavesInFaceOrder.size());
}

bool PickTree::Refit(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    if (!HasShapeFor(vertices, vertexCount, faces, faceCount)) {
        Clear();
        return false;
    }
    // Fitted tight first; the margin then comes from the root, the extent of every face's corners,
    // as a build takes it, and widens every box alike.
    double leafExtent = FitBoxes();
    leafExtent += Grow();
    // Faces moved apart from their leaf mates make wide boxes that every pick enters.
    if (!(leafExtent <= 2.0 * m_builtLeafExtent + 1e-3)) {
        Clear();
        return false;
    }
    m_stale = false;
    return true;
}

void PickTree::CollectFacesAlongLine(const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const
{
    out.clear();
    if (m_nodes.empty())
        return;
    const float origin[3] = { a.x, a.y, a.z };
    const float direction[3] = { b.x - a.x, b.y - a.y, b.z - a.z };
    float inverse[3];
    for (int k = 0; k < 3; ++k)
        inverse[k] = direction[k] != 0.0f ? 1.0f / direction[k] : 0.0f;
    // Slab test of the whole line: no limit on the parameter either way.
    const auto crosses = [&](const Node& node) {
        float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
        for (int k = 0; k < 3; ++k) {
            if (direction[k] == 0.0f) {
                if (origin[k] < node.min[k] || origin[k] > node.max[k])
                    return false;
                continue;
            }
            float t0 = (node.min[k] - origin[k]) * inverse[k];
            float t1 = (node.max[k] - origin[k]) * inverse[k];
            if (t0 > t1)
                std::swap(t0, t1);
            low = std::max(low, t0);
            high = std::min(high, t1);
            if (low > high)
                return false;
        }
        return true;
    };
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = m_nodes[stack[--top]];
        if (!crosses(node))
            continue;
        if (node.count > 0) {
            out.insert(out.end(), m_faceOrder.begin() + node.first, m_faceOrder.begin() + node.first + node.count);
        } else if (top + 2 <= 64) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
        }
    }
    // The exact test keeps the first of equally deep faces, as a pass over every face would.
    std::sort(out.begin(), out.end());
}

} // namespace Zelk::Geometry
