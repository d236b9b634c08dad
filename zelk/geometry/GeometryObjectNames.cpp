/*
 * Makes the label shown for an object and replaces an object's mesh as a whole. Both merges differ
 * only in the matrix they hand to MergePlaced and in whether hidden objects count; MergePlaced
 * gathers everything in local arrays before it resizes this object's own. Reversing swaps corners
 * in place, with or without a history entry. Rebuilding goes through m_mesh: the source's
 * triangles are added to it, then ApplyTriangleMesh copies it to the render arrays, renumbered.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/HistoryCommandReverseFaces.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/mesh/Mesh.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace Zelk::Geometry {

namespace {

std::wstring OneDecimal(float value)
{
    // The largest finite float prints as 39 digits, a point and one decimal, 42 characters with a
    // sign, so 64 leave room for the terminator.
    wchar_t text[64];
    std::swprintf(text, 64, L"%.1f", static_cast<double>(value));
    return text;
}

} // namespace

std::wstring GeometryObject::GetDisplayName() const
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const std::wstring& name = m_parameters.name;
    const std::wstring value = OneDecimal(settings.ConvertForceFromGf(m_parameters.vectorValue));
    const std::wstring second = OneDecimal(settings.ConvertForceFromGf(m_parameters.vectorSecondValue));
    // The first matching type decides the label: with the name A, a value of 2.5 and the short
    // unit u, a vector gives "A[2.5 u]" and a force "A[F 2.5 u]". Only the moment label reads the
    // second value.
    if (IsVectorType(m_type))
        return name + L"[" + value + L" " + settings.GetForceUnitShortName() + L"]";
    if (IsForceType(m_type))
        return name + L"[F " + value + L" " + settings.GetForceUnitShortName() + L"]";
    if (IsMomentType(m_type))
        return name + L"[M " + second + L" " + settings.GetForceUnitName() + L"] ";
    return name;
}

bool GeometryObject::MergeFrom(const std::vector<GeometryObject*>& objects)
{
    return MergePlaced(objects, false, [](const GeometryObject* object) { return object->GetModelMatrix(); });
}

bool GeometryObject::MergeVisibleFrom(const std::vector<GeometryObject*>& objects,
    const GeometryObjectIndirectMatrix& indirect, const Math::Matrix& extra)
{
    return MergePlaced(objects, true, [&indirect, &extra](const GeometryObject* object) {
        // Matrix products do not commute, so the order of the two multiplications is part of the
        // placement.
        Math::Matrix m = indirect.GetMatrix(object);
        m.Multiply(extra);
        m.Multiply(object->GetModelMatrix());
        return m;
    });
}

bool GeometryObject::MergePlaced(const std::vector<GeometryObject*>& objects, bool visibleOnly,
    const std::function<Math::Matrix(const GeometryObject*)>& placement)
{
    unsigned vertexCount = 0;
    unsigned faceCount = 0;
    for (const GeometryObject* object : objects) {
        // This test must match the one in the copying loop: the counts taken here size the arrays
        // that the gathered elements are copied into.
        if (visibleOnly && !object->IsVisible())
            continue;
        vertexCount += object->GetVertexCount();
        faceCount += object->GetFaceCount();
    }
    // The sources may include this object: copy before replacing the arrays.
    std::vector<RenderableVertex> vertices;
    std::vector<RenderableFace> faces;
    vertices.reserve(vertexCount);
    faces.reserve(faceCount);
    for (const GeometryObject* object : objects) {
        if (visibleOnly && !object->IsVisible())
            continue;
        const Math::Matrix m = placement(object);
        // Corners count from the start of their own object, so they shift by the vertices already
        // gathered: after an object of 4 vertices, corner 2 of the next becomes 6.
        const std::uint32_t offset = static_cast<std::uint32_t>(vertices.size());
        // Only the position is carried over; the normals are made again once the arrays are
        // filled.
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            vertices.emplace_back(object->GetVertices()[i].position * m);
        for (unsigned i = 0; i < object->GetFaceCount(); ++i) {
            RenderableFace face = object->GetFaces()[i];
            for (auto& corner : face.indices)
                corner += offset;
            faces.push_back(face);
        }
    }
    if (!CreateFaces(faceCount) || !CreateVertices(vertexCount))
        return false;
    // The pointers are fetched only now, after both arrays were created at their new size.
    std::copy(vertices.begin(), vertices.end(), GetVertices());
    std::copy(faces.begin(), faces.end(), GetFaces());
    CalculateNormals();
    CalculateBoundBoxLimits();
    CalculateLocalAxes();
    return true;
}

void GeometryObject::ReverseFaces()
{
    History::CommandsSet set;
    set.AddCommand(new HistoryCommandReverseFaces(&set, this));
    ReverseFacesNoHistory();
    set.UpdateObserver5();
}

void GeometryObject::ReverseFacesNoHistory()
{
    RenderableFace* faces = GetFaces();
    // Swapping the outer corners turns (1, 2, 3) into (3, 2, 1), which reverses the winding; a
    // second call restores it.
    for (unsigned i = 0; i < GetFaceCount(); ++i)
        std::swap(faces[i].indices[0], faces[i].indices[2]);
    RenderableTextureCoordinates* coordinates = GetTextureCoordinates();
    for (unsigned i = 0; i < GetTextureCoordinateCount(); ++i) {
        // Texture corners follow the same swap, so each vertex keeps its place in the texture.
        std::swap(coordinates[i].uv[0][0], coordinates[i].uv[2][0]);
        std::swap(coordinates[i].uv[0][1], coordinates[i].uv[2][1]);
    }
    CalculateNormals();
    RefreshSelectedFaces();
}

void GeometryObject::RebuildFromRenderable(const Renderable& source)
{
    ResetMeshToVerticesOf(source);
    const RenderableFace* faces = source.GetFaces();
    for (unsigned i = 0; i < source.GetFaceCount(); ++i) {
        const auto& c = faces[i].indices;
        // The source's corner numbers serve directly as mesh indices, so the reset must have left
        // the vertices in the source's numbering.
        m_mesh->AddTriangle(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]), 1);
    }
    ApplyTriangleMesh();
}

void GeometryObject::ApplyTriangleMesh()
{
    if (!m_mesh)
        return;
    const std::vector<int> u = m_mesh->GetVertexIndices();
    const std::vector<int> t = m_mesh->GetTriangleIndices();
    // Corners are stored mesh indices; renumber them so a mesh with removed vertices stays valid.
    std::vector<std::int64_t> renumber(static_cast<std::size_t>(m_mesh->GetVertexArraySize()), -1);
    // With stored indices 0, 2 and 5, the table maps 0 to 0, 2 to 1 and 5 to 2; the slots between
    // stay -1.
    for (std::size_t i = 0; i < u.size(); ++i)
        renumber[static_cast<std::size_t>(u[i])] = static_cast<std::int64_t>(i);
    if (!CreateVertices(static_cast<unsigned>(u.size())) || !CreateFaces(static_cast<unsigned>(t.size()))) {
        // Nothing half-written is left behind.
        CreateVertices(0);
        CreateFaces(0);
    } else {
        RenderableVertex* vertices = GetVertices();
        for (std::size_t i = 0; i < u.size(); ++i) {
            const Mesh::Vertex* v = m_mesh->GetVertex(u[i]);
            vertices[i] = RenderableVertex(v->position);
            vertices[i].normal = v->normal;
            vertices[i].color = Color(v->color[0], v->color[1], v->color[2], v->color[3]);
        }
        RenderableFace* faces = GetFaces();
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Mesh::Triangle* triangle = m_mesh->GetTriangle(t[i]);
            faces[i] = RenderableFace();
            for (int k = 0; k < 3; ++k) {
                const std::int64_t n = renumber[static_cast<std::size_t>(triangle->vertices[k])];
                // A corner whose vertex is not listed becomes 0, as casting -1 would give
                // 4294967295.
                faces[i].indices[k] = static_cast<std::uint32_t>(n < 0 ? 0 : n);
            }
            faces[i].normal = triangle->normal;
        }
    }
    // Runs after a failed allocation too, since the arrays have changed then as well.
    UpdateAfterMeshChange();
    RefreshSelectedFaces();
}

} // namespace Zelk::Geometry
