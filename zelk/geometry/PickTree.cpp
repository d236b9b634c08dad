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

void PickTree::Build(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    Clear();
    if (!vertices || !faces || faceCount == 0)
        return;
    // Per-face boxes and centres, once; the split works on indices only.
    std::vector<Box> boxes(faceCount);
    std::vector<float> centres(3 * static_cast<std::size_t>(faceCount));
    Box all;
    float growth = 0.0f;
    for (unsigned i = 0; i < faceCount; ++i) {
        Box& box = boxes[i];
        for (std::uint32_t index : faces[i].indices) {
            // A face pointing past the vertex array is left to the exact test to refuse.
            const Math::Point& p = vertices[index < vertexCount ? index : 0].position;
            const float q[3] = { p.x, p.y, p.z };
            box.Add(q);
        }
        for (int k = 0; k < 3; ++k)
            centres[3 * i + k] = 0.5f * (box.min[k] + box.max[k]);
        all.Add(box);
    }
    for (int k = 0; k < 3; ++k)
        growth = std::max(growth, all.max[k] - all.min[k]);
    // Grown a little, so rounding never loses a face that the exact test would take.
    growth = growth * 1e-5f + 1e-6f;

    m_faceOrder.resize(faceCount);
    for (unsigned i = 0; i < faceCount; ++i)
        m_faceOrder[i] = i;
    m_nodes.reserve(2 * (faceCount / kLeafSize + 1));
    m_nodes.push_back(Node {});
    struct Pending {
        std::uint32_t node, first, count;
    };
    std::vector<Pending> stack;
    stack.push_back({ 0, 0, faceCount });
    while (!stack.empty()) {
        const Pending work = stack.back();
        stack.pop_back();
        Box box, centreBox;
        for (std::uint32_t i = work.first; i < work.first + work.count; ++i) {
            const std::uint32_t face = m_faceOrder[i];
            box.Add(boxes[face]);
            centreBox.Add(&centres[3 * static_cast<std::size_t>(face)]);
        }
        Node& node = m_nodes[work.node];
        for (int k = 0; k < 3; ++k) {
            node.min[k] = box.min[k] - growth;
            node.max[k] = box.max[k] + growth;
        }
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (centreBox.max[k] - centreBox.min[k] > centreBox.max[axis] - centreBox.min[axis])
                axis = k;
        if (work.count <= kLeafSize || centreBox.max[axis] <= centreBox.min[axis]) {
            node.first = work.first;
            node.count = work.count;
            continue;
        }
        // Median split along the longest extent of the centres.
        const std::uint32_t half = work.count / 2;
        auto begin = m_faceOrder.begin() + work.first;
        std::nth_element(begin, begin + half, begin + work.count, [&](std::uint32_t a, std::uint32_t b) {
            return centres[3 * static_cast<std::size_t>(a) + axis] < centres[3 * static_cast<std::size_t>(b) + axis];
        });
        const auto left = static_cast<std::uint32_t>(m_nodes.size());
        node.first = left;
        node.count = 0;
        m_nodes.push_back(Node {});
        m_nodes.push_back(Node {});
        stack.push_back({ left, work.first, half });
        stack.push_back({ left + 1, work.first + half, work.count - half });
    }
    m_vertices = vertices;
    m_faces = faces;
    m_vertexCount = vertexCount;
    m_faceCount = faceCount;
    double leafExtent = 0.0;
    for (std::uint32_t n = 0; n < m_nodes.size(); ++n)
        if (m_nodes[n].count > 0) {
            const Node& node = m_nodes[n];
            leafExtent += double(node.max[0] - node.min[0]) + (node.max[1] - node.min[1]) + (node.max[2] - node.min[2]);
            m_leavesInFaceOrder.push_back(n);
        }
    std::sort(m_leavesInFaceOrder.begin(), m_leavesInFaceOrder.end(),
        [this](std::uint32_t a, std::uint32_t b) { return m_nodes[a].first < m_nodes[b].first; });
    m_builtLeafExtent = leafExtent;
}

double PickTree::FitBoxes(float growth)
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
            node.min[k] = box.min[k] - growth;
            node.max[k] = box.max[k] + growth;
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

bool PickTree::Refit(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    if (!HasShapeFor(vertices, vertexCount, faces, faceCount)) {
        Clear();
        return false;
    }
    // Fitted tight first; the margin then comes from the root, the extent of every face's corners,
    // as a build takes it, and widens every box alike.
    double leafExtent = FitBoxes(0.0f);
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
    leafExtent += 6.0 * double(growth) * double(m_leavesInFaceOrder.size());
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
