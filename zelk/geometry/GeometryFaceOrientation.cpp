/*
 * Computes a matrix that orients an object by its two dominant flat directions. The largest
 * connected part is found first, its face normals are gathered into clusters weighted by area, and
 * the two strongest non-parallel clusters define the rotation. The shift is then measured on the
 * rotated part. Successive successful calls alternate between two orientations through
 * m_dominantPlaneFlip.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Zelk::Geometry {

namespace {

// Faces whose normals point roughly the same way. Membership is tested against first, not the
// mean, so a cluster cannot drift as faces join.
struct Cluster {
    Math::Vector sum;
    Math::Vector first;
    unsigned count = 0;
    double area = 0.0;

    // Needs a count of at least 1, which holds because a cluster is created with its first normal.
    // The result is not normalised.
    Math::Vector Mean() const { return sum * (1.0f / static_cast<float>(count)); }
};

// A root is its own parent. Each step also links v to its grandparent, which shortens the chain
// for later lookups.
std::uint32_t FindRoot(std::vector<std::uint32_t>& parent, std::uint32_t v)
{
    while (parent[v] != v) {
        parent[v] = parent[parent[v]];
        v = parent[v];
    }
    return v;
}

// Half the length of the cross product of two edges: perpendicular edges of 3 and 4 give 6, a
// collapsed triangle gives 0.
double FaceArea(const RenderableVertex* vertices, const RenderableFace& face)
{
    const Math::Point& a = vertices[face.indices[0]].position;
    const Math::Point& b = vertices[face.indices[1]].position;
    const Math::Point& c = vertices[face.indices[2]].position;
    const Math::Vector ab(b.x - a.x, b.y - a.y, b.z - a.z);
    const Math::Vector ac(c.x - a.x, c.y - a.y, c.z - a.z);
    return 0.5 * ab.Cross(ac).Length();
}

} // namespace

// Faces are connected when they share a vertex index. Equal positions stored under different
// indices do not join them. Size means the number of faces, not area.
std::vector<std::uint32_t> Geometry::GetLargestPartFaces(const GeometryObject& object)
{
    const unsigned faceCount = object.GetFaceCount();
    const RenderableFace* faces = object.GetFaces();
    std::vector<std::uint32_t> parent(object.GetVertexCount());
    std::iota(parent.begin(), parent.end(), 0u);
    for (unsigned f = 0; f < faceCount; ++f) {
        const std::uint32_t r0 = FindRoot(parent, faces[f].indices[0]);
        for (int k = 1; k < 3; ++k) {
            const std::uint32_t rk = FindRoot(parent, faces[f].indices[k]);
            // Only rk is hung under r0, so r0 remains a root and need not be looked up again for
            // the third corner.
            if (rk != r0)
                parent[rk] = r0;
        }
    }
    // Parts in the order of their first face, so a tie keeps the earlier one.
    std::vector<std::uint32_t> partOfRoot(parent.size(), std::numeric_limits<std::uint32_t>::max());
    std::vector<std::vector<std::uint32_t>> parts;
    for (unsigned f = 0; f < faceCount; ++f) {
        const std::uint32_t root = FindRoot(parent, faces[f].indices[0]);
        // The maximum value means that this root has no part yet. One corner is enough to find it,
        // since the first pass gave the three corners of a face the same root.
        if (partOfRoot[root] == std::numeric_limits<std::uint32_t>::max()) {
            partOfRoot[root] = static_cast<std::uint32_t>(parts.size());
            parts.emplace_back();
        }
        parts[partOfRoot[root]].push_back(f);
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() > parts[best].size())
            best = i;
    }
    return parts.empty() ? std::vector<std::uint32_t>() : parts[best];
}

// An empty face list means the whole object. The outputs are written only when the result is true;
// without two usable directions they stay as they were.
bool Geometry::GetDominantNormals(const GeometryObject& object, const std::vector<std::uint32_t>& faces,
    Math::Vector& first, Math::Vector& second)
{
    const RenderableFace* all = object.GetFaces();
    const RenderableVertex* vertices = object.GetVertices();
    std::vector<Cluster> clusters;
    const auto add = [&](std::uint32_t f) {
        const Math::Vector& n = all[f].normal;
        const double area = FaceArea(vertices, all[f]);
        for (Cluster& cluster : clusters) {
            const double dot = static_cast<double>(cluster.first.x) * n.x
                + static_cast<double>(cluster.first.y) * n.y + static_cast<double>(cluster.first.z) * n.z;
            // For unit normals this allows about 18 degrees from the first normal. The first
            // matching cluster takes the face, so face order can affect the grouping.
            if (dot > 0.95) {
                cluster.sum += n;
                ++cluster.count;
                cluster.area += area;
                return;
            }
        }
        clusters.push_back(Cluster { n, n, 1, area });
    };
    if (faces.empty()) {
        for (std::uint32_t f = 0; f < object.GetFaceCount(); ++f)
            add(f);
    } else {
        for (std::uint32_t f : faces)
            add(f);
    }

    // Smallest positive normal float; it keeps clusters made of collapsed faces from being chosen.
    const double floor = std::numeric_limits<float>::min();
    int a = -1;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        if (clusters[i].area > floor && (a < 0 || clusters[i].area > clusters[a].area))
            a = static_cast<int>(i);
    }
    if (a < 0)
        return false;
    const Math::Vector p = clusters[a].Mean();
    // A cluster facing the opposite way (the other side of a slab) gives no second direction.
    const auto parallel = [&](const Cluster& cluster) {
        Math::Vector cross = p.Cross(cluster.Mean());
        // The cross product's length is the product of both lengths and the sine of the angle, so
        // the test is independent of scale and holds for opposite directions too.
        return cross.Length() <= 1e-6 * p.Length() * cluster.Mean().Length();
    };
    int b = -1;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        if (static_cast<int>(i) == a || cluster.area <= floor || cluster.area > clusters[a].area || parallel(cluster))
            continue;
        if (b < 0 || cluster.area > clusters[b].area)
            b = static_cast<int>(i);
    }
    if (b < 0)
        return false;
    first = p;
    second = clusters[b].Mean();
    return true;
}

// Only returns the matrix and leaves the object's own placement untouched. A default matrix comes
// back when there is no object or no pair of directions.
Math::Matrix Geometry::OrientByDominantPlanes(GeometryObject*& object)
{
    if (!object)
        return Math::Matrix();
    const std::vector<std::uint32_t> part = GetLargestPartFaces(*object);
    Math::Vector p;
    Math::Vector q;
    if (part.empty() || !GetDominantNormals(*object, part, p, q))
        return Math::Matrix();
    // Keeps the part of q that is perpendicular to p: p (0,0,1) and q (0.6,0,0.8) give (0.6,0,0).
    Math::Vector b = p.Cross(q).Cross(p);
    if (m_dominantPlaneFlip)
        b = -b;
    // Reached only after a successful search, so a failed call does not use up a turn. The flag
    // belongs to the scene, not to the object.
    m_dominantPlaneFlip = !m_dominantPlaneFlip;
    Math::Matrix r;
    r.SetAxes(b, -p);

    const RenderableFace* faces = object->GetFaces();
    const RenderableVertex* vertices = object->GetVertices();
    Math::Point lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::max());
    // The box starts inside out, so the first vertex sets both limits.
    Math::Point hi = lo * -1.0f;
    for (std::uint32_t f : part) {
        for (std::uint32_t index : faces[f].indices) {
            const Math::Point v = vertices[index].position * r;
            lo = Math::Point(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
            hi = Math::Point(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
        }
    }
    Math::Matrix result;
    // Uses the limits measured after rotation: x from 2 to 6 gives a shift of -4, and a highest z
    // of 5 gives -5.
    result.Translate(-(lo.x + hi.x) / 2.0f, -(lo.y + hi.y) / 2.0f, -hi.z);
    result.Multiply(r);
    return result;
}

} // namespace Zelk::Geometry
