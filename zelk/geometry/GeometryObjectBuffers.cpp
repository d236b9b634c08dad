#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/Progress.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

namespace Zelk::Geometry {

namespace {

const Color kSelectionColor { 0.05f, 0.7f, 0.9f, 1.0f };
// Below this the file's order costs the renderer nothing worth a sort.
constexpr unsigned kReorderedFaces = 4096;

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
        // The fill shares vertices between faces, so a later highlight refills instead of
        // painting the kept arrays.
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
    const unsigned vertexCount = GetVertexCount();
    const RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    const RenderableTextureCoordinates* coordinates = GetTextureCoordinates();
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
    // A plain face draws the shared vertices at its corners; the others get three of their own.
    const auto isPlain = [&](const RenderableFace& face, Color& region, bool& inRegion) {
        const bool smooth = face.flags & RenderableFace::Smooth;
        inRegion = regionColours && (face.flags & RenderableFace::InRegion) && m_scene
            && m_scene->GetRegionColor(face.regionId, region);
        return smooth && !textured && !inRegion && !(face.flags & RenderableFace::Selected)
            && !(hideNotOriginal && face.marked);
    };

    // Vertex v first holds what a smooth, plain face draws at its corner v; the corners of other
    // faces (flat, faded, in a region, selected, textured) get vertices of their own after them.
    const std::uint64_t room = std::uint64_t(vertexCount) + 3 * std::uint64_t(faceCount);
    const bool roomFits = room <= std::numeric_limits<unsigned>::max();
    const bool meshExists = faceCount == 0 || (vertices && faces);
    const TriangleDrawOrder* drawOrder = nullptr;
    bool mapped = false;
    // Written straight into the GL stores when the driver maps them: that needs the exact vertex
    // count first, which one pass over the faces' flags gives.
    if (roomFits && meshExists && faceCount > 0 && (!textured || coordinates)
        && OpenGL::Extensions::HasCurrentContext() && gl->HasMappedBuffers()) {
        drawOrder = &DrawOrder(textured, objectAlpha, hideNotOriginal);
        std::uint64_t ownCorners = 0;
        Color region;
        bool inRegion = false;
        for (unsigned i = 0; i < faceCount; ++i)
            ownCorners += isPlain(faces[i], region, inRegion) ? 0 : 3;
        mapped = vertexCount + ownCorners <= room
            && m_vertexBuffer.MapIndexed(flags, faceCount, static_cast<unsigned>(vertexCount + ownCorners));
    }
    m_buffersAllocated = mapped
        || (roomFits && m_vertexBuffer.AllocateIndexed(flags, faceCount, static_cast<unsigned>(room)));
    if (m_buffersAllocated) {
        float* positions = m_vertexBuffer.GetPositions();
        float* normals = m_vertexBuffer.GetNormals();
        float* colors = m_vertexBuffer.GetColors();
        float* uvs = m_vertexBuffer.GetTextureCoordinates();
        unsigned* indices = m_vertexBuffer.GetIndices();
        const bool arraysExist = positions && normals
            && (textured ? uvs != nullptr && coordinates : colors != nullptr)
            && (faceCount == 0 || (vertices && faces && indices));
        if (arraysExist) {
            m_vertexBuffer.SetFilledCount(faceCount);
            if (!drawOrder)
                drawOrder = &DrawOrder(textured, objectAlpha, hideNotOriginal);
            const bool reordered = !drawOrder->facePlaces.empty();
            const std::uint32_t* vertexPlaces = drawOrder->vertexPlaces.data();
            const std::uint32_t* facePlaces = drawOrder->facePlaces.data();
            const Math::Vector* offsets = GetSoftTissueOffsets();
            for (unsigned v = 0; v < vertexCount; ++v) {
                const unsigned s = reordered ? vertexPlaces[v] : v;
                const RenderableVertex& vertex = vertices[v];
                const Math::Point p = vertex.position + (offsets ? offsets[v] : Math::Vector());
                float* pos = positions + 3 * s;
                pos[0] = p.x, pos[1] = p.y, pos[2] = p.z;
                float* nor = normals + 3 * s;
                nor[0] = vertex.normal.x, nor[1] = vertex.normal.y, nor[2] = vertex.normal.z;
                if (textured)
                    continue;
                float* c = colors + 4 * s;
                if (scanColours) {
                    const Color& a = vertex.adjustedColor;
                    c[0] = a.r, c[1] = a.g, c[2] = a.b;
                } else if (!vertexColours) {
                    c[0] = objectColor.r * mr, c[1] = objectColor.g * mg, c[2] = objectColor.b * mb;
                } else {
                    const Color& a = vertex.color;
                    c[0] = a.r * mr, c[1] = a.g * mg, c[2] = a.b * mb;
                }
                c[3] = objectAlpha;
            }

            unsigned filled = vertexCount;
            // The corners of a face this many ahead that needs vertices of its own are fetched now:
            // in a mesh read from a file whose triangles come in no order each corner is a random
            // read of the large vertex array.
            constexpr unsigned kAhead = 8;
            constexpr std::uint8_t kOwnCorners = RenderableFace::InRegion | RenderableFace::Selected;
            for (unsigned i = 0; i < faceCount; ++i) {
                const unsigned t = reordered ? facePlaces[i] : i;
                if (i + kAhead < faceCount) {
                    const RenderableFace& ahead = faces[i + kAhead];
                    if (textured || !(ahead.flags & RenderableFace::Smooth) || (ahead.flags & kOwnCorners)
                        || ahead.marked)
                        for (const std::uint32_t corner : ahead.indices)
                            if (corner < vertexCount) {
                                __builtin_prefetch(&vertices[corner].position);
                                __builtin_prefetch(&vertices[corner].adjustedColor);
                            }
                }
                const RenderableFace& face = faces[i];
                const float alpha = (hideNotOriginal && face.marked) ? 0.1f : objectAlpha;
                const bool smooth = face.flags & RenderableFace::Smooth;
                Color region;
                bool inRegion = false;
                if (isPlain(face, region, inRegion)) {
                    for (int k = 0; k < 3; ++k)
                        indices[3 * t + k] = reordered ? vertexPlaces[face.indices[k]] : face.indices[k];
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    const RenderableVertex& v = vertices[face.indices[k]];
                    const Math::Point p = v.position + (offsets ? offsets[face.indices[k]] : Math::Vector());
                    const Math::Vector& n = smooth ? v.normal : face.normal;
                    float* pos = positions + 3 * (filled + k);
                    pos[0] = p.x, pos[1] = p.y, pos[2] = p.z;
                    float* nor = normals + 3 * (filled + k);
                    nor[0] = n.x, nor[1] = n.y, nor[2] = n.z;
                    indices[3 * t + k] = filled + k;
                }
                if (textured) {
                    const RenderableTextureCoordinates& uv = coordinates[i];
                    for (int k = 0; k < 3; ++k) {
                        uvs[2 * (filled + k)] = uv.uv[k][0];
                        uvs[2 * (filled + k) + 1] = uv.uv[k][1];
                    }
                    filled += 3;
                    continue;
                }
                float* c = colors + 4 * filled;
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
                if (inRegion)
                    PutColor(c, region.r * mr, region.g * mg, region.b * mb, alpha);
                if (face.flags & RenderableFace::Selected)
                    PutColor(
                        c, kSelectionColor.r * mr, kSelectionColor.g * mg, kSelectionColor.b * mb, alpha);
                filled += 3;
            }
            assert((!mapped || filled == m_vertexBuffer.GetVertexCapacity())
                && "the count pass and the fill disagree");
            m_vertexBuffer.SetFilledVertexCount(filled);
        }
    }
    m_vertexBuffer.Upload();
}

const TriangleDrawOrder& GeometryObject::DrawOrder(bool textured, float alpha, bool hideNotOriginal)
{
    // See-through drawing blends the triangles in the order they come, so only an object drawn
    // opaque is reordered; one drawn see-through once keeps the file's order from then on.
    bool opaque = !textured && alpha > 0.9999f && !m_keepFaceOrder;
    if (opaque && hideNotOriginal) {
        const RenderableFace* faces = GetFaces();
        for (unsigned f = 0; f < GetFaceCount() && opaque; ++f)
            opaque = !faces[f].marked;
    }
    if (!opaque || GetFaceCount() < kReorderedFaces || GetVertexCount() == 0) {
        m_drawOrder = TriangleDrawOrder();
        m_drawOrderFaces = 0;
        m_drawOrderVertices = 0;
        return m_drawOrder;
    }
    // Any order of the faces draws an opaque mesh the same, so one made for an earlier mesh of the
    // same size still serves.
    if (m_drawOrderFaces != GetFaceCount() || m_drawOrderVertices != GetVertexCount()) {
        m_drawOrder = MakeTriangleDrawOrder(GetFaces(), GetFaceCount(), GetVertices(), GetVertexCount());
        m_drawOrderFaces = GetFaceCount();
        m_drawOrderVertices = GetVertexCount();
    }
    return m_drawOrder;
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
