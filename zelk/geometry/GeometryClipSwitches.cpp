/*
 * Cuts the drawn model open with OpenGL clip planes and keeps a counted list of scene objects.
 * Plane 0 serves lower objects, plane 1 the others and plane 2 the side cut along x. SetClipPlanes
 * loads the equations, SetupClipPlanesForObject enables the planes for one object, and
 * ResetClipPlanes turns them off again. The clip parameters must stay unchanged between these
 * calls, since the reset picks what to undo from them.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Plane.h"

#include <GL/gl.h>

#include <utility>

namespace Zelk::Geometry {

namespace {

void StoreEquation(const Math::Plane& plane, double out[4])
{
    out[0] = plane.a;
    out[1] = plane.b;
    out[2] = plane.c;
    out[3] = plane.d;
}

// Lower object enables plane 0, every other one plane 1.
void EnableJawPlanes(bool lower)
{
    if (lower) {
        glEnable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
    } else {
        glDisable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
    }
}

} // namespace

void Geometry::InverseDrillGuides()
{
    std::vector<Math::Point>& points = m_parameters.additionalPoints.points;
    if (points.size() < 3)
        return;
    // The history entry is made while the old order is still in place. Exchanging the first and
    // third point reverses the turning sense of the three, which flips the normal of a plane laid
    // through them.
    AddParametersToHistory(nullptr);
    std::swap(points[0], points[2]);
    NotifyGeometryChanged();
}

bool Geometry::SetupClipPlanesForObject(int code) const
{
    const GeometryObject* object = GetGeometryObjectOfType(code);
    const bool lower = object ? object->GetObjectParameters().lowerJaw
                              : GeometryObjectTypes::IsLowerJawType(code);
    if (m_parameters.planePoints.size() >= 3) {
        // Both refusals come before any GL call, so a false result leaves the GL state untouched.
        if (code >= 0x20000)
            return false;
        if (HasSeparateTeeth() && !GeometryObjectTypes::IsToothType(code))
            return false;
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
        EnableJawPlanes(lower);
    } else if (m_parameters.jawClip) {
        EnableJawPlanes(lower);
    }
    if (m_parameters.sideClip != 0)
        glEnable(GL_CLIP_PLANE2);
    return true;
}

void Geometry::GetJawClipPlanes(Math::Plane planes[2], bool used[2]) const
{
    const Math::BoundingBox box = GetLocalObjectsBoundingBox();
    const float zmin = box.min.z;
    const float zmax = box.max.z;
    const GeometryObject* lower = GetGeometryObjectOfType(0x10000);
    if (!lower)
        lower = GetGeometryObjectOfType(0x10700);
    const GeometryObject* upper = GetGeometryObjectOfType(0);
    if (!upper)
        upper = GetGeometryObjectOfType(0x700);
    const float height = zmax - zmin;
    used[0] = lower != nullptr;
    used[1] = upper != nullptr;
    if (lower) {
        // Share of the box height below the cut: with z from -10 to 10 the plane starts at -10 +
        // 20 * 0.3 = -4 when both jaws are there, and at -10 + 20 * 0.6 = 2 when the lower one
        // stands alone.
        const float factor = upper ? 0.3f : 0.6f;
        const GeometryObjectIndirectMatrix indirect(this, 255);
        Math::Matrix m = lower->GetModelMatrix();
        const Math::Matrix ind = indirect.GetMatrix(lower);
        const Math::Point a = (Math::Point(0.0f, 0.0f, zmin + height * factor) * ind) * m;
        // A second point one unit higher goes through the same matrices; the difference of the two
        // is the transformed z direction, with any shift cancelled out.
        const Math::Point b = (Math::Point(0.0f, 0.0f, zmin + height * factor + 1.0f) * ind) * m;
        planes[0].SetByPointAndNormal(a, Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z));
    }
    if (upper) {
        const float factor = lower ? 0.3f : 0.6f;
        const Math::Point q = Math::Point(0.0f, 0.0f, zmax - height * factor) * upper->GetModelMatrix();
        planes[1].SetByPointAndNormal(q, Math::Vector(0.0f, 0.0f, -1.0f));
    }
}

void Geometry::GetClipPlaneEquations(double equations[3][4], bool used[3]) const
{
    for (int i = 0; i < 3; ++i) {
        used[i] = false;
        for (int k = 0; k < 4; ++k)
            equations[i][k] = 0.0;
    }
    const GeometryParameters& p = m_parameters;
    if (p.planePoints.size() >= 3) {
        Math::Plane base;
        base.SetByPoints(p.planePoints[0], p.planePoints[1], p.planePoints[2]);
        const Math::Vector n = base.normal;
        Math::Plane below;
        // For three points at z = 0 with normal (0, 0, 1), waferHeightB 2 and waferHeightA 3, this
        // plane keeps z >= -2 and the next one z <= 3, as each normal faces into the slab.
        below.SetByPointAndNormal(p.planePoints[0] - n * p.waferHeightB, n);
        Math::Plane above;
        above.SetByPointAndNormal(p.planePoints[0] + n * p.waferHeightA, -n);
        StoreEquation(below, equations[0]);
        StoreEquation(above, equations[1]);
        used[0] = used[1] = true;
    } else if (p.jawClip) {
        Math::Plane planes[2];
        GetJawClipPlanes(planes, used);
        for (int i = 0; i < 2; ++i)
            if (used[i])
                StoreEquation(planes[i], equations[i]);
    }
    if (p.sideClip != 0) {
        Math::Plane plane;
        plane.SetByPointAndNormal(Math::Point(), Math::Vector(p.sideClip == 1 ? 1.0f : -1.0f, 0.0f, 0.0f));
        StoreEquation(plane, equations[2]);
        used[2] = true;
    }
}

void Geometry::SetClipPlanes()
{
    double equations[3][4];
    bool used[3];
    GetClipPlaneEquations(equations, used);
    // glClipPlane transforms an equation by the inverse of the modelview matrix current at the
    // call, so that matrix must be set up before. Loading an equation does not enable its plane.
    for (int i = 0; i < 3; ++i) {
        if (used[i])
            glClipPlane(GL_CLIP_PLANE0 + i, equations[i]);
    }
    const GeometryParameters& p = m_parameters;
    // The wafer slab leaves culling and lighting as they are; the other cuts show inner faces.
    if (p.planePoints.size() < 3 && (p.jawClip || p.modelState == 4)) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
    }
    if (p.sideClip != 0) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
    }
}

void Geometry::ResetClipPlanes()
{
    const GeometryParameters& p = m_parameters;
    if (p.planePoints.size() >= 3 || p.jawClip) {
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
    } else if (p.modelState == 4) {
        glEnable(GL_CULL_FACE);
        glDisable(GL_LIGHT1);
    }
    if (p.sideClip != 0) {
        glDisable(GL_LIGHT1);
        glEnable(GL_CULL_FACE);
        glDisable(GL_CLIP_PLANE2);
    }
}

void Geometry::RetainCurrentObjects()
{
    // Clearing first gives back the references of the previous list, which may delete objects that
    // nothing else holds.
    m_retainedObjects.clear();
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        object->AddRef();
        m_retainedObjects.emplace_back(object, [](GeometryObject* held) {
            if (held->Release())
                delete held;
        });
    }
}

std::vector<GeometryObject*> Geometry::GetRetainedObjects() const
{
    // The pointers are borrowed: no reference is added, so they can be relied on only until the
    // list is next refilled.
    std::vector<GeometryObject*> result;
    result.reserve(m_retainedObjects.size());
    for (const auto& held : m_retainedObjects)
        result.push_back(held.get());
    return result;
}

} // namespace Zelk::Geometry
