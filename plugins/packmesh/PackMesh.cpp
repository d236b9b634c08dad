/*
 * Reads single elements out of a mesh's tables and draws the mesh through OpenGL. Drawing goes
 * through DrawMesh, which has BuildBuffer expand the indexed faces into separate triangles the
 * first time and afterwards reuses the buffer kept in the mesh. The tables must be complete before
 * that first draw, since later changes to them don't reach the buffer.
 */
#include "PackMesh.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/opengl/VertexBuffer.h"
#include "zelk/utils/Log.h"

#include <cstring>
#include <mutex>
#include <new>

namespace Zelk::PackMeshes {

namespace {

// The pack's own log function writes "Log<date>.log" into the program's log folder.
void PointLogAtProgramFolder()
{
    // Shared by all meshes of the pack, so the prefix is set once. If the lambda throws, the flag
    // stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        Utils::SetLogFilePrefix(
            ApplicationSettings::ApplicationSettings::Instance().GetLogsDirectory() + L"Log");
    });
}

} // namespace

void CopyTriple(const std::vector<float>& table, unsigned index, float* x, float* y, float* z)
{
    if (index >= table.size() / 3)
        return;
    // Widened before the multiplication so that a large index can't wrap in 32 bits.
    const float* element = table.data() + 3 * static_cast<std::size_t>(index);
    std::memcpy(x, element, sizeof(float));
    std::memcpy(y, element + 1, sizeof(float));
    std::memcpy(z, element + 2, sizeof(float));
}

void CopyTriple(const std::vector<std::int32_t>& table, unsigned index, int* a, int* b, int* c)
{
    if (index >= table.size() / 3)
        return;
    const std::int32_t* element = table.data() + 3 * static_cast<std::size_t>(index);
    *a = element[0];
    *b = element[1];
    *c = element[2];
}

void BuildBuffer(PackMesh& mesh)
{
    // The pointer is set before the buffer is allocated, so a failed Allocate is not tried again.
    if (mesh.buffer)
        return;
    PointLogAtProgramFolder();
    // Without memory this gives null instead of throwing, and the next draw makes a new attempt.
    mesh.buffer = new (std::nothrow) OpenGL::VertexBuffer;
    if (!mesh.buffer)
        return;
    const unsigned faceCount = static_cast<unsigned>(mesh.GetFaceCount());
    const unsigned pointCount = static_cast<unsigned>(mesh.GetPointCount());
    if (!mesh.buffer->Allocate(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals, faceCount))
        return;
    float* positions = mesh.buffer->GetPositions();
    float* normals = mesh.buffer->GetNormals();
    // Points are not shared between faces, as each face needs its own flat normal. A face takes
    // nine floats, so face 2 starts at float 18.
    for (unsigned f = 0; f < faceCount; ++f) {
        float corner[3][3] = {};
        for (int j = 0; j < 3; ++j) {
            const auto index = static_cast<unsigned>(mesh.faces[3 * f + static_cast<unsigned>(j)]);
            // A negative index becomes a huge unsigned value and is caught by the same test.
            if (index >= pointCount)
                continue; // a broken face stays at the origin rather than reading past the table
            std::memcpy(
                corner[j], mesh.points.data() + 3 * static_cast<std::size_t>(index), sizeof(corner[j]));
        }
        if (positions)
            std::memcpy(positions + 9 * static_cast<std::size_t>(f), corner, sizeof(corner));
        if (normals) {
            const float u[3]
                = { corner[0][0] - corner[2][0], corner[0][1] - corner[2][1], corner[0][2] - corner[2][2] };
            const float v[3]
                = { corner[1][0] - corner[2][0], corner[1][1] - corner[2][1], corner[1][2] - corner[2][2] };
            // For corners (1,0,0), (0,1,0), (0,0,0), u is (1,0,0), v is (0,1,0) and n is (0,0,1).
            // The length is twice the face's area, so a face without area gets a zero normal.
            const float n[3]
                = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
            for (int j = 0; j < 3; ++j)
                std::memcpy(normals + 9 * static_cast<std::size_t>(f) + 3 * static_cast<std::size_t>(j), n,
                    sizeof(n));
        }
    }
    mesh.buffer->SetFilledCount(faceCount);
    mesh.buffer->Upload();
}

void DrawMesh(PackMesh& mesh)
{
    BuildBuffer(mesh);
    if (mesh.buffer)
        mesh.buffer->OGLRender(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals);
}

} // namespace Zelk::PackMeshes
