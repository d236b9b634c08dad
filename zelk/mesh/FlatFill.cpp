/*
 * Fills a closed loop of mesh vertices with triangles by clipping off one corner at a time.
 * LoopNormal finds the side from which the loop runs counter-clockwise, FlatFill turns the loop to
 * face along z and keeps the flat positions in an outline, and IsEar picks the corners to clip.
 * The loop and the outline must stay equal in length and order, so each change is made to both.
 * New triangles and vertices go straight into the mesh.
 */
#include "zelk/mesh/FlatFill.h"

#include "zelk/math/FloatMatrix.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshGeometry.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Zelk::Mesh {

namespace {

using Point2 = Math::GenericPoint<2, float>;

Point2 MakePoint2(float x, float y)
{
    Point2 p;
    p[0] = x;
    p[1] = y;
    return p;
}

Point2 Subtract(const Point2& a, const Point2& b) { return MakePoint2(a[0] - b[0], a[1] - b[1]); }

float Cross2(const Point2& a, const Point2& b) { return a[0] * b[1] - a[1] * b[0]; }

float Distance2(const Point2& a, const Point2& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

} // namespace

// Returns a unit normal from whose tip the loop runs counter-clockwise, or a zero vector when no
// sampled triple spans an area. For the square (0,0), (1,0), (1,1), (0,1) the first triple gives
// (0,0,-1); the angles seen from the first corner add up to +90 degrees, so the result is turned
// to (0,0,1).
Math::Vector LoopNormal(const Mesh& mesh, const std::vector<int>& loop)
{
    const std::size_t n = loop.size();
    if (n == 0)
        return Math::Vector();
    Math::Vector normal;
    bool found = false;
    // Takes three entries about a third of the loop apart, 0, 3 and 6 of 9, and moves all three on
    // by one while they are nearly collinear.
    for (std::size_t i = 0; i < 10000 && !found; ++i) {
        const Math::Point u = mesh.GetVertexPosition(loop[i % n]);
        const Math::Point v = mesh.GetVertexPosition(loop[(n / 3 + i) % n]);
        const Math::Point w = mesh.GetVertexPosition(loop[(2 * n / 3 + i) % n]);
        normal = Math::Vector(u - v).Cross(Math::Vector(w - v));
        found = normal.Length() >= 0.0001;
    }
    if (!found)
        return Math::Vector();
    normal = NormalizeVector(normal);
    if (n == 1)
        return -normal;

    // The three samples may sit around a notch, so their cross product can point to either side.
    // The signed angles between successive corners, seen from the first, settle which way the loop
    // as a whole runs.
    const Math::Point p0 = mesh.GetVertexPosition(loop[0]);
    double sum = 0.0;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const Math::Vector l(mesh.GetVertexPosition(loop[j]) - p0);
        const Math::Vector o(mesh.GetVertexPosition(loop[j + 1]) - p0);
        const double c = static_cast<double>(l.Dot(o)) / (l.Length() * o.Length());
        double angle = std::acos(std::clamp(c, -1.0, 1.0));
        // A zero-length side (the first entry against itself) gives no angle.
        if (std::isnan(c) || std::isnan(angle))
            continue;
        if (o.Cross(l).Dot(normal) < 0.0f)
            angle = -angle;
        sum += angle;
    }
    return sum < 0.0 ? normal : -normal;
}

bool IsEar(const Mesh& /*mesh*/, int i, const std::vector<int>& loop, const std::vector<Point2>& outline)
{
    const int n = static_cast<int>(loop.size());
    const int prev = (i - 1 + n) % n;
    const int next = (i + 1) % n;
    const Point2& p = outline[static_cast<std::size_t>(prev)];
    const Point2& v = outline[static_cast<std::size_t>(i)];
    const Point2& q = outline[static_cast<std::size_t>(next)];

    const Point2 u1 = Normalize2D(Subtract(p, v));
    const Point2 u2 = Normalize2D(Subtract(q, v));
    // Rejects corners that bend inward and those that are nearly straight. In a counter-clockwise
    // outline (0,0), (1,0), (1,1) gives -1 at the middle corner and passes.
    if (Cross2(u1, u2) > -0.01f)
        return false;

    const float d = Cross2(Subtract(v, p), Subtract(q, p));
    const int vp = loop[static_cast<std::size_t>(prev)];
    const int vi = loop[static_cast<std::size_t>(i)];
    const int vn = loop[static_cast<std::size_t>(next)];
    for (int k = 0; k < n; ++k) {
        const int vk = loop[static_cast<std::size_t>(k)];
        // Compares mesh vertices, not places in the loop, so a second entry of one of the three
        // corners does not block the ear.
        if (vk == vp || vk == vi || vk == vn)
            continue;
        const Point2& x = outline[static_cast<std::size_t>(k)];
        const float t1 = Cross2(Subtract(p, x), Subtract(q, x));
        const float t2 = Cross2(Subtract(v, x), Subtract(q, x));
        const float t3 = Cross2(Subtract(p, x), Subtract(v, x));
        if (std::fabs(t1 / d + t2 / d + t3 / d) - 1.0f < 0.01f)
            return false;
    }
    return true;
}

// Tests the vertices against the plane through edge u-v that stands upright on the triangle. The
// direction e points away from w: for u (0,0,0), v (1,0,0), w (0,1,0) it is (0,-1,0), so a vertex
// at (0,-0.5,0) lies 0.5 outside and gives false. Up to 0.001 outside still counts as inside.
bool IsInsideEdgePlane(const Mesh& mesh, int u, int v, int w, const std::vector<int>& vertices)
{
    const Math::Point pu = mesh.GetVertexPosition(u);
    const Math::Point pv = mesh.GetVertexPosition(v);
    const Math::Point pw = mesh.GetVertexPosition(w);
    const Math::Vector n = NormalizeVector(Math::Vector(pv - pu).Cross(Math::Vector(pw - pu)));
    const Math::Vector e = NormalizeVector(Math::Vector(pv - pu).Cross(n));
    const float d = e.Dot(Math::Vector(pu));
    for (int k : vertices) {
        if (k == u || k == v || k == w)
            continue;
        if (e.Dot(Math::Vector(mesh.GetVertexPosition(k))) - d > 0.001f)
            return false;
    }
    return true;
}

// Uses up the caller's loop: after Completed fewer than three entries remain, and after
// Interrupted it holds the part not yet filled, while the faces added so far stay in the mesh.
FlatFillStatus FlatFill(Mesh& mesh, std::vector<int>& loop, bool refine, float lengthFactor, int stepLimit)
{
    if (loop.size() < 3)
        return FlatFillStatus::Completed;

    const Math::Vector normal = LoopNormal(mesh, loop);
    const float length = static_cast<float>(normal.Length());
    // A loop without a normal (all collinear) is filled as seen along z.
    const float cosine = length > 0.0f ? std::clamp(normal.z / length, -1.0f, 1.0f) : 1.0f;
    Math::Vector axis = normal.Cross(Math::Vector(0.0f, 0.0f, 1.0f));
    // A normal along z leaves no usable axis. The x axis then serves both cases: no turn for +z
    // and a half turn for -z.
    if (axis.Length() < 0.001)
        axis = Math::Vector(1.0f, 0.0f, 0.0f);
    axis = NormalizeVector(axis);
    Math::FloatMatrix rotation;
    rotation.SetRotation(axis, std::acos(cosine));

    std::vector<Point2> outline;
    outline.reserve(loop.size());
    for (int v : loop) {
        const Math::Point p = Math::FloatMatrix::TransformPoint(rotation, mesh.GetVertexPosition(v));
        outline.push_back(MakePoint2(p.x, p.y));
    }

    float perimeter = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        perimeter += Distance2(outline[i], outline[(i + 1) % outline.size()]);
    // The average side times the factor: a perimeter of 40 with 8 entries and factor 1.5 gives
    // 7.5. It is worked out once, so the limit stays put while the loop shrinks.
    const float targetLength = perimeter * lengthFactor / static_cast<float>(loop.size());

    int t = 0;
    int steps = 0;
    bool stuck = false;
    while (loop.size() >= 3) {
        const int n = static_cast<int>(loop.size());
        // The search goes on where the last step worked. After an erase that place holds the
        // following corner; if the last of 5 was erased, 4 % 4 wraps to 0.
        t %= n;
        int v = t;
        bool chosen = stuck;
        if (!stuck) {
            for (int j = 0; j < n; ++j) {
                const int candidate = (t + j) % n;
                if (IsEar(mesh, candidate, loop, outline)) {
                    v = candidate;
                    chosen = true;
                    break;
                }
            }
            // With no ear left every later step clips where it stands, so the fill always ends.
            stuck = !chosen;
        }

        if (chosen) {
            const std::size_t prev = static_cast<std::size_t>((v - 1 + n) % n);
            const std::size_t next = static_cast<std::size_t>((v + 1) % n);
            const std::size_t at = static_cast<std::size_t>(v);
            const int w = loop[prev];
            const int a = loop[at];
            const int b = loop[next];
            // A long diagonal is split: the quad covers the corner a, and its middle vertex takes
            // a's place in the loop, which keeps its length. The turn is linear, so the outline
            // can take the midpoint of its own two points.
            if (refine && Distance2(outline[prev], outline[next]) >= targetLength) {
                const Math::Point pw = mesh.GetVertexPosition(w);
                const Math::Point pb = mesh.GetVertexPosition(b);
                const int middle = mesh.AddVertex((pw + pb) * 0.5f);
                mesh.AddQuad(middle, b, a, w, 1);
                loop[at] = middle;
                outline[at] = MakePoint2((outline[prev][0] + outline[next][0]) * 0.5f, (outline[prev][1] + outline[next][1]) * 0.5f);
            } else {
                // The corners go in against the loop's order, as in the quad above.
                mesh.AddTriangle(b, a, w, 1);
                loop.erase(loop.begin() + v);
                outline.erase(outline.begin() + v);
            }
        }

        t = v;
        // Refining steps do not shorten the loop, so this count is what bounds the run.
        if (++steps > stepLimit) {
            qDebug() << kFlatFillStuckMessage;
            return FlatFillStatus::Interrupted;
        }
    }
    return FlatFillStatus::Completed;
}

FlatFillStatus FlatFillRange(Mesh& mesh, std::vector<int>::const_iterator first, std::vector<int>::const_iterator last, bool refine, float lengthFactor)
{
    // Works on a copy, so the caller's range stays unchanged.
    std::vector<int> loop(first, last);
    return FlatFill(mesh, loop, refine, lengthFactor);
}

} // namespace Zelk::Mesh
