/*
 * Builds triangle meshes in memory or reads one from a text file, and hands them to contour code
 * through Scene as ContourMesh views. Vertices go in first through AddVertex, AddFace then joins
 * them by index and works out each normal, and concavity is derived last because it needs both.
 * PickVertex, PickRing and PointOnFace turn places on a mesh into surface points that carry an
 * object type and a face index. Scene's views point into the meshes it holds, so those meshes must
 * stay unchanged while a view is in use.
 */
#include "ContourTestScene.h"

#include "zelk/contours/ContourMesh.h"

#include "zelk/math/VectorD.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

namespace ContourTest {

using Zelk::Math::Point;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;

void TestMesh::AddVertex(double x, double y, double z)
{
    vertices.emplace_back(Point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

// The view borrows the vectors' storage, so adding a vertex or face afterwards may reallocate it
// and leave the pointers stale. Concavity is not set here; Scene::GetContourMesh attaches it.
Zelk::Contours::ContourMesh TestMesh::View() const
{
    Zelk::Contours::ContourMesh view;
    view.vertices = vertices.data();
    view.vertexCount = static_cast<unsigned>(vertices.size());
    view.faces = faces.data();
    view.faceCount = static_cast<unsigned>(faces.size());
    return view;
}

// All three vertices must already be in the mesh, since their positions are read here to compute
// the normal.
void TestMesh::AddFace(unsigned a, unsigned b, unsigned c)
{
    Zelk::Geometry::RenderableFace face;
    face.indices[0] = a;
    face.indices[1] = b;
    face.indices[2] = c;
    const PointD p0(vertices[a].position), p1(vertices[b].position), p2(vertices[c].position);
    // The normal points to the side from which a, b, c run counterclockwise. For (0,0,0), (1,0,0),
    // (1,1,0) the edges from b are (0,1,0) and (-1,0,0), whose cross product is (0,0,1).
    VectorD n = (VectorD(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z)).Cross(VectorD(p0.x - p1.x, p0.y - p1.y, p0.z - p1.z));
    n.Normalize();
    face.normal = Zelk::Math::Vector(n);
    faces.push_back(face);
}

TestMesh MakeGrid(int n, double cell, double height)
{
    TestMesh mesh;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.AddVertex(i * cell, j * cell, height);
    // Must match the order in which the loops above added the vertices, row by row with n + 1 per
    // row. For n = 2, at(1, 2) is 2 * 3 + 1 = 7.
    const auto at = [n](int i, int j) { return static_cast<unsigned>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Both halves of a cell share the diagonal from (i, j) to (i + 1, j + 1) and wind the
            // same way, so the whole sheet's normals point to +z.
            mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}

TestMesh MakeFold(int n)
{
    // Columns 0..n lie in z = 0 for x from -n to 0, then the sheet turns down along x = 0.
    TestMesh mesh;
    // For n = 2 a row has five columns: x is -2, -1, 0, 0, 0 and z is 0, 0, 0, -1, -2. Column n
    // belongs to both halves, so the fold has no seam.
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= 2 * n; ++i)
            i <= n ? mesh.AddVertex(i - n, j, 0.0) : mesh.AddVertex(0.0, j, -(i - n));
    const auto at = [n](int i, int j) { return static_cast<unsigned>(j * (2 * n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < 2 * n; ++i) {
            // With this winding the flat half faces +z and the hanging half faces +x, which makes
            // the fold a convex edge.
            mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}

TestMesh MakeBox(int n, double size)
{
    TestMesh mesh;
    std::map<std::tuple<int, int, int>, unsigned> index;
    const auto vertex = [&](int i, int j, int k) {
        // Keyed by whole lattice steps rather than coordinates, so corners and edges reached from
        // several sides resolve to one vertex and the box is closed. With n = 1 the six sides
        // share 8 vertices.
        const auto key = std::make_tuple(i, j, k);
        const auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const double s = size / n;
        mesh.AddVertex(i * s, j * s, k * s);
        return index[key] = static_cast<unsigned>(mesh.vertices.size() - 1);
    };
    const PointD centre(size / 2, size / 2, size / 2);
    const auto face = [&](unsigned a, unsigned b, unsigned c) {
        mesh.AddFace(a, b, c);
        const Point p = mesh.vertices[a].position;
        const VectorD out(p.x - centre.x, p.y - centre.y, p.z - centre.z);
        // The six sides are walked in the same pattern, so some triangles come out facing inwards.
        // Those are taken off and added again with b and c swapped, which reverses the normal.
        if (VectorD(mesh.faces.back().normal).Dot(out) < 0) {
            mesh.faces.pop_back();
            mesh.AddFace(a, c, b);
        }
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side : { 0, n })
            for (int u = 0; u < n; ++u)
                for (int v = 0; v < n; ++v) {
                    // Fixes one lattice coordinate to the side and lets a and b run over the other
                    // two in cyclic order. For axis 1, side goes to y, a to z and b to x.
                    const auto at = [&](int a, int b) {
                        int c[3];
                        c[axis] = side;
                        c[(axis + 1) % 3] = a;
                        c[(axis + 2) % 3] = b;
                        return vertex(c[0], c[1], c[2]);
                    };
                    face(at(u, v), at(u + 1, v), at(u + 1, v + 1));
                    face(at(u, v), at(u + 1, v + 1), at(u, v + 1));
                }
    return mesh;
}

namespace {

// Concavity values as the scene's analysis gives them, high where concave: 0.5 plus the signed
// concavity over the largest one, clamped, and raised above 0.5. The path search turns them round
// into light weights on the creases.
void ComputeConcavity(TestMesh& mesh)
{
    const std::size_t count = mesh.vertices.size();
    std::vector<VectorD> normal(count);
    std::vector<PointD> sum(count);
    std::vector<int> n(count, 0);
    for (const auto& f : mesh.faces)
        for (int k = 0; k < 3; ++k) {
            const unsigned v = f.indices[k];
            normal[v] += VectorD(f.normal);
            // Adds the face's other two corners. A neighbour across an interior edge is met in two
            // faces and counted twice, so around a closed fan all neighbours weigh the same in the
            // mean.
            for (int o = 1; o < 3; ++o) {
                sum[v] += PointD(mesh.vertices[f.indices[(k + o) % 3]].position);
                ++n[v];
            }
        }
    std::vector<double> c(count, 0.0);
    double largest = 0.0;
    for (std::size_t v = 0; v < count; ++v) {
        // A vertex in no face has no neighbours to average. Its c stays 0, which ends up as the
        // neutral value 0.5.
        if (n[v] == 0)
            continue;
        normal[v].Normalize();
        const PointD p(mesh.vertices[v].position);
        const PointD m(sum[v].x / n[v], sum[v].y / n[v], sum[v].z / n[v]);
        // Height of the neighbours' mean above the vertex, along the vertex normal: positive in a
        // valley, negative on a peak, zero on a flat patch.
        c[v] = normal[v].Dot(VectorD(m.x - p.x, m.y - p.y, m.z - p.z));
        largest = std::max(largest, std::fabs(c[v]));
    }
    mesh.concavity.assign(count, 1.0);
    for (std::size_t v = 0; v < count; ++v) {
        // A perfectly flat mesh has largest = 0 and gets 0.5 everywhere instead of a division by
        // zero.
        double w = largest > 0 ? 0.5 + c[v] / largest : 0.5;
        w = std::clamp(w, 0.0, 1.0);
        // The boost is zero at 0.5, so the values have no jump there. For c / largest = 0.25, w is
        // 0.75 and becomes 0.75 + 1.875 = 2.625; from a ratio of 0.5 upwards it is 1 + 5 = 6.
        if (w > 0.5)
            w += 10.0 * w * (w - 0.5);
        mesh.concavity[v] = w;
    }
}

// The gum as a ridge along y = ridge(t), t from -reach to reach, and on it a crown rising steeply
// from each neck circle, so the neck is a crease; sampled on nx x ny square cells from (x0, y0),
// with the crowns' heights and the concavity filled in.
void BuildRidgeJaw(Jaw& jaw, const std::function<double(double)>& ridge, double reach, double x0, double y0,
    double cell, int nx, int ny)
{
    // Captures ridge and reach by value because the function is kept in the jaw after this call
    // returns. Height is 4 on a sampled ridge point and falls with distance: 4 away it is 4 *
    // exp(-0.5), about 2.43.
    jaw.gum = [ridge, reach](double x, double y) {
        double best = 1e9;
        for (double t = -reach; t <= reach; t += 0.25) {
            const double dx = x - t, dy = y - ridge(t);
            best = std::min(best, dx * dx + dy * dy);
        }
        return 4.0 * std::exp(-best / 32.0);
    };
    const auto height = [&](double x, double y) {
        double z = jaw.gum(x, y);
        for (const Point& c : jaw.crownCentres) {
            const double r = std::hypot(x - c.x, y - c.y) / jaw.neckRadius;
            // The dome adds 4 at the centre and nothing at r = 1, so it meets the gum without a
            // step. The test also keeps the square root's argument positive.
            if (r < 1.0)
                z += 4.0 * std::sqrt(1.0 - r * r);
        }
        return z;
    };
    jaw.mesh.vertices.reserve(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    jaw.mesh.faces.reserve(static_cast<std::size_t>(2 * nx * ny));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const double x = x0 + i * cell, y = y0 + j * cell;
            jaw.mesh.AddVertex(x, y, height(x, y));
        }
    const auto at = [nx](int i, int j) { return static_cast<unsigned>(j * (nx + 1) + i); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            jaw.mesh.AddFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            jaw.mesh.AddFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    // Only x and y feed height(), so the centres could carry z = 0 until now. This lifts them onto
    // the surface.
    for (Point& c : jaw.crownCentres)
        c.z = static_cast<float>(height(c.x, c.y));
    ComputeConcavity(jaw.mesh);
}

} // namespace

Jaw MakeJaw()
{
    Jaw jaw;
    // The neck radius and the crown centres must be set before BuildRidgeJaw, which reads both to
    // shape the surface.
    jaw.neckRadius = 3.5f;
    // Crowns along the parabola y = x^2 / 25.
    for (double x : { -15.0, -7.5, 0.0, 7.5, 15.0 })
        jaw.crownCentres.emplace_back(static_cast<float>(x), static_cast<float>(x * x / 25.0), 0.0f);
    const double cell = 0.25;
    const int nx = 160, ny = 120;
    const double x0 = -20.0, y0 = -6.0;
    // The gum's ridge runs along the crowns' parabola.
    BuildRidgeJaw(jaw, [](double t) { return t * t / 25.0; }, 25.0, x0, y0, cell, nx, ny);
    return jaw;
}

Jaw MakeArchJaw(int crowns, double cell)
{
    Jaw jaw;
    jaw.neckRadius = 3.5f;
    const auto arch = [](double x) { return x * x / 20.0; };
    // The arch sampled finely, then the crowns placed by arc length, symmetric about x = 0.
    std::vector<PointD> curve;
    for (double x = -40.0; x <= 40.0; x += 0.01)
        curve.emplace_back(x, arch(x), 0.0);
    std::vector<double> length(curve.size(), 0.0);
    std::size_t middle = 0;
    // Running length along the curve, plus the sample nearest x = 0. Repeated steps of 0.01 need
    // not land exactly on zero, so the nearest is searched for.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        length[i] = length[i - 1] + curve[i].Distance(curve[i - 1]);
        if (std::fabs(curve[i].x) < std::fabs(curve[middle].x))
            middle = i;
    }
    for (int k = 0; k < crowns; ++k) {
        // Offsets are centred on the middle: four crowns give -11.25, -3.75, 3.75 and 11.25.
        const double along = length[middle] + (k - (crowns - 1) / 2.0) * 7.5;
        // The lengths only grow, as the binary search requires; it yields the first sample at or
        // past the wanted length.
        const std::size_t i = static_cast<std::size_t>(std::lower_bound(length.begin(), length.end(), along) - length.begin());
        jaw.crownCentres.emplace_back(static_cast<float>(curve[i].x), static_cast<float>(curve[i].y), 0.0f);
    }
    double x0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Point& c : jaw.crownCentres) {
        x0 = std::min(x0, static_cast<double>(c.x));
        x1 = std::max(x1, static_cast<double>(c.x));
        y1 = std::max(y1, static_cast<double>(c.y));
    }
    x0 -= 7.0;
    x1 += 7.0;
    const double y0 = -6.0;
    y1 += 6.0;
    // Rounding up makes the grid reach at least the far margins when the span is not a whole
    // number of cells.
    const int nx = static_cast<int>(std::ceil((x1 - x0) / cell)), ny = static_cast<int>(std::ceil((y1 - y0) / cell));
    BuildRidgeJaw(jaw, arch, 40.0, x0, y0, cell, nx, ny);
    return jaw;
}

Zelk::Math::GeometryObjectPoint PickVertex(const TestMesh& mesh, int type, unsigned v)
{
    Zelk::Math::GeometryObjectPoint p;
    p.position = mesh.vertices[v].position;
    p.objectType = type;
    p.elementIndex = -1;
    // Stops at the first face that uses the vertex. If none does, elementIndex stays -1.
    for (std::size_t f = 0; f < mesh.faces.size() && p.elementIndex < 0; ++f)
        for (std::uint32_t c : mesh.faces[f].indices)
            if (c == v)
                p.elementIndex = static_cast<int>(f);
    return p;
}

std::vector<Zelk::Math::GeometryObjectPoint> PickRing(const TestMesh& mesh, int type, int count, double height,
    double tolerance, const std::function<bool(const Point&)>& accept, int heightAxis)
{
    std::vector<unsigned> slice;
    double cx = 0, cz = 0;
    // The two axes across the height, in cyclic order: for height along y (1) they are z (2) and x
    // (0), so angle 0 points along z.
    const int a1 = (heightAxis + 1) % 3, a2 = (heightAxis + 2) % 3;
    const auto coord = [](const Point& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        const Point& p = mesh.vertices[v].position;
        if (std::fabs(coord(p, heightAxis) - height) < tolerance && accept(p)) {
            slice.push_back(v);
            cx += coord(p, a1);
            cz += coord(p, a2);
        }
    }
    std::vector<Zelk::Math::GeometryObjectPoint> picks;
    // Returns no picks, and avoids dividing by a zero count below.
    if (slice.empty())
        return picks;
    cx /= slice.size();
    cz /= slice.size();
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * M_PI * k / count;
        unsigned best = slice.front();
        double bestValue = -1e30;
        for (unsigned v : slice) {
            const Point& p = mesh.vertices[v].position;
            const double value = (coord(p, a1) - cx) * std::cos(angle) + (coord(p, a2) - cz) * std::sin(angle);
            // Takes the slice vertex lying furthest from the centroid in this direction, so picks
            // fall on the slice's outer rim. On a tie the lower index wins, and one vertex may be
            // picked for several angles.
            if (value > bestValue) {
                bestValue = value;
                best = v;
            }
        }
        picks.push_back(PickVertex(mesh, type, best));
    }
    return picks;
}

bool ReadOff(const std::string& path, TestMesh& mesh, double scale)
{
    std::ifstream in(path);
    std::string magic;
    if (!(in >> magic) || magic != "OFF")
        return false;
    std::size_t nv = 0, nf = 0, ne = 0;
    if (!(in >> nv >> nf >> ne))
        return false;
    // The mesh is replaced only once the header has parsed. A failure before this leaves the
    // caller's mesh alone; a later one leaves it partly filled.
    mesh = TestMesh();
    mesh.vertices.reserve(nv);
    mesh.faces.reserve(nf);
    for (std::size_t i = 0; i < nv; ++i) {
        double x, y, z;
        if (!(in >> x >> y >> z))
            return false;
        mesh.AddVertex(x * scale, y * scale, z * scale);
    }
    for (std::size_t i = 0; i < nf; ++i) {
        unsigned k, a, b, c;
        // Accepts triangles only, and checks the indices before AddFace uses them to look up
        // vertices.
        if (!(in >> k >> a >> b >> c) || k != 3 || a >= nv || b >= nv || c >= nv)
            return false;
        mesh.AddFace(a, b, c);
    }
    ComputeConcavity(mesh);
    return true;
}

namespace {

PointD ClosestOnTriangle(const PointD& p, const PointD& a, const PointD& b, const PointD& c)
{
    return Zelk::Contours::NearestPointOfTriangle(a, b, c, p);
}

} // namespace

double DistanceToMesh(const TestMesh& mesh, const Point& p)
{
    const PointD q(p);
    double best = 1e30;
    for (const auto& f : mesh.faces) {
        const PointD a(mesh.vertices[f.indices[0]].position);
        // Skips the costly triangle test for distant faces. This holds as long as no face reaches
        // more than 50 from its first corner: with best = 10, a corner over 60 away rules the face
        // out. A mesh without faces returns 1e30.
        if (a.Distance(q) > best + 50.0)
            continue;
        const PointD x = ClosestOnTriangle(
            q, a, PointD(mesh.vertices[f.indices[1]].position), PointD(mesh.vertices[f.indices[2]].position));
        best = std::min(best, x.Distance(q));
    }
    return best;
}

bool Scene::GetContourMesh(int typeCode, Zelk::Contours::ContourMesh& mesh, bool withConcavity)
{
    mesh = Zelk::Contours::ContourMesh();
    const auto found = meshes.find(typeCode);
    if (found == meshes.end())
        return false;
    // A reference, not a copy, because the view keeps pointers into this mesh.
    const TestMesh& source = found->second;
    mesh = source.View();
    if (withConcavity) {
        if (source.concavity.size() >= source.vertices.size()) {
            mesh.concavity = source.concavity.data();
        } else {
            // MakeGrid, MakeFold and MakeBox fill in no concavity, so their vertices all get 1.
            // The buffer is shared by all calls, so a later fallback overwrites what an earlier
            // view points to.
            m_ones.assign(source.vertices.size(), 1.0);
            mesh.concavity = m_ones.data();
        }
    }
    return true;
}

Zelk::Math::Matrix Scene::GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const
{
    visible = meshes.count(code) != 0;
    return Zelk::Math::Matrix();
}

bool Scene::GetToothReferencePoints(int toothIndex, Zelk::Math::GeometryObjectPoint points[4]) const
{
    const auto found = references.find(toothIndex);
    if (found == references.end())
        return false;
    // The caller's array must hold four points; it is left untouched when the tooth is unknown.
    for (int i = 0; i < 4; ++i)
        points[i] = found->second[static_cast<std::size_t>(i)];
    return true;
}

bool Scene::GetToothAxisGuide(int toothIndex, Point& a, Point& b) const
{
    const auto found = references.find(toothIndex);
    if (found == references.end())
        return false;
    const auto& r = found->second;
    // The guide runs from the midpoint of references 2 and 3 to the midpoint of references 0 and
    // 1, so their order in the table matters.
    a = (r[2].position + r[3].position) * 0.5f;
    b = (r[0].position + r[1].position) * 0.5f;
    return true;
}

bool Scene::SetToothAxisFromContour(int, const Point& centroid, const Zelk::Math::Vector& inward, int,
    Zelk::History::HistorySet*)
{
    // Records the call instead of moving anything: the counter tells how often it happened, and
    // axis keeps just the latest pair. The second entry is a point, so the direction is axis[1] -
    // axis[0].
    ++axisUpdates;
    axis[0] = centroid;
    axis[1] = centroid + inward;
    return true;
}

Zelk::Math::GeometryObjectPoint PointOnFace(const TestMesh& mesh, int type, int f, float w0, float w1)
{
    const auto& face = mesh.faces[static_cast<std::size_t>(f)];
    const Point a = mesh.vertices[face.indices[0]].position;
    const Point b = mesh.vertices[face.indices[1]].position;
    const Point c = mesh.vertices[face.indices[2]].position;
    // The weights sum to 1, so 0.5 and 0.25 leave 0.25 for the third corner. The point lies within
    // the face when none of the three is negative. The face index must be valid, so a -1 from
    // FindFaceUnder has to be caught first.
    const float w2 = 1.0f - w0 - w1;
    Zelk::Math::GeometryObjectPoint p(a.x * w0 + b.x * w1 + c.x * w2, a.y * w0 + b.y * w1 + c.y * w2,
        a.z * w0 + b.z * w1 + c.z * w2);
    p.objectType = type;
    p.elementIndex = f;
    return p;
}

int FindFaceUnder(const TestMesh& mesh, float x, float y)
{
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const auto& face = mesh.faces[f];
        Point c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = mesh.vertices[face.indices[k]].position;
        float s[3];
        for (int k = 0; k < 3; ++k) {
            const Point& p = c[k];
            const Point& q = c[(k + 1) % 3];
            s[k] = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        }
        // The point is inside when it lies on the same side of all three edges as seen along z.
        // Either sign is accepted, so winding does not matter, and edges count as inside. Height
        // is ignored: where sheets overlap, the lowest face index wins.
        if ((s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0))
            return static_cast<int>(f);
    }
    return -1;
}

TestMesh WithHole(const TestMesh& mesh, const Point& at, float radius, const float* level)
{
    TestMesh holed = mesh;
    // Vertices and concavity are kept whole, so vertex indices still match the source mesh. Face
    // indices shift after the first removed face, so picks made on the source must not be reused
    // here.
    holed.faces.clear();
    for (const Zelk::Geometry::RenderableFace& face : mesh.faces) {
        Point middle;
        for (std::uint32_t v : face.indices)
            middle += mesh.vertices[v].position / 3.0f;
        // Without a level the hole goes through every height; with one, only faces whose centroid
        // lies within 0.001 of it in z can be cut.
        const bool atLevel = !level || std::abs(middle.z - *level) < 1e-3f;
        // Whole faces go by centroid, so the rim is jagged. The face (0,0), (1,0), (1,1) has its
        // centroid about 0.745 from the origin: a hole there of radius 0.8 removes it, 0.7 does
        // not.
        if (!atLevel || std::hypot(middle.x - at.x, middle.y - at.y) >= radius)
            holed.faces.push_back(face);
    }
    return holed;
}

} // namespace ContourTest
