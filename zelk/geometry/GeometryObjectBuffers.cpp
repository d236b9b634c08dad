#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Progress.h"

#include <cstdint>

namespace Zelk::Geometry {

namespace {

const Color kSelectionColor { 0.05f, 0.7f, 0.9f, 1.0f };

void PutColor(float* out, float r, float g, float b, float a)
{
    for (int k = 0; k < 3; ++k) {
        out[4 * k + 0] = r;
        out[4 * k + 1] = g;
        out[4 * k + 2] = b;
        out[4 * k + 3] = a;
    }
}

} // namespace

void GeometryObject::UpdateBuffers(bool vertexColours, bool regionColours)
{
    if (m_highlightDirty)
        RefreshSelectedFaces();
    if (m_buffersDirty) {
        FillVertexBuffer(vertexColours, regionColours);
        if (!m_highlightDirty)
            m_vertexBuffer.FreeClientArrays();
    }
    m_buffersDirty = false;
    m_highlightDirty = false;
}

void GeometryObject::FillVertexBuffer(bool vertexColours, bool regionColours)
{
    using OpenGL::VertexBuffer;
    const bool textured = GetTextureCoordinateCount() > 0;
    const unsigned flags = VertexBuffer::Positions | VertexBuffer::Normals
        | (textured ? VertexBuffer::TextureCoordinates : VertexBuffer::Colors);
    const unsigned faceCount = GetFaceCount();
    m_buffersAllocated = m_vertexBuffer.Allocate(flags, faceCount);
    if (m_buffersAllocated) {
        float* positions = m_vertexBuffer.GetPositions();
        float* normals = m_vertexBuffer.GetNormals();
        float* colors = m_vertexBuffer.GetColors();
        float* uvs = m_vertexBuffer.GetTextureCoordinates();
        const RenderableVertex* vertices = GetVertices();
        const RenderableFace* faces = GetFaces();
        const RenderableTextureCoordinates* coordinates = GetTextureCoordinates();
        const bool arraysExist = positions && normals
            && (textured ? uvs != nullptr && coordinates : colors != nullptr)
            && (faceCount == 0 || (vertices && faces));
        if (arraysExist) {
            m_vertexBuffer.SetFilledCount(faceCount);
            const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
            const bool hideNotOriginal = settings.GetHideNotOriginal();
            const bool scanColours = settings.GetShowScanColors();
            const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
            const float mr = gl->GetRedMultiplier();
            const float mg = gl->GetGreenMultiplier();
            const float mb = gl->GetBlueMultiplier();

            Color objectColor = m_parameters.color;
            Color groupColor;
            if (m_scene && IsInGroup() && m_scene->GetGroupColor(GetGroupId(), groupColor))
                objectColor = groupColor;
            const float objectAlpha = objectColor.a;

            // The corners of a face this many ahead are fetched now: in a mesh read from a file whose
            // triangles come in no order each corner is a random read of the large vertex array.
            constexpr unsigned kAhead = 8;
            const unsigned vertexCount = GetVertexCount();
            for (unsigned i = 0; i < faceCount; ++i) {
                if (i + kAhead < faceCount) {
                    for (const std::uint32_t corner : faces[i + kAhead].indices)
                        if (corner < vertexCount) {
                            __builtin_prefetch(&vertices[corner].position);
                            __builtin_prefetch(&vertices[corner].adjustedColor);
                        }
                }
                const RenderableFace& face = faces[i];
                const float alpha = (hideNotOriginal && face.marked) ? 0.1f : objectAlpha;
                const bool smooth = face.flags & RenderableFace::Smooth;
                for (int k = 0; k < 3; ++k) {
                    const RenderableVertex& v = vertices[face.indices[k]];
                    const Math::Point p = v.position + v.softTissueOffset;
                    const Math::Vector& n = smooth ? v.normal : face.normal;
                    float* pos = positions + 9 * i + 3 * k;
                    pos[0] = p.x, pos[1] = p.y, pos[2] = p.z;
                    float* nor = normals + 9 * i + 3 * k;
                    nor[0] = n.x, nor[1] = n.y, nor[2] = n.z;
                }
                if (textured) {
                    const RenderableTextureCoordinates& t = coordinates[i];
                    for (int k = 0; k < 3; ++k) {
                        uvs[6 * i + 2 * k] = t.uv[k][0];
                        uvs[6 * i + 2 * k + 1] = t.uv[k][1];
                    }
                    continue;
                }
                float* c = colors + 12 * i;
                if (scanColours) {
                    for (int k = 0; k < 3; ++k) {
                        const Color& a = vertices[face.indices[k]].adjustedColor;
                        c[4 * k] = a.r, c[4 * k + 1] = a.g, c[4 * k + 2] = a.b, c[4 * k + 3] = alpha;
                    }
                } else if (!vertexColours) {
                    PutColor(c, objectColor.r * mr, objectColor.g * mg, objectColor.b * mb, alpha);
                } else if (smooth) {
                    for (int k = 0; k < 3; ++k) {
                        const Color& a = vertices[face.indices[k]].color;
                        c[4 * k] = a.r * mr, c[4 * k + 1] = a.g * mg, c[4 * k + 2] = a.b * mb;
                        c[4 * k + 3] = alpha;
                    }
                } else {
                    float r = 0.0f, g = 0.0f, b = 0.0f;
                    for (int k = 0; k < 3; ++k) {
                        const Color& a = vertices[face.indices[k]].color;
                        r += a.r, g += a.g, b += a.b;
                    }
                    PutColor(c, r / 3.0f * mr, g / 3.0f * mg, b / 3.0f * mb, alpha);
                }
                Color region;
                if (regionColours && (face.flags & RenderableFace::InRegion) && m_scene
                    && m_scene->GetRegionColor(face.regionId, region))
                    PutColor(c, region.r * mr, region.g * mg, region.b * mb, alpha);
                if (face.flags & RenderableFace::Selected)
                    PutColor(
                        c, kSelectionColor.r * mr, kSelectionColor.g * mg, kSelectionColor.b * mb, alpha);
            }
        }
    }
    m_vertexBuffer.Upload();
}

bool GeometryObject::ExportToSTL(const std::wstring& path)
{
    SetExportPath(path);
    m_jobKind = JobExport;
    if (m_progress)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    return m_exportResult;
}

void GeometryObject::ResetOcclusionStatistics()
{
    for (int i = 0; i < 9; ++i) {
        m_occlusionCounts[i] = 0;
        m_occlusionSums[i] = 0.0f;
    }
}

void GeometryObject::SetOcclusionStatistics(const unsigned counts[9], const float sums[9])
{
    for (int i = 0; i < 9; ++i) {
        m_occlusionCounts[i] = counts[i];
        m_occlusionSums[i] = sums[i];
    }
}

void GeometryObject::GetOcclusionStatistics(unsigned counts[9], float sums[9]) const
{
    for (int i = 0; i < 9; ++i) {
        counts[i] = m_occlusionCounts[i];
        sums[i] = m_occlusionSums[i];
    }
}

void GeometryObject::ClearVertexNeighbours()
{
    m_toothInfluence.Clear();
}

} // namespace Zelk::Geometry
