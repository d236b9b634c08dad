#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

struct RenderableFace;
struct RenderableVertex;

// A bounding-volume hierarchy over the faces of one mesh, in model space, so that a pick tests
// only the faces whose boxes the pick line crosses instead of every face. Built once per mesh;
// the owner drops it when the mesh changes. Flat arrays: nodes, then face indices in leaf order.
class PickTree {
public:
    void Build(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount);
    void Clear();
    bool IsBuilt() const { return !m_nodes.empty(); }
    // The arrays the tree was built from, so a replaced array is noticed.
    bool IsBuiltFor(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces,
        unsigned faceCount) const
    {
        return IsBuilt() && vertices == m_vertices && faces == m_faces && vertexCount == m_vertexCount
            && faceCount == m_faceCount;
    }
    // Faces whose (slightly grown) boxes the infinite line through a and b crosses, ascending.
    void CollectFacesAlongLine(const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const;

private:
    struct Node {
        float min[3];
        float max[3];
        // Leaf: first index into m_faceOrder and count > 0; inner: left child, count 0 (right = left + 1).
        std::uint32_t first;
        std::uint32_t count;
    };
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_faceOrder;
    const RenderableVertex* m_vertices = nullptr;
    const RenderableFace* m_faces = nullptr;
    unsigned m_vertexCount = 0;
    unsigned m_faceCount = 0;
};

} // namespace Zelk::Geometry
