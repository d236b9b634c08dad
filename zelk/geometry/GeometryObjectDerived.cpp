/*
 * Builds new geometry objects from existing ones: whole or mirrored copies, extracts of chosen
 * faces, and the two sides of a planar cut. Extracting and cutting share one pattern: pick the
 * faces, mark the vertices they use, number those afresh, then rewrite the face indices.
 * SplitByPlane takes the mesh through the plane's space, cuts it there, lets the cutter close the
 * section, and builds one object per side from the same working arrays. The methods that return an
 * object hand over a raw pointer, or null on failure.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/DuplicationContext.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/GetNextObjectColor.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <map>
#include <memory>

namespace Zelk::Geometry {

namespace {

// Vertices this close to the plane count as lying on it, and so as belonging to the upper side.
constexpr double kPlaneTolerance = Math::kEpsilonD;

using CutEdges = std::list<std::pair<std::uint32_t, std::uint32_t>>;

// Index of the vertex where the plane cuts the edge a-b; one per edge, shared by the faces on both sides.
std::uint32_t GetCutVertex(std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t>& cache,
    const Math::Plane& plane, std::vector<WorkingVertex>& vertices, std::uint32_t a, std::uint32_t b)
{
    // The key is sorted so that edges 3-7 and 7-3 find the same entry. Neighbouring faces run
    // along their shared edge in opposite directions; without the sort each would get its own
    // vertex and the section outline would not join up.
    const auto key = std::make_pair(std::min(a, b), std::max(a, b));
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    WorkingVertex cut;
    cut.vertex.position
        = plane.IntersectLine(vertices[key.first].vertex.position, vertices[key.second].vertex.position);
    // This may move the whole array, so callers must hold vertex indices across the call and not
    // references. The new vertex has only its position set; its normal comes from the
    // CalculateNormals call on the finished piece.
    vertices.push_back(cut);
    const auto index = static_cast<std::uint32_t>(vertices.size() - 1);
    cache.emplace(key, index);
    return index;
}

// Collects the faces with partNumber 0 and the given mark into a new object, with fill converting
// one working vertex to a render vertex. Returns null when no face matches or an allocation step
// fails, and the unique_ptr then frees the half-built object. On success newIndex in the vertices
// still maps working indices to the piece's own, which SplitByPlane relies on; after an early null
// it may hold values from another part.
template <class Vertices, class Fill>
GeometryObject* MakeFromWorkingFaces(const std::vector<WorkingFace>& faces, Vertices& vertices, int part,
    const GeometryObjectParameters& parameters, const CutEdges& cutEdges, Geometry* owner, bool keepAll,
    Fill fill)
{
    // A piece cut in a scene keeps its positions there, as one loaded from a study does: a tooth cut
    // from a scan has its initial position for the set-up and its stages.
    auto object = std::make_unique<GeometryObject>(owner, false, owner ? NamedMatricesOf(owner) : nullptr);
    // The same vertices may be passed again for another part, so marks left by the earlier run are
    // overwritten first.
    for (auto& v : vertices)
        v.used = keepAll;
    unsigned faceCount = 0;
    for (const WorkingFace& face : faces)
        if (face.partNumber == 0 && face.mark == part)
            ++faceCount;
    if (faceCount == 0 || !object->CreateFaces(faceCount))
        return nullptr;
    RenderableFace* out = object->GetFaces();
    unsigned next = 0;
    for (const WorkingFace& face : faces) {
        if (face.partNumber != 0 || face.mark != part)
            continue;
        // The copied face still holds working indices here. They can be rewritten only after the
        // vertices are numbered, which in turn needs the marks set by this loop.
        out[next++] = face.face;
        for (auto c : face.face.indices)
            vertices[c].used = true;
    }
    unsigned vertexCount = 0;
    // Numbers the used vertices without gaps: used flags 1, 0, 1, 1 give 0, -1, 1, 2. With keepAll
    // set, each vertex keeps its old index.
    for (auto& v : vertices)
        v.newIndex = v.used ? static_cast<std::int32_t>(vertexCount++) : -1;
    if (!object->CreateVertices(vertexCount))
        return nullptr;
    RenderableVertex* outVertices = object->GetVertices();
    for (auto& v : vertices)
        if (v.used)
            fill(outVertices[v.newIndex], v);
    for (unsigned f = 0; f < faceCount; ++f)
        for (auto& c : out[f].indices)
            c = static_cast<std::uint32_t>(vertices[c].newIndex);
    CutEdges edges;
    for (const auto& [a, b] : cutEdges) {
        // The list keeps its length and order. The range check comes first because an edge may
        // carry an index beyond the working vertices; such an endpoint, or one whose vertex this
        // piece does not keep, becomes 0.
        auto renumber = [&vertices](std::uint32_t i) -> std::uint32_t {
            return i < vertices.size() && vertices[i].newIndex >= 0
                ? static_cast<std::uint32_t>(vertices[i].newIndex)
                : 0u;
        };
        edges.emplace_back(renumber(a), renumber(b));
    }
    object->SetParameters(parameters);
    object->SetCutEdges(edges);
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    object->CalculateLocalAxes();
    return object.release();
}

} // namespace

// Replaces this object's vertices, faces and texture data with copies from source; a mirror value
// of 1 reflects the mesh in x, and other values copy it as it stands. Returns false for a null
// source or a failed allocation, in which case the mesh may be partly filled and should be
// discarded, as Duplicate does. Bounds are left to the caller.
bool GeometryObject::CopyMeshFrom(const GeometryObject* source, int mirror)
{
    if (!source)
        return false;
    if (!CreateVertices(source->GetVertexCount()))
        return false;
    std::copy(source->GetVertices(), source->GetVertices() + source->GetVertexCount(), GetVertices());
    // A copy of a simulated gum is drawn pulled as the gum is.
    if (const Math::Vector* offsets = source->GetSoftTissueOffsets())
        if (Math::Vector* copied = MakeSoftTissueOffsets())
            std::copy(offsets, offsets + GetVertexCount(), copied);
    if (mirror == 1)
        for (unsigned i = 0; i < GetVertexCount(); ++i)
            GetVertices()[i].position.x = -GetVertices()[i].position.x;
    if (!CreateFaces(source->GetFaceCount()))
        return false;
    std::copy(source->GetFaces(), source->GetFaces() + source->GetFaceCount(), GetFaces());
    // Reflection turns each triangle's winding round, so corners 0 and 2 are swapped to keep the
    // outside facing out: 4, 5, 6 becomes 6, 5, 4. This must precede CalculateNormals.
    if (mirror == 1)
        for (unsigned i = 0; i < GetFaceCount(); ++i)
            std::swap(GetFaces()[i].indices[0], GetFaces()[i].indices[2]);
    if (source->GetTextureCoordinateCount() > 0) {
        if (!CreateTextureCooridnates(source->GetTextureCoordinateCount()))
            return false;
        std::copy(source->GetTextureCoordinates(),
            source->GetTextureCoordinates() + source->GetTextureCoordinateCount(), GetTextureCoordinates());
        // QImage::copy makes a deep copy, so the two objects do not share pixel data.
        if (!source->GetTextureImage().isNull())
            SetTexture(source->GetTextureImage().copy());
    }
    CalculateNormals();
    return true;
}

// Makes a full copy with a new colour and "Duplicate" added to its name. The copy gets type -1 and
// remembers the original's type in m_sourceType. The pointer returned is the same one added to
// context.createdObjects, so it must not be deleted through both; a failed copy is not added.
GeometryObject* GeometryObject::Duplicate(DuplicationContext& context)
{
    auto copy = std::make_unique<GeometryObject>(m_owner, false);
    copy->SetScene(m_scene);
    copy->m_parameters = m_parameters;
    copy->m_parameters.name = m_parameters.name + L" "
        + QCoreApplication::translate("GeometryObject", "Duplicate").toStdWString();
    std::wstring colourName;
    copy->m_parameters.color.SetFromRGB(Utils::GetNextObjectColor(colourName));
    copy->m_type = -1;
    copy->m_sourceType = m_type;
    if (!copy->CopyMeshFrom(this, context.mirror))
        return nullptr;
    copy->CalculateBoundBoxLimits();
    copy->GetParameters().groupId = context.groupId;
    context.createdObjects.push_back(copy.get());
    return copy.release();
}

// Extracts the faces whose bit equals value. Faces beyond the end of faceBits are left out for
// either value, so with a short vector the true and false extracts together do not cover the mesh.
GeometryObject* GeometryObject::CreateObjectFromFaces(const std::vector<bool>& faceBits, bool value) const
{
    auto object = std::make_unique<GeometryObject>(m_owner, false);
    object->SetScene(m_scene);
    const unsigned faceCount = GetFaceCount();
    unsigned selected = 0;
    for (unsigned f = 0; f < faceCount; ++f)
        if (f < faceBits.size() && faceBits[f] == value)
            ++selected;
    if (!object->CreateFaces(selected))
        return nullptr;
    // First -1 for unused, then 0 as a mark, then the final index. With five vertices and one face
    // on 1, 3 and 4 it ends as -1, 0, -1, 1, 2. The signed 64-bit type keeps -1 apart from any
    // vertex index.
    std::vector<std::int64_t> renumber(GetVertexCount(), -1);
    unsigned next = 0;
    for (unsigned f = 0; f < faceCount; ++f) {
        // This test must stay the exact opposite of the counting test above, or next would run
        // past the faces allocated.
        if (f >= faceBits.size() || faceBits[f] != value)
            continue;
        object->GetFaces()[next++] = GetFaces()[f];
        for (auto c : GetFaces()[f].indices)
            renumber[c] = 0;
    }
    unsigned vertexCount = 0;
    for (auto& n : renumber)
        if (n >= 0)
            n = vertexCount++;
    if (!object->CreateVertices(vertexCount))
        return nullptr;
    for (unsigned v = 0; v < GetVertexCount(); ++v)
        if (renumber[v] >= 0)
            object->GetVertices()[renumber[v]] = GetVertices()[v];
    if (const Math::Vector* offsets = GetSoftTissueOffsets())
        if (Math::Vector* copied = object->MakeSoftTissueOffsets())
            for (unsigned v = 0; v < GetVertexCount(); ++v)
                if (renumber[v] >= 0)
                    copied[renumber[v]] = offsets[v];
    for (unsigned f = 0; f < selected; ++f)
        for (auto& c : object->GetFaces()[f].indices)
            c = static_cast<std::uint32_t>(renumber[c]);
    object->m_parameters = m_parameters;
    object->m_sourceType = m_type;
    object->m_type = -1;
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    object->CalculateLocalAxes();
    return object.release();
}

GeometryObject* GeometryObject::CreateObjectFromWorkingFaces(const std::vector<WorkingFace>& faces,
    std::vector<WorkingVertexD>& vertices, int part, const GeometryObjectParameters& parameters,
    const CutEdges& cutEdges, Geometry* owner)
{
    // Vertices no face uses are dropped here, and only the positions are carried over, narrowed
    // from double to float.
    return MakeFromWorkingFaces(faces, vertices, part, parameters, cutEdges, owner, false,
        [](RenderableVertex& out, const WorkingVertexD& v) {
            out = RenderableVertex(Math::Point(static_cast<float>(v.vertex.position.x),
                static_cast<float>(v.vertex.position.y), static_cast<float>(v.vertex.position.z)));
        });
}

GeometryObject* GeometryObject::CreateObjectFromWorkingFaces(const std::vector<WorkingFace>& faces,
    std::vector<WorkingVertex>& vertices, int part, const GeometryObjectParameters& parameters,
    const CutEdges& cutEdges, Geometry* owner, bool dropUnused)
{
    return MakeFromWorkingFaces(faces, vertices, part, parameters, cutEdges, owner, !dropUnused,
        [](RenderableVertex& out, const WorkingVertex& v) { out = v.vertex; });
}

// Appends two objects to results, first the side on or above the plane (part 10), then the one
// below (part 11). A side without faces still yields an empty object, so the positions in results
// hold. This object's own mesh is not changed.
void GeometryObject::SplitByPlane(const Math::Matrix& global, const Math::Matrix& indirect,
    Math::ClipPlane& cutter, std::vector<GeometryObject*>& results)
{
    // Kept between calls to save reallocations; the split is not reentrant.
    static std::vector<WorkingVertex> vertices;
    static std::vector<WorkingFace> faces;
    // The same order in which OGLRender multiplies its matrices, so the mesh is cut where it is
    // drawn.
    Math::Matrix m = indirect;
    m.Multiply(global);
    m.Multiply(GetModelMatrix());
    vertices.clear();
    faces.clear();
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        WorkingVertex v;
        v.vertex = GetVertices()[i];
        v.vertex.position = v.vertex.position * m;
        vertices.push_back(v);
    }
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        WorkingFace w;
        w.face = GetFaces()[f];
        faces.push_back(w);
    }
    // The cutter closes meshes wound clockwise seen from outside; others are turned for the cut and
    // turned back afterwards.
    double signedVolume = 0.0;
    // Each term is six times the signed volume of the tetrahedron between the origin and a face.
    // For a closed mesh the sum is positive when faces are counterclockwise seen from outside. It
    // is taken after the transform, since a reflecting matrix would change the sign.
    for (const WorkingFace& w : faces) {
        const auto& c = w.face.indices;
        const Math::Vector p0(vertices[c[0]].vertex.position), p1(vertices[c[1]].vertex.position),
            p2(vertices[c[2]].vertex.position);
        signedVolume += p0.Dot(p1.Cross(p2));
    }
    const bool turned = signedVolume > 0.0;
    if (turned)
        for (WorkingFace& w : faces)
            std::swap(w.face.indices[0], w.face.indices[2]);
    const Math::Plane& plane = cutter.plane;
    std::vector<int> side(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        side[i] = plane.IsPointOnOrAbove(vertices[i].vertex.position, kPlaneTolerance) ? 1 : 0;

    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cache;
    // Faces added by the loop already have their part and must not be visited; side also has
    // entries for the original vertices only.
    const std::size_t originalFaces = faces.size();
    for (std::size_t f = 0; f < originalFaces; ++f) {
        // Taken by value because push_back below may move the faces.
        const auto c = faces[f].face.indices;
        const int sum = side[c[0]] + side[c[1]] + side[c[2]];
        if (sum == 3) {
            faces[f].mark = 10;
            continue;
        }
        if (sum == 0) {
            faces[f].mark = 11;
            continue;
        }
        // Finds the corner that is alone on its side. With sides 1, 0, 1 it is corner 1, giving t
        // = c[1], mid = c[2], o = c[0], so the cyclic order and hence the winding are kept.
        int lone = 0;
        for (int k = 0; k < 3; ++k)
            if (side[c[k]] != side[c[(k + 1) % 3]] && side[c[k]] != side[c[(k + 2) % 3]])
                lone = k;
        const std::uint32_t t = c[lone], mid = c[(lone + 1) % 3], o = c[(lone + 2) % 3];
        // Takes the original face out of both pieces; the three triangles added below replace it.
        faces[f].partNumber = 1;
        const std::uint32_t a = GetCutVertex(cache, plane, vertices, t, mid);
        const std::uint32_t b = GetCutVertex(cache, plane, vertices, t, o);
        const bool above = side[t] == 1;
        // The edge runs the way the upper piece's own boundary runs: a to b in triangle t-a-b when
        // t is above, b to a in triangle a-o-b when t is below. Neighbouring cuts thus join head
        // to tail.
        cutter.AddEdge(above ? Edge(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b))
                             : Edge(static_cast<std::int32_t>(b), static_cast<std::int32_t>(a)));
        const int lonePart = above ? 10 : 11;
        const int otherPart = above ? 11 : 10;
        auto add = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z, int part) {
            WorkingFace w;
            w.face = faces[f].face;
            w.face.indices[0] = x, w.face.indices[1] = y, w.face.indices[2] = z;
            w.mark = part;
            faces.push_back(w);
        };
        add(t, a, b, lonePart);
        add(a, mid, o, otherPart);
        add(a, o, b, otherPart);
    }
    // These need the edges of the whole mesh, so they come after the loop. They also come before
    // the faces are turned back, so that any faces the filling adds are turned with the rest.
    cutter.BuildShapes(vertices);
    cutter.MergeShapes(vertices);
    cutter.FillShapes(vertices, faces);

    if (turned)
        for (WorkingFace& w : faces)
            std::swap(w.face.indices[0], w.face.indices[2]);
    // Cut vertices exist only in the transformed space, so the entire array goes back through the
    // inverse and the pieces can use the same model matrix as this object.
    Math::Matrix inverse = m;
    inverse.Invert();
    for (WorkingVertex& v : vertices)
        v.vertex.position = v.vertex.position * inverse;

    // Offsets must be copied inside this loop, since building the next part overwrites newIndex.
    // The original vertices come first in the array, so index i means the same vertex in both.
    for (int part : { 10, 11 }) {
        GeometryObject* piece
            = CreateObjectFromWorkingFaces(faces, vertices, part, m_parameters, m_cutEdges, m_owner, true);
        if (!piece) {
            piece = new GeometryObject(m_owner, false);
            piece->SetParameters(m_parameters);
        } else {
            // A simulated gum's pieces are drawn pulled as the gum was; the cut's new vertices are not pulled.
            if (const Math::Vector* offsets = GetSoftTissueOffsets())
                if (Math::Vector* pulls = piece->MakeSoftTissueOffsets())
                    for (unsigned i = 0; i < GetVertexCount(); ++i)
                        if (vertices[i].newIndex >= 0)
                            pulls[vertices[i].newIndex] = offsets[i];
            if (m_parameters.isAttachment)
                piece->GetObjectParameters().attachmentTooth = this;
        }
        piece->SetScene(m_scene);
        piece->SetType(static_cast<unsigned>(m_type));
        piece->CalculateNormals();
        piece->CalculateBoundBoxLimits();
        results.push_back(piece);
    }
}

} // namespace Zelk::Geometry
