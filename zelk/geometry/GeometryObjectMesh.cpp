/*
 * Derives an object's other forms from its render vertices and faces: the two editing meshes,
 * normals, bounding boxes and highlight colours; it also loads, smooths, welds and moves the
 * object. The render arrays are the source, and the built flags make CreateMesh and
 * CreateMeshLibMesh return at once while they are set. After an edit of the arrays,
 * UpdateAfterMeshChange drops what was derived and recomputes normals and box. The vertex buffer
 * is refreshed through m_buffersDirty, apart from selection colours, which can be written in
 * place.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/RenderableNormals.h"
#include "zelk/geometry/VertexWelds.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/opengl/Extensions.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

MeshLib::Color ToMeshLibColor(const Color& c)
{
    return MeshLib::Color { c.r, c.g, c.b, c.a };
}

// Reads byte by byte order, not by the machine's own, and p needs no alignment.
std::uint32_t ReadU32(const unsigned char* p)
{
    return qFromLittleEndian<quint32>(p);
}

float ReadFloat(const unsigned char* p)
{
    // The bits are copied rather than the pointer cast, which would break aliasing rules. Bytes 00
    // 00 80 3F give 1.0.
    const std::uint32_t bits = ReadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace

// The argument counts only when the mesh is really built: while m_meshBuilt is set, a call with
// the other value returns and leaves the mesh in its earlier coordinates.
void GeometryObject::CreateMesh(bool worldCoordinates)
{
    if (m_meshBuilt)
        return;
    if (!m_mesh)
        m_mesh = new Mesh::Mesh();
    m_mesh->Clear();
    m_mesh->Reserve(static_cast<int>(GetVertexCount()), static_cast<int>(GetFaceCount()));
    const Math::Matrix model = GetModelMatrix();

    // Maps a render vertex index to the index AddVertex returned, so the faces do not rely on the
    // two being equal.
    std::vector<int> map;
    map.reserve(GetVertexCount());
    const RenderableVertex* vertices = GetVertices();
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        Math::Point p = vertices[i].position;
        if (worldCoordinates)
            p.Transform(model);
        const int index = m_mesh->AddVertex(p.x, p.y, p.z);
        map.push_back(index);
        Mesh::Vertex* v = m_mesh->GetVertex(index);
        v->normal = vertices[i].normal;
        v->color[0] = vertices[i].color.r;
        v->color[1] = vertices[i].color.g;
        v->color[2] = vertices[i].color.b;
        v->color[3] = vertices[i].color.a;
    }
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        // Faces with an index out of range, and those AddTriangle refuses with a negative result,
        // are skipped. Triangle numbers can therefore fall behind face numbers and must not be
        // used as such.
        if (c[0] >= map.size() || c[1] >= map.size() || c[2] >= map.size())
            continue;
        const int t = m_mesh->AddTriangle(map[c[0]], map[c[1]], map[c[2]], 1);
        if (t < 0)
            continue;
        Mesh::Triangle* triangle = m_mesh->GetTriangle(t);
        triangle->flat = 0;
        triangle->selected = (faces[f].flags & RenderableFace::Selected) ? 1 : 0;
    }
    m_meshBuilt = true;
}

// Vertices at one position are welded on the way in, so several entries of corners may point to
// the same vertex. Colours, label and original mark are set again for each of them, and the last
// one's values stay.
void GeometryObject::FillMeshLibMesh(MeshLib::Mesh& target) const
{
    target.Clear();
    target.Reserve(GetVertexCount(), GetFaceCount());
    std::vector<MeshLib::Vertex*> corners;
    corners.reserve(GetVertexCount());
    const RenderableVertex* vertices = GetVertices();
    const unsigned count = GetVertexCount();
    // The weld waits on memory far more than on arithmetic: each vertex's search starts its loads
    // some vertices ahead, so that several are under way at once.
    constexpr unsigned kPrefetchDistance = 4;
    // Keys are worked out once up front, because each is needed in three prefetch steps.
    std::vector<MeshLib::PositionIndex::Key> keys(count);
    for (unsigned i = 0; i < count; ++i) {
        const Math::Point& p = vertices[i].position;
        keys[i] = target.GetPositionKey(glm::dvec3(p.x, p.y, p.z));
    }
    for (unsigned i = 0; i < count; ++i) {
        for (int step = 0; step < 3; ++step) {
            // The three steps run 12, 8 and 4 vertices ahead: vertex 12 gets step 0 at i = 0, step
            // 1 at i = 4 and step 2 at i = 8, before it is added at i = 12.
            const unsigned ahead = i + kPrefetchDistance * unsigned(3 - step);
            if (ahead < count)
                target.PrefetchPosition(keys[ahead], step);
        }
        const RenderableVertex& source = vertices[i];
        MeshLib::Vertex* v = target.AddVertex(source.position.x, source.position.y, source.position.z);
        v->SetColor(0, ToMeshLibColor(source.color));
        v->SetColor(1, ToMeshLibColor(source.sourceColor));
        v->SetLabel(source.meshTag);
        v->SetOriginal(source.original != 0);
        corners.push_back(v);
    }
    const RenderableFace* faces = GetFaces();
    std::vector<MeshLib::Vertex*> polygon(3);
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        // corners has one entry per render vertex, welded or not, so face indices apply to it
        // directly.
        const auto& c = faces[f].indices;
        if (c[0] >= corners.size() || c[1] >= corners.size() || c[2] >= corners.size())
            continue;
        polygon[0] = corners[c[0]];
        polygon[1] = corners[c[1]];
        polygon[2] = corners[c[2]];
        target.AddPolygon(polygon, false);
    }
}

namespace {

// The mesh a second fill from the same object would give: the filled mesh's vertices in order,
// apart already, so without the weld's searches, with their values, then its polygons.
void CopyFilledMesh(const MeshLib::Mesh& filled, MeshLib::Mesh& target)
{
    target.Clear();
    target.Reserve(filled.GetVertexCount(), filled.GetPolygonCount());
    const std::vector<MeshLib::Vertex*>& from = filled.GetVertexList();
    std::vector<MeshLib::Vertex*> copies;
    copies.reserve(from.size());
    // Filing a vertex writes its hash bucket and its cell's occupancy bits: both fetched a few
    // vertices ahead.
    constexpr std::size_t kPrefetchDistance = 8;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (i + kPrefetchDistance < from.size())
            target.PrefetchPosition(target.GetPositionKey(from[i + kPrefetchDistance]->GetPosition()), 0);
        const MeshLib::Vertex* v = from[i];
        // Skips the search for an equal position, which is right only because the weld has already
        // left one vertex per position in the source.
        MeshLib::Vertex* copy = target.AddDistinctVertex(v->GetPosition());
        copy->SetColor(0, v->GetColor(0));
        copy->SetColor(1, v->GetColor(1));
        copy->SetLabel(v->GetLabel());
        copy->SetOriginal(v->IsOriginal());
        copies.push_back(copy);
    }
    // The filled mesh's polygons obey the mesh's rules already, so their copies need no checks.
    std::vector<MeshLib::Vertex*> corners;
    for (const MeshLib::Polygon* polygon : filled.GetPolygonList()) {
        corners.clear();
        // Relies on a vertex's index being its place in the filled mesh's vertex list, the order
        // in which copies was filled.
        for (const MeshLib::Vertex* corner : polygon->GetVertexList())
            corners.push_back(copies[corner->GetIndex()]);
        target.AddDistinctPolygon(corners.data(), corners.size(), polygon->IsFlat());
    }
}

} // namespace

// Keeps two meshes: the working one, filled again whenever its flag has been cleared, and the
// initial one, filled only when it is first created. Later rebuilds leave the initial mesh alone,
// so it goes on holding the shape of that first build.
void GeometryObject::CreateMeshLibMesh()
{
    if (m_meshLibMeshBuilt)
        return;
    if (!m_meshLibMesh)
        m_meshLibMesh = new MeshLib::Mesh();
    bool initialIsNew = false;
    if (!m_initialMeshLibMesh) {
        m_initialMeshLibMesh = new MeshLib::Mesh();
        initialIsNew = true;
    }
    FillMeshLibMesh(*m_meshLibMesh);
    m_meshLibMeshBuilt = true;
    // Must come after the fill, since it copies the working mesh instead of welding the same
    // vertices a second time.
    if (initialIsNew)
        CopyFilledMesh(*m_meshLibMesh, *m_initialMeshLibMesh);
}

void GeometryObject::CalculateNormals()
{
    // Normals are recomputed after every change of the mesh; so is the pick tree.
    InvalidatePickTree();
    // One pass in face order: a split of the faces or vertices between threads needs a second
    // random pass over the vertices, which on two to eight cores took longer than the one.
    RenderableVertex* vertices = GetVertices();
    const unsigned vertexCount = GetVertexCount();
    for (unsigned i = 0; i < vertexCount; ++i)
        vertices[i].normal = Math::Vector();
    RenderableNormals(GetFaces(), GetFaceCount(), vertices, vertexCount).Finish();
}

void GeometryObject::CalculateBoundBoxLimits()
{
    InvalidatePickTree();
    const unsigned count = GetVertexCount();
    if (count == 0) {
        m_boundBox = Math::BoundingBox();
        return;
    }
    const RenderableVertex* vertices = GetVertices();
    // Starting from the first vertex keeps the origin out of the box: x values 5 and 7 give 5 to
    // 7, not 0 to 7.
    m_boundBox.Reset(vertices[0].position);
    for (unsigned i = 0; i < count; ++i)
        m_boundBox.AddPoint(vertices[i].position);
}

// Places the vertices themselves, not the corners of the local box, which gives a tight fit. The
// points (1, 0), (0, 1), (-1, 0), (0, -1) turned by 45 degrees span about -0.71 to 0.71; the
// turned corners of their box would span -1.41 to 1.41. Without vertices, out is a default box.
Math::BoundingBox& GeometryObject::GetWorldBoundBox(Math::BoundingBox& out) const
{
    out = Math::BoundingBox();
    const unsigned count = GetVertexCount();
    if (count == 0)
        return out;
    const Math::Matrix model = GetModelMatrix();
    const RenderableVertex* vertices = GetVertices();
    out.Reset(vertices[0].position * model);
    for (unsigned i = 0; i < count; ++i)
        out.AddPoint(vertices[i].position * model);
    return out;
}

// To be called once the vertex and face arrays have their final content, since normals and limits
// are computed from them here.
void GeometryObject::UpdateAfterMeshChange()
{
    m_boundBox.children.clear();
    m_boundBox.vertices.clear();
    m_boundBox.faces.clear();
    // The emptied tree must not pass for a built one, or inside tests would find no faces.
    m_boundBoxCalculated = false;
    InvalidateMeshAnalyses();
    CalculateNormals();
    CalculateBoundBoxLimits();
    m_buffersDirty = true;
}

// Moves the object by m in the space its transformation leads to: m goes on the left and acts
// after the existing placement, so a shift along x follows that space's x axis, not the object's.
// The current point moves along and keeps its place relative to the object. With a set, the state
// and view notices are left out.
void GeometryObject::ApplyMatrix(const Math::Matrix& m, History::HistorySet* set)
{
    // Recorded before the change, as the old values are gone afterwards.
    RecordParameters(set);
    Math::Point& pivot = m_parameters.points[m_parameters.currentPoint];
    pivot.Transform(m);
    Math::Matrix transformation = m;
    transformation.Multiply(m_parameters.transformation);
    m_parameters.transformation = transformation;
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

// Shifts the current point alone; the object's transformation stays, so the point moves relative
// to the object.
void GeometryObject::ApplyMatrixToPivot(const Math::Matrix& m, History::HistorySet* set)
{
    RecordParameters(set);
    m_parameters.points[m_parameters.currentPoint].Transform(m);
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

void GeometryObject::WeldVertices(bool positionsDistinct)
{
    VertexWelds(GetVertices(), GetVertexCount(), positionsDistinct).ApplyTo(*this);
    m_buffersDirty = true;
}

// Layout: vertex count, 12 bytes of coordinates per vertex, face count, 12 bytes of indices per
// face, all little-endian. Bytes after the last face are ignored. Sizes and indices are checked
// before the first array is created, so a malformed buffer returns false with the object
// unchanged.
bool GeometryObject::SetMeshFromBuffer(const void* data, std::size_t byteCount)
{
    if (!data || byteCount < 8)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Held in 64 bits so that 12 times a 32-bit count cannot wrap and slip past the size checks.
    // Three vertices and one face put the face count at byte 40 and need 56 bytes in total.
    const std::uint64_t vertexCount = ReadU32(bytes);
    const std::uint64_t facesAt = 4 + 12 * vertexCount;
    if (byteCount < facesAt + 4)
        return false;
    const std::uint64_t faceCount = ReadU32(bytes + facesAt);
    if (byteCount < facesAt + 4 + 12 * faceCount)
        return false;
    const unsigned char* indices = bytes + facesAt + 4;
    for (std::uint64_t i = 0; i < 3 * faceCount; ++i) {
        if (ReadU32(indices + 4 * i) >= vertexCount)
            return false;
    }

    if (!CreateVertices(static_cast<unsigned>(vertexCount)))
        return false;
    RenderableVertex* vertices = GetVertices();
    for (std::uint64_t i = 0; i < vertexCount; ++i) {
        const unsigned char* p = bytes + 4 + 12 * i;
        vertices[i].position = Math::Point(ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8));
    }
    if (!CreateFaces(static_cast<unsigned>(faceCount)))
        return false;
    RenderableFace* faces = GetFaces();
    for (std::uint64_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            faces[f].indices[k] = ReadU32(indices + 12 * f + 4 * k);
    }
    CalculateNormals();
    return true;
}

// Each pass moves a vertex to the mean of the corners of its faces. Neighbours are found by shared
// index, not by position: a face that shares no vertex with another shrinks to its centre in one
// pass. The bounding box is not recomputed here.
void GeometryObject::Smooth(unsigned iterations)
{
    RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    const unsigned vertexCount = GetVertexCount();
    std::vector<Math::Vector> sums(vertexCount);
    std::vector<unsigned> counters(vertexCount);
    for (unsigned it = 0; it < iterations; ++it) {
        std::fill(sums.begin(), sums.end(), Math::Vector());
        std::fill(counters.begin(), counters.end(), 0u);
        for (unsigned f = 0; f < GetFaceCount(); ++f) {
            const auto& c = faces[f].indices;
            if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
                continue;
            Math::Vector corners(vertices[c[0]].position);
            corners += vertices[c[1]].position;
            corners += vertices[c[2]].position;
            for (std::uint32_t index : c) {
                sums[index] += corners;
                // Three positions were added, the vertex's own among them. Inside a ring of six
                // faces that makes 18: the vertex weighs 6/18 and each of its six neighbours 2/18.
                counters[index] += 3;
            }
        }
        // Positions are written only after the sums are complete, so the result does not depend on
        // the order of the faces.
        for (unsigned i = 0; i < vertexCount; ++i) {
            if (counters[i] != 0)
                sums[i] *= 1.0f / static_cast<float>(counters[i]);
            vertices[i].position = Math::Point(sums[i]);
        }
    }
    CalculateNormals();
}

// Carries a frame vector on to the next direction: the new one lies in the plane of frame and
// direction, at right angles to the projection of next. All three arguments are changed, as they
// are normalised in place. Frame and direction must not be parallel, and next must not stand
// upright on their plane, or there is no direction to work with.
void GeometryObject::ProjectFrameVector(Math::Vector& frame, Math::Vector& direction, Math::Vector& next)
{
    frame.Normalize();
    direction.Normalize();
    next.Normalize();
    Math::Plane plane;
    // The plane passes through the origin, so projecting next as a point also projects it as a
    // vector.
    plane.SetByPoints(Math::Point(frame), Math::Point(), Math::Point(direction));
    Math::Vector v(plane.ProjectPoint(Math::Point(next)));
    v.Normalize();
    frame = v.Cross(plane.normal);
}

// Paints the selected faces straight into the colour array, sparing a rebuild of the buffers.
// Faces without the flag keep the colours the array already has.
void GeometryObject::RefreshSelectedFaceColours()
{
    OpenGL::VertexBuffer& buffer = m_vertexBuffer;
    // Indexed vertices are shared between faces: a face's colour cannot change in place.
    const bool holdsArrays = !buffer.IsIndexed() && buffer.GetPositions() && buffer.GetNormals()
        && buffer.GetColors() && (GetTextureCoordinateCount() == 0 || buffer.GetTextureCoordinates());
    if (!holdsArrays) {
        m_buffersDirty = true;
        return;
    }
    float alpha = m_parameters.color.a;
    Color groupColor;
    // In a group whose colour is known, the group's alpha replaces the object's own, so the
    // highlight is as transparent as the group.
    if (m_scene && IsInGroup() && m_scene->GetGroupColor(GetGroupId(), groupColor))
        alpha = groupColor.a;
    if (m_buffersAllocated) {
        // Limited to the buffer's capacity, so that the colour writes below stay inside its array
        // when the object has more faces.
        const unsigned faceCount = std::min(GetFaceCount(), buffer.GetCapacity());
        buffer.SetFilledCount(faceCount);
        const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
        const float highlight[4] = { 0.05f * gl->GetRedMultiplier(), 0.7f * gl->GetGreenMultiplier(),
            0.9f * gl->GetBlueMultiplier(), alpha };
        const RenderableFace* faces = GetFaces();
        float* colors = buffer.GetColors();
        for (unsigned f = 0; f < faceCount; ++f) {
            if (!(faces[f].flags & RenderableFace::Selected))
                continue;
            for (int k = 0; k < 3; ++k)
                std::copy(highlight, highlight + 4, colors + 12 * f + 4 * k);
        }
    }
    buffer.Upload();
}

} // namespace Zelk::Geometry
