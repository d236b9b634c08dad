#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Plane.h"

namespace Zelk::Geometry {

namespace {

constexpr double kClipTolerance = 2.220446049250313e-16;
constexpr float kNoDepth = 10000.0f;

} // namespace

Math::Matrix Geometry::GetPickMatrix(const Math::Matrix& view, const GeometryObject* object) const
{
    Math::Matrix m = view;
    m.Multiply(GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object));
    m.Multiply(m_parameters.globalMatrix);
    return m;
}

bool Geometry::PassesClipPlanes(const Math::Point& p, const Math::Matrix& view) const
{
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return true;
    const Math::Point w = p * inverse;
    if (m_parameters.jawClip) {
        const Math::BoundingBox box = GetLocalObjectsBoundingBox();
        const float zmin = box.min.z;
        const float zmax = box.max.z;
        const GeometryObject* lower = GetGeometryObjectOfType(0x10000);
        if (!lower)
            lower = GetGeometryObjectOfType(0x10700);
        const GeometryObject* upper = GetGeometryObjectOfType(0);
        if (!upper)
            upper = GetGeometryObjectOfType(0x700);
        if (lower) {
            const float t = upper ? 0.3f : 0.6f;
            Math::Matrix m
                = GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(lower);
            m.Multiply(lower->GetModelMatrix());
            const Math::Point a0(0.0f, 0.0f, zmin + (zmax - zmin) * t);
            const Math::Point a = a0 * m;
            const Math::Point b = Math::Point(a0.x, a0.y, a0.z + 1.0f) * m;
            Math::Plane plane;
            plane.SetByPointAndNormal(a, Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z));
            if (!plane.IsPointOnOrAbove(w, kClipTolerance))
                return false;
        }
        if (upper) {
            const float t = lower ? 0.3f : 0.6f;
            const Math::Point q = Math::Point(0.0f, 0.0f, zmax - (zmax - zmin) * t) * upper->GetModelMatrix();
            Math::Plane plane;
            plane.SetByPointAndNormal(q, Math::Vector(0.0f, 0.0f, -1.0f));
            if (!plane.IsPointOnOrAbove(w, kClipTolerance))
                return false;
        }
    }
    if (m_parameters.sideClip == 0)
        return true;
    Math::Plane side;
    side.SetByPointAndNormal(
        Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(m_parameters.sideClip == 1 ? 1.0f : -1.0f, 0.0f, 0.0f));
    return side.IsPointOnOrAbove(w, kClipTolerance);
}

bool Geometry::PickGeometryObjectPoint(float x, float y, const Math::Matrix& view,
    Math::GeometryObjectPoint& out, unsigned firstType, unsigned lastType)
{
    if (m_motionTabShown || (m_bracketsTabShown && m_toothMeasurementMode == 0)
        || (m_archesTabShown && !m_archPositioning[0] && !m_archPositioning[1])
        || (m_parameters.bracketsShown && m_parameters.contourTabVisible))
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    float depth = kNoDepth;
    bool found = false;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const auto type = static_cast<unsigned>(object->GetType());
        if (type < firstType || type > lastType)
            continue;
        if (IsAttachmentDisabled(object))
            continue;
        const Moveable* owner = object->IsInGroup() ? GetOutermostGroup(object) : object;
        if (!owner || !owner->IsVisible() || !object->IsVisible())
            continue;
        if (object->PickPoint(x, y, depth, GetPickMatrix(view, object), out, filter))
            found = true;
    }
    return found;
}

bool Geometry::PickPoint(
    float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    depth = 100000.0f;
    bool found = false;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        // The global matrix on both sides of the indirect matrix, as the point drags expect.
        Math::Matrix m = view;
        m.Multiply(m_parameters.globalMatrix);
        m.Multiply(GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object));
        m.Multiply(m_parameters.globalMatrix);
        if (object->PickPoint(x, y, depth, m, out, filter))
            found = true;
    }
    return found;
}

} // namespace Zelk::Geometry
