#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::OpenGL {
class VertexBuffer;
}

namespace Zelk::PackMeshes {

// One constant mesh of a pack in the appliance's own frame: points, faces as three 0-based point
// indices, and the critical points by which the program seats it. Built once when the pack loads,
// then only read; the vertex buffer is made on the first draw.
struct PackMesh {
    std::vector<float> points; // x, y, z per point
    std::vector<std::int32_t> faces; // a, b, c per face
    std::vector<float> criticalPoints; // x, y, z per point
    // Kept until the process ends, also past the pack's unload: its GL names belong to the context.
    OpenGL::VertexBuffer* buffer = nullptr;

    int GetPointCount() const { return static_cast<int>(points.size() / 3); }
    int GetFaceCount() const { return static_cast<int>(faces.size() / 3); }
    int GetCriticalPointCount() const { return static_cast<int>(criticalPoints.size() / 3); }
};

// Element copies bit for bit; nothing written for an index at or beyond the count.
void CopyTriple(const std::vector<float>& table, unsigned index, float* x, float* y, float* z);
void CopyTriple(const std::vector<std::int32_t>& table, unsigned index, int* a, int* b, int* c);

// Builds the buffer once (positions and flat, unnormalised normals (first - third) x (second - third))
// and draws it in the current context. The first draw of a mesh must not overlap another.
void BuildBuffer(PackMesh& mesh);
void DrawMesh(PackMesh& mesh);

} // namespace Zelk::PackMeshes
