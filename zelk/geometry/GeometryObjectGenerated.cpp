/*
 * Converts geometry between an object's renderable vertex and face arrays and the editable m_mesh,
 * and generates boxes, vector arrows and nerve tubes. RebuildMesh fills the mesh from the arrays;
 * ApplyMesh writes it back, empties it and clears m_meshBuilt, the flag without which it does
 * nothing. The arrow is built in the mesh and goes through ApplyMesh, while the box and the tube
 * are written straight into the arrays and must recompute normals and set m_buffersDirty
 * themselves. The generated faces share one winding, so a new shape has to follow it.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/utils/Log.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// Corners per tube ring. addRing steps by a fixed 20 degrees, and 18 x 20 = 360 closes the circle,
// so the two numbers have to change together.
constexpr int kRingSize = 18;

} // namespace

// Drops edits that were not written back. The mesh object itself is kept for reuse, and a second
// call does nothing because m_meshBuilt is already false.
void GeometryObject::ClearMesh()
{
    if (m_meshBuilt && m_mesh) {
        m_mesh->Clear();
        m_meshBuilt = false;
    }
}

// Copies vertices only; faces are reserved for but left to the caller, as is setting m_meshBuilt.
// Vertices go in source order into an emptied mesh, which lets RebuildMesh use the face indices of
// the arrays as mesh indices without a lookup table.
void GeometryObject::ResetMeshToVerticesOf(const Renderable& source)
{
    if (!m_mesh)
        m_mesh = new Mesh::Mesh();
    m_mesh->Clear();
    m_mesh->Reserve(static_cast<int>(source.GetVertexCount()), static_cast<int>(source.GetFaceCount()));
    const RenderableVertex* vertices = source.GetVertices();
    for (unsigned i = 0; i < source.GetVertexCount(); ++i) {
        const int index = m_mesh->AddVertex(vertices[i].position);
        Mesh::Vertex* v = m_mesh->GetVertex(index);
        v->normal = vertices[i].normal;
        v->color[0] = vertices[i].color.r;
        v->color[1] = vertices[i].color.g;
        v->color[2] = vertices[i].color.b;
        v->color[3] = vertices[i].color.a;
    }
}

void GeometryObject::RebuildMesh()
{
    ResetMeshToVerticesOf(*this);
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        const int t
            = m_mesh->AddTriangle(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]), 1);
        // A negative result means the mesh did not take the triangle. It is skipped, so the mesh
        // can hold fewer triangles than the object has faces, and t must not be taken for f.
        if (t < 0)
            continue;
        Mesh::Triangle* triangle = m_mesh->GetTriangle(t);
        // The face's own Smooth flag is not carried over: triangles start as not flat, and
        // ApplyMesh turns that into Smooth unless an edit marks them flat in between.
        triangle->flat = 0;
        triangle->selected = (faces[f].flags & RenderableFace::Selected) ? 1 : 0;
    }
}

void GeometryObject::ApplyMesh()
{
    if (!m_meshBuilt || !m_mesh)
        return;
    // Has to run before the index lists are read. Triangle corners are copied below as array
    // indices, which is right only if the vertex written to slot i also has number i in the mesh,
    // with no gaps left by deleted ones.
    m_mesh->Compact();
    const std::vector<int> u = m_mesh->GetVertexIndices();
    const std::vector<int> t = m_mesh->GetTriangleIndices();
    CreateVertices(0);
    CreateFaces(0);
    if (!CreateVertices(static_cast<unsigned>(u.size())) || !CreateFaces(static_cast<unsigned>(t.size()))) {
        // If either array cannot be had, both go back to zero, so no face is left pointing at a
        // missing vertex.
        CreateVertices(0);
        CreateFaces(0);
    } else {
        RenderableVertex* vertices = GetVertices();
        for (std::size_t i = 0; i < u.size(); ++i) {
            const Mesh::Vertex* v = m_mesh->GetVertex(u[i]);
            vertices[i].position = v->position;
            vertices[i].normal = v->normal;
            vertices[i].color = Color(v->color[0], v->color[1], v->color[2], v->color[3]);
        }
        RenderableFace* faces = GetFaces();
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Mesh::Triangle* triangle = m_mesh->GetTriangle(t[i]);
            for (int k = 0; k < 3; ++k)
                faces[i].indices[k] = static_cast<std::uint32_t>(triangle->vertices[k]);
            faces[i].normal = triangle->normal;
            // The mesh stores flatness and the face stores smoothness, hence the inversion: a
            // selected triangle that is not flat gets Selected | Smooth, an unselected flat one
            // gets 0.
            faces[i].flags = static_cast<std::uint8_t>((triangle->selected ? RenderableFace::Selected : 0)
                | (triangle->flat ? 0 : RenderableFace::Smooth));
        }
    }
    // Reached after success and failure alike, so the mesh never outlives this call as a pending
    // edit.
    m_mesh->Clear();
    m_meshBuilt = false;
    UpdateAfterMeshChange();
    RefreshSelectedFaces();
}

void GeometryObject::CreateBox(
    const Math::Point& origin, const Math::Vector& a, const Math::Vector& b, const Math::Vector& c)
{
    if (!CreateVertices(8) || !CreateFaces(12))
        return;
    // Corners 0 to 3 are the side at origin spanned by b and c; 4 to 7 are the same four moved by
    // a, so corner i + 4 lies opposite corner i.
    const Math::Point corners[8] = { origin, origin + b, origin + b + c, origin + c, origin + a,
        origin + b + a, origin + b + c + a, origin + c + a };
    RenderableVertex* vertices = GetVertices();
    for (int i = 0; i < 8; ++i)
        vertices[i] = RenderableVertex(corners[i]);
    // Two triangles per side. With a, b, c right-handed, the corners run clockwise seen from
    // outside, as they do in the nerve tube; left-handed edges turn the box's winding round.
    static const std::uint32_t kFaces[12][3]
        = { { 0, 1, 2 }, { 3, 0, 2 }, { 6, 5, 4 }, { 6, 4, 7 }, { 1, 0, 5 }, { 0, 4, 5 }, { 3, 2, 7 },
              { 2, 6, 7 }, { 2, 1, 5 }, { 2, 5, 6 }, { 0, 3, 7 }, { 0, 7, 4 } };
    RenderableFace* faces = GetFaces();
    for (int f = 0; f < 12; ++f) {
        faces[f] = RenderableFace();
        for (int k = 0; k < 3; ++k)
            faces[f].indices[k] = kFaces[f][k];
    }
    m_buffersDirty = true;
    CalculateNormals();
}

void GeometryObject::CreateVectorArrow()
{
    m_meshBuilt = false;
    CreateMesh(false);
    m_mesh->Clear();
    // ApplyMesh returns at once unless this is set, and the arrow would never reach the arrays.
    m_meshBuilt = true;
    // Only the length follows the value; the widths are fixed. A value of 50 gives a tip at 5, a
    // shaft end at 4.5 and a head base at 4.25. At 4.5 the head is still about 0.27 wide to each
    // side against the shaft's 0.2, so the shaft's open end is hidden inside it and needs no face.
    const float a = 0.1f * m_parameters.vectorValue;
    const float e = 0.9f * a;
    const float h = 0.85f * a;
    const float p[13][3] = { { 0.2f, 0.2f, 0 }, { 0.2f, -0.2f, 0 }, { -0.2f, -0.2f, 0 }, { -0.2f, 0.2f, 0 },
        { 0.2f, 0.2f, e }, { 0.2f, -0.2f, e }, { -0.2f, -0.2f, e }, { -0.2f, 0.2f, e }, { 0, 0, a },
        { 0.4f, 0.4f, h }, { 0.4f, -0.4f, h }, { -0.4f, -0.4f, h }, { -0.4f, 0.4f, h } };
    for (const auto& q : p)
        m_mesh->AddVertex(q[0], q[1], q[2]);
    // Names for the rows of p, in the same order; a row added or moved there must be added or
    // moved here.
    enum { B0, B1, B2, B3, T0, T1, T2, T3, Apex, H0, H1, H2, H3 };
    m_mesh->AddQuad(B0, B3, B2, B1, 1);
    m_mesh->AddQuad(B0, B1, T1, T0, 1);
    m_mesh->AddQuad(B1, B2, T2, T1, 1);
    m_mesh->AddQuad(B2, B3, T3, T2, 1);
    m_mesh->AddQuad(B3, B0, T0, T3, 1);
    m_mesh->AddQuad(H0, H3, H2, H1, 1);
    m_mesh->AddTriangle(H0, H1, Apex, 1);
    m_mesh->AddTriangle(H1, H2, Apex, 1);
    m_mesh->AddTriangle(H2, H3, Apex, 1);
    m_mesh->AddTriangle(H3, H0, Apex, 1);
    ApplyMesh();
}

// Centres on the middle of the bounding box, not on the mean of the vertices: x from 2 to 6
// becomes -2 to 2. The placement is not adjusted, so the box and the local axes are worked out
// again from the moved vertices.
void GeometryObject::CenterAtOrigin()
{
    if (GetVertexCount() == 0)
        return;
    CalculateBoundBoxLimits();
    const Math::Vector centre(m_boundBox.GetCenter());
    RenderableVertex* vertices = GetVertices();
    for (unsigned i = 0; i < GetVertexCount(); ++i)
        vertices[i].position = vertices[i].position - centre;
    CalculateBoundBoxLimits();
    CalculateLocalAxes();
    m_buffersDirty = true;
}

// Each span between nerve points is a cubic Bezier curve, sampled about one radius apart. Array
// sizes are computed first, the rings are then written against those limits, and the counters must
// match at the end or the object is emptied.
void GeometryObject::CreateNerveMesh()
{
    if (!m_isNerve)
        return;
    auto empty = [this]() {
        CreateVertices(0);
        CreateFaces(0);
        m_buffersDirty = true;
    };
    const std::vector<Math::Point>& points = m_parameters.nervePoints;
    const std::size_t n = points.size();
    if (n <= 1) {
        empty();
        return;
    }
    // The stored value is used as the ring radius: tubes come out twice as thick as the canal, which
    // keeps implants planned against them on the safe side.
    const float ringRadius = m_parameters.nerveDiameter;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values; the radius is a divisor below.
    if (!(ringRadius > 0.0f)) {
        empty();
        return;
    }
    std::vector<unsigned> samples(n - 1);
    unsigned f = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double length = Math::Vector(points[k + 1] - points[k]).Length();
        // Rounds to the nearest count: length 10 with radius 3 gives 3.83, cut to 3. A path of two
        // points needs at least two samples, because the first one yields no direction. The upper
        // limit keeps the conversion to unsigned in range.
        const double raw = std::trunc(length / ringRadius + 0.5);
        const unsigned minimum = n == 2 ? 2u : 1u;
        samples[k] = raw > 100000.0 ? 100000u : std::max(minimum, static_cast<unsigned>(raw));
        f += samples[k];
    }
    // f samples make f rings: one at each sample but the last, and one at the end point. With the
    // two cap centres, f = 5 gives 92 vertices; four bands of 36 faces and two caps of 18 give 180
    // faces.
    const unsigned vertexCount = kRingSize * f + 2;
    const unsigned faceCount = 2 * kRingSize * f;
    if (!CreateVertices(vertexCount) || !CreateFaces(faceCount)) {
        empty();
        return;
    }
    RenderableVertex* vertices = GetVertices();
    RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < vertexCount; ++i)
        vertices[i] = RenderableVertex();
    for (unsigned i = 0; i < faceCount; ++i)
        faces[i] = RenderableFace();
    vertices[0].position = points[0];
    vertices[vertexCount - 1].position = points[n - 1];

    unsigned nextVertex = 1;
    unsigned nextFace = 0;
    bool overflow = false;
    // Negative means no ring yet: no band is joined, and the first radius direction still has to
    // be chosen.
    int previousRing = -1;
    Math::Vector x;
    Math::Vector previousDirection;
    auto addRing = [&](const Math::Point& centre, const Math::Vector& rx, const Math::Vector& ry) {
        if (nextVertex + kRingSize > vertexCount - 1) {
            overflow = true;
            return;
        }
        const int ring = static_cast<int>(nextVertex);
        for (int i = 0; i < kRingSize; ++i) {
            const double angle = i * 20.0 * Math::kPi / 180.0;
            vertices[nextVertex++].position = centre + rx * static_cast<float>(std::cos(angle))
                + ry * static_cast<float>(std::sin(angle));
        }
        if (previousRing >= 0) {
            for (int i = 0; i < kRingSize; ++i) {
                // Wraps the last corner to the first. With rings starting at 1 and 19, i = 17
                // joins vertices 18 and 1 to 36 and 19.
                const int j = (i + 1) % kRingSize;
                if (nextFace + 2 > faceCount) {
                    overflow = true;
                    return;
                }
                const std::uint32_t pi = previousRing + i, pj = previousRing + j, ci = ring + i,
                                    cj = ring + j;
                faces[nextFace].indices[0] = pi, faces[nextFace].indices[1] = ci,
                faces[nextFace].indices[2] = pj;
                faces[nextFace++].flags = RenderableFace::Smooth;
                faces[nextFace].indices[0] = pj, faces[nextFace].indices[1] = ci,
                faces[nextFace].indices[2] = cj;
                faces[nextFace++].flags = RenderableFace::Smooth;
            }
        }
        previousRing = ring;
    };

    Math::Point previousSample;
    bool first = true;
    for (std::size_t k = 0; k + 1 < n && !overflow; ++k) {
        const Math::Point& pk = points[k];
        const Math::Point& pk1 = points[k + 1];
        const Math::Vector r(pk1 - pk);
        const float length = static_cast<float>(r.Length());
        Math::Vector s, e;
        if (k > 0) {
            Math::Plane plane;
            plane.SetByPoints(points[k - 1], pk, pk1);
            const Math::Vector fn = plane.normal;
            const Math::Vector u1 = Math::Unit(Math::Vector(pk - points[k - 1]).Cross(fn));
            const Math::Vector u2 = Math::Unit(r.Cross(fn));
            // Crossing twice with the plane normal reverses a vector, so the minus sign makes s
            // point forward along the mean of the incoming and outgoing directions. The next block
            // omits it, so e points back from pk1. Both spans at a point share this direction,
            // which keeps the tube from kinking there. A span of length 10 has its control points
            // 4 away.
            s = Math::Unit(Math::Unit(u1 + u2).Cross(fn)) * (-0.4f * length);
        }
        if (k + 2 < n) {
            Math::Plane plane;
            plane.SetByPoints(pk, pk1, points[k + 2]);
            const Math::Vector fn = plane.normal;
            const Math::Vector u1 = Math::Unit(Math::Vector(points[k + 2] - pk1).Cross(fn));
            const Math::Vector u2 = Math::Unit(r.Cross(fn));
            e = Math::Unit(Math::Unit(u1 + u2).Cross(fn)) * (0.4f * length);
        }
        for (unsigned j = 0; j < samples[k] && !overflow; ++j) {
            // t stops short of 1, since the next span starts with that same point at t = 0 and a
            // repeated sample would have no direction.
            const float t = static_cast<float>(j) / static_cast<float>(samples[k]);
            const float a0 = (1 - t) * (1 - t) * (1 - t), a1 = 3 * t * (1 - t) * (1 - t),
                        a2 = 3 * t * t * (1 - t), a3 = t * t * t;
            const Math::Vector sample = Math::Vector(pk) * a0 + Math::Vector(pk + s) * a1
                + Math::Vector(pk1 + e) * a2 + Math::Vector(pk1) * a3;
            const Math::Point current(sample.x, sample.y, sample.z);
            if (first) {
                first = false;
                previousSample = current;
                continue;
            }
            Math::Vector d(current - previousSample);
            if (previousRing < 0) {
                d.Normalize();
                const Math::Vector hAxis
                    = (d.z > d.x && d.z > d.y) ? Math::Vector(1, 0, 0) : Math::Vector(0, 0, 1);
                Math::Plane plane;
                plane.SetByPointAndNormal(previousSample, d);
                x = Math::Unit(Math::Vector(plane.ProjectPoint(previousSample + hAxis) - previousSample));
            } else {
                Math::Vector d0 = previousDirection;
                // Corner i of a ring is joined to corner i of the next, so the radius direction is
                // carried along the curve instead of being chosen afresh; a jump in angle would
                // twist the band.
                ProjectFrameVector(x, d0, d);
            }
            d.Normalize();
            x.Normalize();
            Math::Vector y = Math::Unit(d.Cross(x));
            addRing(previousSample, x * ringRadius, y * ringRadius);
            previousDirection = d;
            previousSample = current;
        }
    }
    if (!overflow) {
        const Math::Vector y = Math::Unit(previousDirection.Cross(x));
        addRing(points[n - 1], Math::Unit(x) * ringRadius, y * ringRadius);
    }
    if (!overflow && nextFace + 2 * kRingSize <= faceCount) {
        const std::uint32_t last = static_cast<std::uint32_t>(previousRing);
        for (std::uint32_t i = 0; i < kRingSize; ++i) {
            const std::uint32_t j = (i + 1) % kRingSize;
            faces[nextFace].indices[0] = 0, faces[nextFace].indices[1] = 1 + i,
            faces[nextFace].indices[2] = 1 + j;
            ++nextFace;
            // The end cap takes its corners in the opposite order to the start cap, because it
            // faces the other way.
            faces[nextFace].indices[0] = vertexCount - 1, faces[nextFace].indices[1] = last + j;
            faces[nextFace].indices[2] = last + i;
            ++nextFace;
        }
    } else {
        overflow = true;
    }
    if (overflow || nextFace != faceCount || nextVertex != vertexCount - 1) {
        Utils::Log("GeometryObject::CreateNerveMesh counters out of range");
        empty();
        return;
    }
    m_boundBox = Math::BoundingBox(Math::Point(), Math::Point(), 0);
    m_boundBoxCalculated = false;
    CalculateNormals();
    CalculateBoundBoxLimits();
    m_buffersDirty = true;
}

} // namespace Zelk::Geometry
