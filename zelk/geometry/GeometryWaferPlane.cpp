/*
 * Places a plane between the upper and lower dentition and lays a rectangle on it around the
 * nearby vertices. Both operations collect the counted objects with their world matrices, run over
 * the transformed vertices and write the result to the scene's plane point list. The first fills
 * the list with up to three points; the second needs at least three, keeps those and puts four
 * corners after them, so it has to run after the first or after points were set in another way.
 */
#include "zelk/geometry/GeometryWaferPlane.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr int kLastCountedType = 0x20000;
constexpr unsigned kChunk = 1000;

// Borrows the scene's object, so it must not outlive the object list. An object of neither jaw has
// upper false.
struct Counted {
    const GeometryObject* object;
    Math::Matrix world;
    bool upper;
};

// The objects of the two dentitions: the teeth of a jaw where it has them, else its models;
// objects of neither jaw go with the lower one.
std::vector<Counted> GetCountedObjects(const Geometry& scene)
{
    // Two passes are needed: a jaw model may stand in the list before its teeth, so whether a jaw
    // has teeth is known only after the whole list was read.
    std::vector<const GeometryObject*> objects;
    bool upperTeeth = false, lowerTeeth = false;
    for (const Moveable* item : ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || object->GetType() > kLastCountedType)
            continue;
        objects.push_back(object);
        const bool upper = GeometryObjectTypes::IsUpperJawType(object->GetType());
        if (GeometryObjectTypes::IsToothType(object->GetType()))
            (upper ? upperTeeth : lowerTeeth) = true;
    }
    const GeometryObjectIndirectMatrix indirect(ObjectSceneOf(&scene), GeometryObjectIndirectMatrix::Full);
    std::vector<Counted> counted;
    for (const GeometryObject* object : objects) {
        const int type = object->GetType();
        const bool upper = GeometryObjectTypes::IsUpperJawType(type);
        const bool lower = !upper && GeometryObjectTypes::IsLowerJawType(type);
        // Decided for each jaw on its own: an upper jaw with teeth drops its models while a lower
        // jaw without teeth keeps them. Objects of neither jaw are kept in both cases.
        const bool teethOnly = upper ? upperTeeth : (lower && lowerTeeth);
        if (teethOnly && !GeometryObjectTypes::IsToothType(type))
            continue;
        Math::Matrix world = indirect.GetMatrix(object);
        world.Multiply(ItemsOf(scene).GetGlobalMatrix());
        world.Multiply(object->GetModelMatrix());
        counted.push_back({ object, world, upper });
    }
    return counted;
}

// The plain mean of chunk means: every 1000 vertices of an object (and its last, shorter chunk)
// weigh the same.
class ChunkedMean {
public:
    // Closing here keeps vertices of two objects from sharing a chunk.
    void BeginObject() { Close(); }
    void Add(const Math::Point& p)
    {
        m_sum[0] += p.x;
        m_sum[1] += p.y;
        m_sum[2] += p.z;
        if (++m_count == kChunk)
            Close();
    }
    void Close()
    {
        // An empty chunk must not count: it would divide by zero, and BeginObject and Get may call
        // this with nothing pending. An object of 2500 vertices gives chunks of 1000, 1000 and
        // 500, each a third of its weight.
        if (m_count == 0)
            return;
        for (int k = 0; k < 3; ++k) {
            m_means[k] += m_sum[k] / m_count;
            m_sum[k] = 0.0;
        }
        ++m_chunks;
        m_count = 0;
    }
    // Closes the pending chunk first, so the last vertices are included; false means no point was
    // ever added and out is untouched.
    bool Get(Math::Point& out)
    {
        Close();
        if (m_chunks == 0)
            return false;
        out = Math::Point(float(m_means[0] / m_chunks), float(m_means[1] / m_chunks), float(m_means[2] / m_chunks));
        return true;
    }

private:
    double m_sum[3] = { 0.0, 0.0, 0.0 };
    double m_means[3] = { 0.0, 0.0, 0.0 };
    unsigned m_count = 0;
    unsigned m_chunks = 0;
};

void ForEachVertex(const Counted& c, const std::function<void(const Math::Point&)>& visit)
{
    const RenderableVertex* vertices = c.object->GetVertices();
    for (unsigned i = 0; i < c.object->GetVertexCount(); ++i)
        visit(vertices[i].position * c.world);
}

} // namespace

void CreateDefaultWaferPlane(Geometry& scene)
{
    const std::vector<Counted> counted = GetCountedObjects(scene);
    ChunkedMean upperMean, lowerMean;
    for (const Counted& c : counted) {
        ChunkedMean& mean = c.upper ? upperMean : lowerMean;
        mean.BeginObject();
        ForEachVertex(c, [&mean](const Math::Point& p) { mean.Add(p); });
    }
    // Cleared before the early return below, so a scene lacking one jaw ends with an empty list
    // and not with the old plane.
    ParametersOf(scene).SetPlanePoints({});
    std::vector<Math::Point> polygon;
    Math::Point cu, cl;
    if (!upperMean.Get(cu) || !lowerMean.Get(cl))
        return;
    Math::Plane o;
    o.SetByPoints(cl, cu, Math::Point(0.0f, -1000.0f, 0.0f));
    // The normal m is perpendicular to the line through both means and to o's normal, so f
    // contains that line and stands at right angles to o.
    const Math::Vector m = o.normal.Cross(Math::Vector(cl - cu));
    Math::Plane f;
    f.SetByPointAndNormal(cl, m);
    ChunkedMean regions[3][2]; // [region][upper, lower]
    for (const Counted& c : counted) {
        for (auto& region : regions)
            region[c.upper ? 0 : 1].BeginObject();
        ForEachVertex(c, [&](const Math::Point& p) {
            // f is asked first, so o divides just the vertices on f's other side. That gives three
            // regions around the line of the means, one for each plane point.
            const int region = f.IsPointOnOrAbove(p, Math::kEpsilonD) ? 0 : o.IsPointOnOrAbove(p, Math::kEpsilonD) ? 1 : 2;
            regions[region][c.upper ? 0 : 1].Add(p);
        });
    }
    for (auto& region : regions) {
        Math::Point u, l;
        const bool hasUpper = region[0].Get(u);
        const bool hasLower = region[1].Get(l);
        // With an upper mean at height 6 and a lower one at 2 the point lies at 4. A region with
        // vertices of one jaw takes that jaw's mean, and a region with none adds no point.
        if (hasUpper && hasLower)
            polygon.push_back((u + l) * 0.5f);
        else if (hasUpper)
            polygon.push_back(u);
        else if (hasLower)
            polygon.push_back(l);
    }
    ParametersOf(scene).SetPlanePoints(std::move(polygon));
}

void UpdateWaferOutline(Geometry& scene)
{
    std::vector<Math::Point> polygon = ParametersOf(scene).GetParameters().planePoints;
    if (polygon.size() < 3)
        return;
    Math::Plane s;
    s.SetByPoints(polygon[0], polygon[1], polygon[2]);
    const Math::Point k = (polygon[0] + polygon[1] + polygon[2]) * (1.0f / 3.0f);
    const Math::Point front = s.ProjectPoint(Math::Point(0.0f, -1000.0f, 0.0f));
    Math::Plane p2;
    // p2 stands upright on the plane s and runs through the centroid k and the front point; e then
    // lies in s along the line from k to front. So u measures sideways from that line and v along
    // it, both from k.
    p2.SetByPoints(k, k + s.normal, front);
    const Math::Vector e = p2.normal.Cross(s.normal);
    Math::Plane p3;
    p3.SetByPointAndNormal(k, e);
    // Reversed limits let the first accepted vertex set all four values.
    double umin = std::numeric_limits<double>::max(), umax = -umin, vmin = umin, vmax = -umin;
    bool any = false;
    for (const Counted& c : GetCountedObjects(scene)) {
        const double reach = c.upper ? ParametersOf(scene).GetParameters().waferHeightA
                                     : ParametersOf(scene).GetParameters().waferHeightB;
        ForEachVertex(c, [&](const Math::Point& p) {
            if (s.GetDistance(p) > reach)
                return;
            const double u = p2.GetSignedDistance(p);
            const double v = p3.GetSignedDistance(p);
            umin = std::min(umin, u);
            umax = std::max(umax, u);
            vmin = std::min(vmin, v);
            vmax = std::max(vmax, v);
            any = true;
        });
    }
    // Without an accepted vertex the reversed limits would give huge corners; zeros leave a 2 by 2
    // square around k.
    if (!any)
        umin = umax = vmin = vmax = 0.0;
    // Drops the corners of an earlier run, so repeated calls replace the outline and do not
    // lengthen the list.
    polygon.resize(3);
    Math::Vector n2 = p2.normal, n3 = p3.normal;
    n2.Normalize();
    n3.Normalize();
    const auto corner = [&](double u, double v) { return k + n2 * float(u) + n3 * float(v); };
    // Extents of -20 to 30 in u become -21 to 31. The corners go round the rectangle, so
    // neighbours in the list share an edge.
    polygon.push_back(corner(umin - 1.0, vmin - 1.0));
    polygon.push_back(corner(umax + 1.0, vmin - 1.0));
    polygon.push_back(corner(umax + 1.0, vmax + 1.0));
    polygon.push_back(corner(umin - 1.0, vmax + 1.0));
    ParametersOf(scene).SetPlanePoints(std::move(polygon));
}

} // namespace Zelk::Geometry
