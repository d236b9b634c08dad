/*
 * Changes the scene's coordinate system while its objects keep their place in the world. The two
 * Orient methods turn four stored points into an origin and two axes, SetCoordinateSystemFromAxes
 * makes a matrix of them, and SetGlobalMatrix installs it, moves objects and implants by the
 * opposite change and files everything as one history set. ComputeStateDigest feeds the global
 * matrix, the articulator and the objects into a digest.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MD5.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

namespace {

// The foot may lie beyond a or b, as t is not clamped. For a (0, 0, 0), b (4, 0, 0) and p (3, 5,
// 0), t = 12 / 16 = 0.75 and the foot is (3, 0, 0). Coinciding a and b give a.
Math::Point FootOnLine(const Math::Point& p, const Math::Point& a, const Math::Point& b)
{
    const Math::Vector d(b.x - a.x, b.y - a.y, b.z - a.z);
    const double len2 = d.SquaredLength();
    if (len2 <= 0.0)
        return a;
    const Math::Vector ap(p.x - a.x, p.y - a.y, p.z - a.z);
    const float t = static_cast<float>(ap.Dot(d) / len2);
    return a + d * t;
}

Math::Vector PlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane plane;
    plane.SetByPoints(a, b, c);
    return plane.normal;
}

} // namespace

void Geometry::SetCoordinateSystemFromAxes(const Math::Point& origin, const Math::Vector& a, const Math::Vector& b)
{
    Math::Matrix axes;
    axes.SetAxes(a, b);
    // Axes that give no invertible matrix leave the scene as it was.
    if (!axes.Invert())
        return;
    Math::Matrix w;
    w.Translate(origin.x, origin.y, origin.z);
    w.Multiply(axes);
    SetGlobalMatrix(w);
}

void Geometry::SetGlobalMatrix(const Math::Matrix& w)
{
    Math::Matrix inverse = w;
    if (!inverse.Invert())
        return;
    // Objects keep their world place: each takes inverse(W) x G in front of its own matrix.
    Math::Matrix change = inverse;
    // Must use the old global matrix, before Store replaces it. The new world place W x inverse(W)
    // x G x M equals the old G x M; if G is the identity and W shifts by 5, each object shifts by
    // -5.
    change.Multiply(m_parameters.globalMatrix);
    auto* set = new History::HistorySet();
    {
        // The orientation notifies its whole change itself.
        ParameterChange stored(*this, set, kStoreOnly);
        for (Moveable* item : m_objects) {
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                object->ApplyMatrix(change, set);
        }
        // Implants and their reference points go the same way.
        for (Moveable* implant : GetImplants()) {
            // Comes before the matrix and points change, so it meets the implant in its old state.
            implant->AddToHistory(set);
            MoveableParameters& p = implant->GetMoveableParameters();
            Math::Matrix moved = change;
            moved.Multiply(p.transformation);
            p.transformation = moved;
            for (Math::Point& point : p.points)
                point = point * change;
        }
        Store<&GeometryParameters::globalMatrix>(w);
        SetCoordinateSystemPoints({});
        SwitchPickTool(PickTool::None);
    }
    NotifyModified();
    History::HistoryManager::Instance().AddHistorySet(set);
}

// Needs exactly four stored points, otherwise p stays untouched. A point is carried along by its
// object's export matrix, or taken as stored if no such object exists.
bool Geometry::GetCoordinateSystemPoints(Math::Point (&p)[4])
{
    const auto& points = m_parameters.coordinateSystemPoints;
    if (points.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const GeometryObject* object = GetGeometryObjectOfType(points[i].objectType);
        p[i] = object ? points[i].position * object->GetExportMatrix() : points[i].position;
    }
    return true;
}

// u is the normal of the plane through the first three points. The second plane holds the line
// p[1] to p[2] and the direction u, so w is perpendicular to both. The origin is the foot of p[3]
// on that line.
void Geometry::OrientByTwoPorionPoints()
{
    Math::Point p[4];
    if (!GetCoordinateSystemPoints(p))
        return;
    const Math::Vector u = PlaneNormal(p[0], p[1], p[2]);
    const Math::Vector w = PlaneNormal(p[1], p[2], p[2] + u);
    SetCoordinateSystemFromAxes(FootOnLine(p[3], p[2], p[1]), w, u);
}

void Geometry::OrientByTwoOrbitalePoints()
{
    Math::Point p[4];
    if (!GetCoordinateSystemPoints(p))
        return;
    const Math::Vector u = PlaneNormal(p[0], p[1], p[2]);
    // Same construction as for the porion points, but along the line p[0] to p[2].
    const Math::Vector w = PlaneNormal(p[0], p[2], p[2] + u);
    SetCoordinateSystemFromAxes(FootOnLine(p[3], p[2], p[0]), w, u);
}

// The order of the updates is part of the result: moving or adding a field changes the digest of
// an unchanged state.
void Geometry::ComputeStateDigest(Math::MD5& digest) const
{
    const ArticulatorState& a = m_parameters.articulator;
    for (const Math::Point* point : { &a.rightCondylePoint, &a.leftCondylePoint }) {
        digest.UpdateFloat(point->x);
        digest.UpdateFloat(point->y);
        digest.UpdateFloat(point->z);
    }
    for (float value : { a.openingAngle, a.leftCondyleRotationAngle, a.rightCondyleRotationAngle,
             a.leftCondyleEminenceAngle, a.rightCondyleEminenceAngle, a.condylesProtrusion })
        digest.UpdateFloat(value);
    digest.UpdateInt(a.rotateAround);
    for (int i = 0; i < 16; ++i)
        digest.UpdateFloat(static_cast<float>(m_parameters.globalMatrix[i]));
    for (const Moveable* item : m_objects) {
        if (const auto* object = dynamic_cast<const GeometryObject*>(item))
            object->UpdateDigest(digest);
    }
}

} // namespace Zelk::Geometry
