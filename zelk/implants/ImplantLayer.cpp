/*
 * Turns a layer's profile of radii and heights into a closed triangle mesh and derives normals,
 * bounds, a box tree and a vertex buffer from it. Most setters change only the profile, so the
 * mesh stays as it was until BuildMesh runs. BuildMesh drops the vertex buffer and, once it
 * succeeds, marks the box tree stale; BuildVertexBuffer and BuildBoxTree then remake them on
 * demand. A mesh file is a separate path: its bytes are parsed once by BuildMeshObject and
 * forgotten when SetMeshData changes them. GuidingLayer repeats the copying methods to carry its
 * own fields along.
 */
#include "zelk/implants/ImplantLayer.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/BoxGrid.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"
#include "zelk/opengl/VertexBuffer.h"
#include "zelk/utils/Log.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

namespace Zelk::Implants {

namespace {

using Geometry::RenderableFace;
using Geometry::RenderableVertex;

// A layer of more vertices than this is refused: real implants need a few ten thousand.
constexpr std::size_t kMaxVertices = std::size_t(1) << 21;

struct FaceIndices {
    std::uint32_t a, b, c;
};

// Collects vertices and faces while a profile is turned. Faces are given counter-clockwise seen
// from outside and stored the other way round, the layer's winding.
class MeshBuilder {
public:
    // Computes the directions of a ring once, for every ring to share. around must not exceed
    // kMaxSegmentsAround, the size of both tables; BuildMesh clamps it before the call.
    MeshBuilder(int around, double startAngle, int angleStep)
        : m_around(around)
    {
        for (int i = 0; i < around; ++i) {
            const double t = double(float(i * angleStep + startAngle)) * Math::kPi / 180.0;
            m_cos[std::size_t(i)] = std::cos(t);
            m_sin[std::size_t(i)] = std::sin(t);
        }
    }

    std::uint32_t Add(const Math::Point& p)
    {
        points.push_back(p);
        return std::uint32_t(points.size() - 1);
    }
    // First index of a ring of radius r around centre.
    std::uint32_t Ring(const Math::Point& centre, double r)
    {
        // The vertices of a ring take consecutive indices from first on. Band, Annulus and Cap are
        // given just that first index and count on from it.
        const std::uint32_t first = std::uint32_t(points.size());
        for (int i = 0; i < m_around; ++i)
            points.emplace_back(float(centre.x + r * m_cos[std::size_t(i)]),
                float(centre.y + r * m_sin[std::size_t(i)]), centre.z);
        return first;
    }
    void Outward(std::uint32_t a, std::uint32_t b, std::uint32_t c) { faces.push_back({ a, c, b }); }
    // The wall between ring top and the ring below it; facing away from the axis, or towards it.
    void Band(std::uint32_t top, std::uint32_t bottom, bool facingAxis)
    {
        const std::uint32_t n = std::uint32_t(m_around);
        for (std::uint32_t j = 0; j < n; ++j) {
            // The modulo closes the ring: with 36 vertices, number 35 is joined to number 0.
            const std::uint32_t k = (j + 1) % n;
            if (facingAxis) {
                // Either way the quad is split along the line from top j to bottom k; only the
                // order of the corners changes with the facing.
                Outward(top + j, bottom + k, bottom + j);
                Outward(top + j, top + k, bottom + k);
            } else {
                Outward(top + j, bottom + j, bottom + k);
                Outward(top + j, bottom + k, top + k);
            }
        }
    }
    // A flat ring between two rings at one height, facing up or down.
    void Annulus(std::uint32_t outer, std::uint32_t inner, bool up)
    {
        const std::uint32_t n = std::uint32_t(m_around);
        for (std::uint32_t j = 0; j < n; ++j) {
            const std::uint32_t k = (j + 1) % n;
            Face(outer + j, outer + k, inner + k, up);
            Face(outer + j, inner + k, inner + j, up);
        }
    }
    // The disc closing ring r around centre, facing up or down: with an even ring through a middle
    // ring of half as many vertices, so that no triangle runs from the rim to the centre.
    void Cap(std::uint32_t r, const Math::Point& centre, bool up)
    {
        const std::uint32_t n = std::uint32_t(m_around);
        const std::uint32_t c = Add(centre);
        // An odd ring cannot be paired off into a middle ring, so it becomes a plain fan.
        if (n % 2 != 0) {
            for (std::uint32_t q = 0; q < n; ++q)
                Face(c, r + q, r + (q + 1) % n, up);
            return;
        }
        const std::uint32_t half = n / 2;
        const std::uint32_t m = std::uint32_t(points.size());
        // Each middle vertex lies halfway between the centre and the midpoint of a rim edge. The
        // references are taken anew on each pass because push_back may move the array; the new
        // point is computed before that happens.
        for (std::uint32_t q = 0; q < half; ++q) {
            const Math::Point& v0 = points[r + 2 * q];
            const Math::Point& v1 = points[r + 2 * q + 1];
            points.push_back(((v0 + v1) * 0.5f + centre) * 0.5f);
        }
        for (std::uint32_t q = 0; q < half; ++q) {
            // Four triangles cover two rim edges, the strip to the middle ring and the wedge to
            // the centre. A ring of 36 gets 18 middle vertices and 72 faces. The rim vertices are
            // shared with the wall, not doubled, so their vertex normals blend both.
            const std::uint32_t r0 = r + 2 * q, r1 = r + 2 * q + 1, r2 = r + (2 * q + 2) % n;
            const std::uint32_t m0 = m + q, m1 = m + (q + 1) % half;
            Face(r2, m0, r1, up);
            Face(r1, m0, r0, up);
            Face(r2, m1, m0, up);
            Face(c, m0, m1, up);
        }
    }

    std::vector<Math::Point> points;
    std::vector<FaceIndices> faces;

private:
    // Counter-clockwise seen from above when up.
    void Face(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool up)
    {
        if (up)
            Outward(a, b, c);
        else
            Outward(a, c, b);
    }

    int m_around;
    // Only the first m_around entries are filled.
    std::array<double, ImplantLayer::kMaxSegmentsAround> m_cos {};
    std::array<double, ImplantLayer::kMaxSegmentsAround> m_sin {};
};

bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The rings a segment of height h is divided into: one per whole millimetre, at least one; none for
// a height of -1 or less.
long long RingsOf(double h)
{
    // A height of 2.7 gives 2 rings, while 0.4 and 0 give 1. The cast is defined only for finite
    // values that fit a long long, which BuildMesh checks beforehand.
    const long long whole = static_cast<long long>(h);
    return whole < 0 ? 0 : std::max(whole, 1LL);
}

// Splits the box's faces and vertices into a grid of children (cells per axis).
void Distribute(Math::BoundingBox& box, const Math::Vector& cells, const Math::Point& origin, const Math::Vector& cell,
    const RenderableVertex* vertices, const RenderableFace* faces, int& counter)
{
    const int count[3] = { int(cells.x), int(cells.y), int(cells.z) };
    // counter holds the last number used while the grid call takes the next free one, hence the
    // step up here and the step back at the end.
    int number = counter + 1;
    Math::DistributeIntoGrid(
        box, count,
        [&](int x, int y, int z, int level) {
            const Math::Point low(origin.x + float(x) * cell.x, origin.y + float(y) * cell.y,
                origin.z + float(z) * cell.z);
            return Math::BoundingBox(low, low + cell, level);
        },
        [&](int v) -> const Math::Point& { return vertices[v].position; },
        [&](int f, int k) -> const Math::Point& { return vertices[faces[f].indices[k]].position; }, number);
    counter = number - 1;
}

void Subdivide(Math::BoundingBox& box, float cellSize, int depth, const RenderableVertex* vertices,
    const RenderableFace* faces, int& counter)
{
    // Boxes with 49 or fewer vertices or faces stay whole; depth bounds the recursion when points
    // lie too close together to be parted.
    if (depth == 0 || box.vertices.size() <= 49 || box.faces.size() <= 49)
        return;
    const Math::Vector size(box.max - box.min);
    // A side of 12 with a cell size of 5 is cut into int(2.4) + 1 = 3 cells of 4, so cells do not
    // exceed the size asked for.
    const Math::Vector cells(float(int(size.x / cellSize) + 1), float(int(size.y / cellSize) + 1),
        float(int(size.z / cellSize) + 1));
    // A single cell would be the same box again.
    if (cells.x == 1.0f && cells.y == 1.0f && cells.z == 1.0f)
        return;
    const Math::Vector cell(size.x / cells.x, size.y / cells.y, size.z / cells.z);
    Distribute(box, cells, box.min, cell, vertices, faces, counter);
    // The halved cell size makes each level finer, and the one counter runs on through all
    // branches.
    for (Math::BoundingBox& child : box.children)
        Subdivide(child, cellSize * 0.5f, depth - 1, vertices, faces, counter);
}

} // namespace

ImplantLayer::ImplantLayer() = default;

ImplantLayer::~ImplantLayer() = default;

// Copies the inputs and rebuilds the mesh from them, and only if the source had one. CopyFrom
// leaves out the ring settings and the placement, so they are set here, before BuildMesh needs
// them. A parsed mesh object is not copied; the clone parses its bytes again when asked.
std::unique_ptr<ImplantLayer> ImplantLayer::Clone() const
{
    auto copy = std::make_unique<ImplantLayer>();
    copy->CopyFrom(*this);
    copy->m_segmentsAround = m_segmentsAround;
    copy->m_startAngle = m_startAngle;
    copy->placement = placement;
    if (GetVertexCount() > 0)
        copy->BuildMesh();
    return copy;
}

// Takes over the profile and the mesh file but neither rebuilds the profile mesh nor touches the
// segments around, the start angle or the placement.
void ImplantLayer::CopyFrom(const ImplantLayer& other)
{
    if (this == &other)
        return;
    numberOfSegments = other.numberOfSegments;
    offset = other.offset;
    derived = other.derived;
    radiusVector = other.radiusVector;
    heightVector = other.heightVector;
    // A mesh object made from other bytes would no longer match them.
    if (meshFile != other.meshFile)
        SetMeshData(other.meshFile);
    fileName = other.fileName;
    topSegmentAngle = other.topSegmentAngle;
    rotationAngle = other.rotationAngle;
    outerRadiusOverride = other.outerRadiusOverride;
    outerRadius = other.outerRadius;
}

// Keeps the values that still fit and fills new places with 1.0. Three segments mean three heights
// and four radii, one at each joint and end.
void ImplantLayer::SetNumberOfSegments(const unsigned& n)
{
    numberOfSegments = n;
    if (n == 0) {
        radiusVector.clear();
        heightVector.clear();
        return;
    }
    radiusVector.resize(std::size_t(n) + 1, 1.0);
    heightVector.resize(n, 1.0);
}

// An index outside the profile is ignored.
void ImplantLayer::SetRadius(int i, double value)
{
    if (i >= 0 && std::size_t(i) < radiusVector.size())
        radiusVector[std::size_t(i)] = value;
}

void ImplantLayer::SetHeight(int i, double value)
{
    if (i >= 0 && std::size_t(i) < heightVector.size())
        heightVector[std::size_t(i)] = value;
}

// The segment count follows the heights. The caller has to set one radius more than heights before
// BuildMesh, which refuses any other ratio.
void ImplantLayer::SetHeightVector(const std::vector<double>& heights)
{
    heightVector = heights;
    numberOfSegments = std::uint32_t(heights.size());
}

bool ImplantLayer::AddSegment(float height)
{
    heightVector.push_back(height);
    // Since the mesh starts at z = -offset and runs down, this raises the top by the new height
    // and keeps the lower end in place. A layer at offset 2 with length 4 spans -2 to -6; adding 3
    // makes it 1 to -6.
    offset -= height;
    radiusVector.push_back(radiusVector.empty() ? 1.0 : radiusVector.back());
    ++numberOfSegments;
    return BuildMesh();
}

void ImplantLayer::SetSegmentsAround(int n)
{
    n = std::clamp(n, kMinSegmentsAround, kMaxSegmentsAround);
    // Rounded down to an even count, which Cap needs for its middle ring.
    m_segmentsAround = n - n % 2;
}

double ImplantLayer::GetLength() const
{
    double length = 0.0;
    for (double height : heightVector)
        length += height;
    return length;
}

double ImplantLayer::GetMaxRadius() const
{
    // max_element returns the end iterator for an empty vector, which must not be read.
    return radiusVector.empty() ? 0.0 : *std::max_element(radiusVector.begin(), radiusVector.end());
}

// Checks the limits on size and range and reports the first value that breaks one; reason is left
// untouched on success. Whether radii and heights match in number is not tested here but in
// BuildMesh.
bool ImplantLayer::HasReadableProfile(std::string& reason) const
{
    const auto outside = [&reason](const char* what, double value) {
        reason = std::string(what) + " " + std::to_string(value) + " is out of range";
        return false;
    };
    if (numberOfSegments > kMaxSegments)
        return outside("the segment count", double(numberOfSegments));
    // One radius more than segments is allowed, as radii sit at the joints and both ends.
    if (radiusVector.size() > std::size_t(kMaxSegments) + 1 || heightVector.size() > kMaxSegments)
        return outside("the profile length", double(std::max(radiusVector.size(), heightVector.size())));
    for (double r : radiusVector)
        if (!IsWithin(r, 0.0, kMaxRadius))
            return outside("a radius", r);
    for (double h : heightVector)
        if (!IsWithin(h, 0.0, kMaxLength))
            return outside("a height", h);
    if (!IsWithin(offset, -kMaxLength, kMaxLength))
        return outside("the offset", offset);
    if (!IsWithin(topSegmentAngle, -kMaxAngle, kMaxAngle))
        return outside("the top segment angle", topSegmentAngle);
    if (!std::isfinite(rotationAngle))
        return outside("the rotation", rotationAngle);
    if (outerRadiusOverride && !IsWithin(outerRadius, 0.0, kMaxRadius))
        return outside("the outer radius", outerRadius);
    return true;
}

// Everything is checked and built in a MeshBuilder before the layer's own arrays are touched, so a
// refused profile leaves the old vertices and faces in place. A failed allocation, by contrast,
// ends without faces. The vertex buffer goes first in either case and is remade at the next Draw.
bool ImplantLayer::BuildMesh()
{
    m_vertexBuffer.reset();
    const std::size_t segments = numberOfSegments;
    // No segments is a valid state: the mesh is emptied and the call succeeds.
    if (segments == 0 && heightVector.empty()) {
        if (!CreateFaces(0) || !CreateVertices(0))
            return false;
        m_box = Math::BoundingBox();
        m_boxTreeValid = false;
        return true;
    }
    if (heightVector.size() != segments || radiusVector.size() != segments + 1) {
        Utils::Log("ImplantLayer::BuildMesh %u segments with %u radii and %u heights", unsigned(segments),
            unsigned(radiusVector.size()), unsigned(heightVector.size()));
        return false;
    }
    // Must come before the ring count, because RingsOf casts heights to an integer.
    if (!AllFinite(radiusVector) || !AllFinite(heightVector) || !std::isfinite(offset)
        || !std::isfinite(topSegmentAngle) || !std::isfinite(rotationAngle)
        || (outerRadiusOverride && !std::isfinite(outerRadius)) || !std::isfinite(m_startAngle)) {
        Utils::Log("ImplantLayer::BuildMesh a value of the profile is not a number");
        return false;
    }
    // Keeps the count within the tables of MeshBuilder and high enough for a ring to enclose an
    // area.
    const int n = std::clamp(m_segmentsAround, 3, kMaxSegmentsAround);
    const bool hollow = outerRadiusOverride;
    // Count first: one ring per millimetre must not run away with a hostile height.
    std::size_t rings = hollow ? 3 + segments : 1;
    // A hollow layer's rings are known already: outer top, inner top, one inner ring per segment
    // and outer bottom. For a solid one, each height is compared with the limit before it is cast
    // and added.
    if (!hollow)
        for (double h : heightVector) {
            if (h > double(kMaxVertices)) {
                Utils::Log("ImplantLayer::BuildMesh a segment of %g mm is too long", h);
                return false;
            }
            rings += std::size_t(RingsOf(h));
        }
    if (rings * std::size_t(n) > kMaxVertices) {
        Utils::Log("ImplantLayer::BuildMesh %u rings of %d are too many", unsigned(rings), n);
        return false;
    }

    MeshBuilder mesh(n, m_startAngle, 360 / n);
    const Math::Vector s(0.0f, 0.0f, -1.0f);
    // How far the top is pushed sideways when the first segment leans: 15 degrees over 4 mm gives
    // about 1.07 mm along x.
    const double a = heightVector.empty() ? 0.0 : std::tan(topSegmentAngle * Math::kPi / 180.0) * heightVector.front();
    Math::Point w(float(a), 0.0f, float(-offset));
    if (!hollow) {
        bool started = false;
        std::uint32_t previous = 0;
        for (std::size_t k = 0; k < segments; ++k) {
            // A height of 0 still yields one ring at the same level, which gives a flat step
            // between two radii; GenerateDerivedLayers uses such segments in its cutters.
            const long long sub = RingsOf(heightVector[k]);
            for (long long b = 1; b <= sub; ++b) {
                // The top ring and its cap wait for the first segment that yields a ring, so a
                // profile without one produces no faces at all.
                if (!started) {
                    previous = mesh.Ring(w, radiusVector[0 + k]);
                    mesh.Cap(previous, w, true);
                    started = true;
                }
                w = w + s * float(heightVector[k] / double(sub));
                // Only the first segment leans. Each of its rings takes back an equal share of the
                // shift, and the centre is on the axis again at its lower end.
                if (k == 0)
                    w.x -= float(a / double(sub));
                // Radii run linearly between joints. A 2.7 mm segment from radius 2 to 3 has rings
                // 1.35 mm apart, with radii 2.5 and 3.
                const double r = radiusVector[k] + (radiusVector[k + 1] - radiusVector[k]) * double(b) / double(sub);
                const std::uint32_t next = mesh.Ring(w, r);
                mesh.Band(previous, next, false);
                previous = next;
            }
        }
        if (started)
            mesh.Cap(previous, w, false);
    } else {
        // The profile forms the inner wall, with its faces turned to the axis, inside a straight
        // outer wall. Segments are not divided further here, and the outer wall is one band over
        // the full length.
        const std::uint32_t outerTop = mesh.Ring(w, outerRadius);
        std::uint32_t inner = mesh.Ring(w, radiusVector[0]);
        mesh.Annulus(outerTop, inner, true);
        for (std::size_t k = 0; k < segments; ++k) {
            w = w + s * float(heightVector[k]);
            const std::uint32_t next = mesh.Ring(w, radiusVector[k + 1]);
            mesh.Band(inner, next, true);
            inner = next;
        }
        const std::uint32_t outerBottom = mesh.Ring(w, outerRadius);
        mesh.Annulus(outerBottom, inner, false);
        mesh.Band(outerTop, outerBottom, false);
    }

    if (!CreateVertices(unsigned(mesh.points.size()))) {
        CreateFaces(0);
        return false;
    }
    // The turn about z is applied to the finished points, so a leaning top turns with it: at 90
    // degrees a shift along x becomes one along y.
    const double turn = rotationAngle * Math::kPi / 180.0;
    const float c = float(std::cos(turn)), sn = float(std::sin(turn));
    RenderableVertex* vertices = GetVertices();
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const Math::Point& p = mesh.points[i];
        vertices[i] = RenderableVertex(Math::Point(p.x * c - p.y * sn, p.x * sn + p.y * c, p.z));
    }
    if (!CreateFaces(unsigned(mesh.faces.size()))) {
        // The old faces would point past the new vertices.
        CreateFaces(0);
        CreateVertices(0);
        return false;
    }
    RenderableFace* faces = GetFaces();
    for (std::size_t i = 0; i < mesh.faces.size(); ++i) {
        faces[i] = RenderableFace();
        faces[i].indices[0] = mesh.faces[i].a;
        faces[i].indices[1] = mesh.faces[i].b;
        faces[i].indices[2] = mesh.faces[i].c;
    }
    // The old tree's children hold indices into the previous mesh, so the whole box is replaced
    // before CalculateBox sets the new bounds.
    m_box = Math::BoundingBox();
    m_boxTreeValid = false;
    CalculateNormals();
    CalculateBox();
    return true;
}

void ImplantLayer::CalculateNormals()
{
    RenderableVertex* vertices = GetVertices();
    RenderableFace* faces = GetFaces();
    // Vertex normals are summed up below and have to start from zero.
    for (unsigned i = 0; i < GetVertexCount(); ++i)
        vertices[i].normal = Math::Vector(0.0f, 0.0f, 0.0f);
    for (unsigned i = 0; i < GetFaceCount(); ++i) {
        RenderableFace& f = faces[i];
        const Math::Point& p0 = vertices[f.indices[0]].position;
        const Math::Point& p1 = vertices[f.indices[1]].position;
        const Math::Point& p2 = vertices[f.indices[2]].position;
        // This product points against the usual right-hand direction of the index order, which
        // offsets the reversed winding of the stored faces and gives an outward normal. For
        // corners (0,0,0), (0,1,0), (1,0,0) it is +z.
        Math::Vector normal = Math::Vector(p1 - p2).Cross(Math::Vector(p0 - p1));
        // Normalized before it is added, so each face weighs the same in a vertex normal whatever
        // its area.
        normal.Normalize();
        f.normal = normal;
        for (std::uint32_t index : f.indices)
            vertices[index].normal = vertices[index].normal + normal;
    }
    for (unsigned i = 0; i < GetVertexCount(); ++i)
        vertices[i].normal.Normalize();
    InvalidatePickTree();
}

void ImplantLayer::CalculateBox()
{
    m_box.min = m_box.max = Math::Point();
    const RenderableVertex* vertices = GetVertices();
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        // The first vertex resets the box; otherwise the origin would count as a point of the
        // mesh. With no vertices both corners stay at the default point.
        if (i == 0)
            m_box.Reset(vertices[i].position);
        else
            m_box.AddPoint(vertices[i].position);
    }
}

void ImplantLayer::BuildBoxTree()
{
    if (m_boxTreeValid)
        return;
    // Set before the early return below, so that a mesh fitting in one cell is not gone through
    // again on each call.
    m_boxTreeValid = true;
    m_box.children.clear();
    m_box.vertices.clear();
    m_box.faces.clear();
    for (unsigned i = 0; i < GetVertexCount(); ++i)
        m_box.vertices.push_back(int(i));
    for (unsigned i = 0; i < GetFaceCount(); ++i)
        m_box.faces.push_back(int(i));
    // Together with the origin moved by 0.001, this leaves a margin of 0.001 on every side, so the
    // outermost vertices lie inside a cell and not on its border. A side of 25 mm gets 3 cells.
    const Math::Vector size = Math::Vector(m_box.max - m_box.min) + Math::Vector(0.002f, 0.002f, 0.002f);
    // Cells of at most 10 mm.
    const auto count = [](float length) { return float(1 - int(length / -10.0f)); };
    const Math::Vector cells(count(size.x), count(size.y), count(size.z));
    if (cells.x == 1.0f && cells.y == 1.0f && cells.z == 1.0f)
        return;
    const Math::Vector cell(size.x / cells.x, size.y / cells.y, size.z / cells.z);
    int counter = m_box.level;
    const Math::Point origin = m_box.min - Math::Vector(0.001f, 0.001f, 0.001f);
    Distribute(m_box, cells, origin, cell, GetVertices(), GetFaces(), counter);
    // Four further levels at most, aiming at cells of 5, 2.5, 1.25 and 0.625 mm, and only where
    // boxes are still crowded.
    for (Math::BoundingBox& child : m_box.children)
        Subdivide(child, 5.0f, 4, GetVertices(), GetFaces(), counter);
}

void ImplantLayer::GetTriangles(std::vector<Math::Point>& out) const
{
    out.clear();
    out.reserve(std::size_t(GetFaceCount()) * 3);
    const RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < GetFaceCount(); ++i) {
        const RenderableFace& f = faces[i];
        out.push_back(vertices[f.indices[0]].position);
        // The last two corners are swapped to undo the stored winding, so callers get each
        // triangle counter-clockwise seen from outside.
        out.push_back(vertices[f.indices[2]].position);
        out.push_back(vertices[f.indices[1]].position);
    }
}

// Writes three separate vertices per face, because a flat face needs its own normal at corners it
// shares with others. If the allocation fails no buffer is kept: Draw then shows nothing and tries
// again next time.
void ImplantLayer::BuildVertexBuffer()
{
    if (m_vertexBuffer)
        return;
    auto buffer = std::make_unique<OpenGL::VertexBuffer>();
    const unsigned count = GetFaceCount();
    if (!buffer->Allocate(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals, count))
        return;
    float* positions = buffer->GetPositions();
    float* normals = buffer->GetNormals();
    const RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < count; ++i) {
        const RenderableFace& f = faces[i];
        for (unsigned k = 0; k < 3; ++k) {
            const RenderableVertex& v = vertices[f.indices[k]];
            const Math::Vector& normal = (f.flags & RenderableFace::Smooth) ? v.normal : f.normal;
            // Nine floats per face and three per corner: corner 1 of face 2 starts at float 21.
            float* p = positions + 9 * i + 3 * k;
            float* q = normals + 9 * i + 3 * k;
            p[0] = v.position.x;
            p[1] = v.position.y;
            p[2] = v.position.z;
            q[0] = normal.x;
            q[1] = normal.y;
            q[2] = normal.z;
        }
    }
    buffer->SetFilledCount(count);
    buffer->Upload();
    m_vertexBuffer = std::move(buffer);
}

void ImplantLayer::Draw()
{
    if (GetFaceCount() == 0)
        return;
    BuildVertexBuffer();
    if (m_vertexBuffer)
        m_vertexBuffer->OGLRender(OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals);
}

Geometry::GeometryObject* ImplantLayer::BuildMeshObject()
{
    // A failure is remembered, so unreadable bytes are parsed and logged once and not at every
    // draw. The layer owns the object, and the pointer is valid only until SetMeshData is called.
    if (m_meshObject || m_meshObjectFailed || meshFile.empty())
        return m_meshObject.get();
    auto object = std::make_unique<Geometry::GeometryObject>(nullptr, false);
    if (!object->SetMeshFromBuffer(meshFile.data(), meshFile.size()) || object->GetFaceCount() == 0) {
        m_meshObjectFailed = true;
        Utils::Log("ImplantLayer::BuildMeshObject mesh file %ls is not a readable mesh (%zu bytes); the profile is "
                   "drawn instead",
            fileName.c_str(), meshFile.size());
        return nullptr;
    }
    object->UpdateAfterMeshChange();
    m_meshObject = std::move(object);
    return m_meshObject.get();
}

void ImplantLayer::SetMeshData(std::string bytes)
{
    meshFile = std::move(bytes);
    // The parsed object and the failure mark both belong to the old bytes and go with them.
    m_meshObject.reset();
    m_meshObjectFailed = false;
}

bool ImplantLayer::ExportTo(const std::wstring& path)
{
    SetExportPath(path);
    return ExportToSTL(nullptr);
}

// Repeats the steps of the base version because that one creates a plain ImplantLayer, which would
// lose dual and sleeveSpacing.
std::unique_ptr<ImplantLayer> GuidingLayer::Clone() const
{
    auto copy = std::make_unique<GuidingLayer>();
    copy->CopyFrom(*this);
    copy->SetSegmentsAround(GetSegmentsAround());
    copy->SetStartAngle(GetStartAngle());
    copy->placement = placement;
    if (GetVertexCount() > 0)
        copy->BuildMesh();
    return copy;
}

void GuidingLayer::CopyFrom(const ImplantLayer& other)
{
    ImplantLayer::CopyFrom(other);
    // Copying from a plain layer is allowed and leaves these two fields as they are.
    if (const auto* guiding = dynamic_cast<const GuidingLayer*>(&other)) {
        dual = guiding->dual;
        sleeveSpacing = guiding->sleeveSpacing;
    }
}

std::vector<float> GuidingLayer::GetCylinderDistances() const
{
    // Empty for a guiding that is not dual, so callers have to check before reading an entry.
    return dual ? std::vector<float> { 14.5f, 17.5f } : std::vector<float> {};
}

std::vector<float> GuidingLayer::GetInnerDiameterRange() const
{
    return dual ? std::vector<float> { 0.5f, 2.2f } : std::vector<float> { 0.5f, 10.0f };
}

} // namespace Zelk::Implants
