/*
 * Reads one module of an embedded mesh block in place. Attach checks the header and the module's
 * seven table offsets and keeps views into the block, which must therefore outlive them; GetPoint
 * and GetFace read single elements through those views. Draw expands the body tables into a vertex
 * buffer on its first call and reuses it, so Attach has to succeed before that and a later one
 * does not change the picture.
 */
#include "BracketMeshModule.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/opengl/VertexBuffer.h"
#include "zelk/utils/Log.h"

#include <cstring>
#include <mutex>

namespace Zelk::BracketPacks {

namespace {

// The pack's own log function writes "Log<date>.log" into the program's log folder.
void PointLogAtProgramFolder()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Utils::SetLogFilePrefix(ApplicationSettings::ApplicationSettings::Instance().GetLogsDirectory() + L"Log");
    });
}

float ToFloat(std::uint32_t word)
{
    // Copying the bytes reinterprets the word without breaking the aliasing rules, as a pointer
    // cast would.
    float value;
    std::memcpy(&value, &word, sizeof(value));
    return value;
}

} // namespace

bool BracketMeshModule::Attach(const std::uint32_t* block, std::size_t words, int module)
{
    // Two header words, then seven offsets a module: module 3 has its offsets from word 23.
    const std::size_t directory = 2 + static_cast<std::size_t>(module) * BracketMeshBlob::kTablesPerModule;
    if (!block || words < 2 || block[0] != BracketMeshBlob::kMagic || module < 0
        || static_cast<std::uint32_t>(module) >= block[1] || directory + BracketMeshBlob::kTablesPerModule > words)
        return false;
    // Filled locally first, so a block that fails halfway leaves the earlier views as they were.
    TableView tables[BracketMeshBlob::kTablesPerModule];
    for (int t = 0; t < BracketMeshBlob::kTablesPerModule; ++t) {
        const std::size_t offset = block[directory + static_cast<std::size_t>(t)];
        // The offset is tested first because the subtraction would wrap otherwise, and dividing
        // avoids overflow from a huge count. In a block of 23 words, offset 16 leaves six after
        // the count, room for two elements.
        if (offset >= words || (words - offset - 1) / 3 < block[offset])
            return false;
        tables[t].count = block[offset];
        tables[t].data = block + offset + 1;
    }
    std::memcpy(m_tables, tables, sizeof(m_tables));
    return true;
}

void BracketMeshModule::GetPoint(BracketMeshBlob::Table table, unsigned index, float* x, float* y, float* z) const
{
    const TableView& view = m_tables[table];
    if (index >= view.count)
        return;
    const std::uint32_t* element = view.data + 3 * static_cast<std::size_t>(index);
    *x = ToFloat(element[0]);
    *y = ToFloat(element[1]);
    *z = ToFloat(element[2]);
}

void BracketMeshModule::GetFace(BracketMeshBlob::Table table, unsigned index, int* a, int* b, int* c) const
{
    const TableView& view = m_tables[table];
    if (index >= view.count)
        return;
    const std::uint32_t* element = view.data + 3 * static_cast<std::size_t>(index);
    *a = static_cast<int>(element[0]);
    *b = static_cast<int>(element[1]);
    *c = static_cast<int>(element[2]);
}

void BracketMeshModule::Draw()
{
    if (!m_buffer)
        BuildBuffer();
    m_buffer->OGLRender(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals);
}

void BracketMeshModule::BuildBuffer()
{
    PointLogAtProgramFolder();
    // Set before Allocate, so a failed allocation is not tried again on the next draw.
    m_buffer = new OpenGL::VertexBuffer;
    const TableView& points = m_tables[BracketMeshBlob::BodyPoints];
    const TableView& faces = m_tables[BracketMeshBlob::BodyFaces];
    if (!m_buffer->Allocate(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals, faces.count))
        return;
    float* positions = m_buffer->GetPositions();
    float* normals = m_buffer->GetNormals();
    for (std::uint32_t f = 0; f < faces.count; ++f) {
        // Shared points are written out once per face, nine floats each, because every corner
        // carries its own face's normal.
        float corner[3][3] = {};
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t index = faces.data[3 * f + static_cast<std::uint32_t>(j)];
            if (index >= points.count)
                continue; // a broken face stays at the origin rather than reading past the table
            for (int k = 0; k < 3; ++k)
                corner[j][k] = ToFloat(points.data[3 * index + static_cast<std::uint32_t>(k)]);
        }
        if (positions)
            std::memcpy(positions + 9 * static_cast<std::size_t>(f), corner, sizeof(corner));
        if (normals) {
            // (first - third) x (second - third), not normalised: every corner gets the face's normal.
            const float u[3] = { corner[0][0] - corner[2][0], corner[0][1] - corner[2][1], corner[0][2] - corner[2][2] };
            const float v[3] = { corner[1][0] - corner[2][0], corner[1][1] - corner[2][1], corner[1][2] - corner[2][2] };
            // Corners (1, 0, 0), (0, 1, 0) and the origin give (0, 0, 1); the length is twice the
            // triangle's area.
            const float n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
            for (int j = 0; j < 3; ++j)
                std::memcpy(normals + 9 * static_cast<std::size_t>(f) + 3 * static_cast<std::size_t>(j), n, sizeof(n));
        }
    }
    m_buffer->SetFilledCount(faces.count);
    m_buffer->Upload();
}

} // namespace Zelk::BracketPacks
