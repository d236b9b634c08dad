/*
 * Writes the placement of a scene's objects into their vertices and answers small questions about
 * those objects. The undoable path is ApplyTo, which takes a filter, collects the history commands
 * in one set and calls Bake for the objects the filter accepts; ApplyTransformationsToObject calls
 * Bake directly and records nothing. Either way the world matrix has to be taken before Bake,
 * because Bake replaces the matrices it is built from. The queries at the end leave the scene as
 * it is.
 */
#include "zelk/geometry/GeometryApplyTransformations.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandBakedTransform.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"

#include <functional>
#include <memory>

namespace Zelk::Geometry {

namespace {

// The scene's list holds Moveables of several kinds; the cast yields null for those that are not
// GeometryObjects, and they are left out. The order of the scene is kept and the pointers stay the
// scene's.
std::vector<GeometryObject*> GetGeometryObjects(const Geometry& scene)
{
    std::vector<GeometryObject*> objects;
    objects.reserve(scene.GetObjects().size());
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            objects.push_back(object);
    return objects;
}

Math::Matrix GetWorldMatrix(const Geometry& scene, const GeometryObject& object)
{
    // Works on a copy, since Multiply changes the matrix it is called on.
    Math::Matrix w = scene.GetGlobalMatrix();
    w.Multiply(object.GetModelMatrix());
    return w;
}

// Moves the vertices to w and resets the object's matrices so that it is drawn where it was.
void Bake(GeometryObject& object, const Math::Matrix& w, const Math::Matrix& inverseGlobal)
{
    RenderableVertex* vertices = object.GetVertices();
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        vertices[i].position = vertices[i].position * w;
    // The inverse cancels the global matrix at drawing time. With a global shift of +10 and an
    // object shift of +2, a vertex at x = 1 is stored as 13; the object's shift becomes -10, so it
    // is drawn at 13 - 10 + 10 = 13.
    object.Moveable::SetMatrix(inverseGlobal);
    object.SetScaleMatrix(Math::Matrix());
    object.UpdateAfterMeshChange();
}

Math::Matrix GetInverseGlobal(const Geometry& scene)
{
    Math::Matrix r = scene.GetGlobalMatrix();
    // A global matrix that cannot be inverted gives the identity instead of a half-computed
    // result.
    if (!r.Invert())
        return Math::Matrix();
    return r;
}

void ApplyTo(Geometry& scene, const std::function<bool(const GeometryObject&)>& chosen)
{
    // One inverse serves the whole loop, because baking changes the objects' matrices but not the
    // global one.
    const Math::Matrix r = GetInverseGlobal(scene);
    auto set = std::make_unique<History::HistorySet>();
    const GeometryParameters& parameters = scene.GetParameters();
    // The colours were computed for the old vertices: the colouring goes off, and undo brings it
    // back by recomputing.
    if (parameters.occlusionShown && (parameters.occlusionDisplayKind == 1 || parameters.occlusionDisplayKind == 2))
        set->AddCommand(new HistoryCommandGeometry(set.get(), parameters.occlusionDisplayKind, &scene));
    for (GeometryObject* object : GetGeometryObjects(scene)) {
        if (!chosen(*object))
            continue;
        const Math::Matrix w = GetWorldMatrix(scene, *object);
        auto* command = new HistoryCommandBakedTransform(set.get(), &scene, object, &object->GetObjectParameters(), w);
        // Has to come before Bake: undo needs the positions as they were, and Bake overwrites them
        // in place.
        command->KeepPositions();
        set->AddCommand(command);
        Bake(*object, w, r);
    }
    // Records the parameters while the colouring is still on; after the two setters below, the old
    // values would be gone.
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Parameters, &scene));
    {
        ParameterChange stored(scene, set.get(), kStoreOnly);
        scene.SetOcclusionShown(false);
        scene.SetOcclusionDisplayKind(0);
    }
    // The set belongs to this function until here, then release() hands it to the history manager.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyModified();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

} // namespace

void ApplyTransformations(Geometry& scene)
{
    // The selection is copied into locals, so the filter does not depend on the live parameters
    // that ApplyTo changes.
    const GeometryParameters& p = scene.GetParameters();
    const bool byType = p.selectionIsObject;
    const int type = p.selectedObjectType;
    const int group = p.selectedGroupId;
    ApplyTo(scene, [&scene, byType, type, group](const GeometryObject& object) {
        return byType ? object.GetType() == type : scene.GetOutermostGroupID(&object) == group;
    });
}

void ApplyTransformationsOnAll(Geometry& scene)
{
    ApplyTo(scene, [](const GeometryObject&) { return true; });
}

void ApplyTransformationsToObject(Geometry& scene, int type)
{
    // Stops at the first match in scene order, so a second object of the same type keeps its
    // matrices. The views are told even when nothing matched.
    for (GeometryObject* object : GetGeometryObjects(scene)) {
        if (object->GetType() != type)
            continue;
        Bake(*object, GetWorldMatrix(scene, *object), GetInverseGlobal(scene));
        break;
    }
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

// Unlike Bake, this leaves the object's matrices alone, so the shape really moves within the
// object's own frame.
void TransformVertices(const Math::Matrix& m, GeometryObject* object)
{
    if (!object)
        return;
    RenderableVertex* vertices = object->GetVertices();
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        vertices[i].position = vertices[i].position * m;
    object->UpdateAfterMeshChange();
}

void CalculateAllLocalAxes(Geometry& scene)
{
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // The axes are derived data; the pivot points are the user's and go into the study file.
        GeometryObjectParameters& p = object->GetObjectParameters();
        // CalculateLocalAxes may overwrite the pivots and their flag, so both are set aside and
        // put back around the call. The buffer must be as long as p.points, which decides how much
        // is copied.
        Math::Point points[5];
        std::copy(std::begin(p.points), std::end(p.points), points);
        const bool fromBracket = p.pivotsFromBracket;
        object->CalculateLocalAxes();
        std::copy(std::begin(points), std::end(points), p.points);
        p.pivotsFromBracket = fromBracket;
    }
}

void GetJawsPresent(const Geometry& scene, bool& upper, bool& lower)
{
    // Cleared first, so the caller's earlier values cannot leak into the answer. Visibility plays
    // no part: a hidden jaw counts as present.
    upper = false;
    lower = false;
    for (const GeometryObject* object : GetGeometryObjects(scene)) {
        if (GeometryObjectTypes::IsUpperJawType(object->GetType()))
            upper = true;
        else if (GeometryObjectTypes::IsLowerJawType(object->GetType()))
            lower = true;
    }
}

bool HasAlignersData(const Geometry& scene)
{
    // Looks at all Moveables, not just GeometryObjects, so no cast is needed here.
    for (const Moveable* item : scene.GetObjects())
        if (!item->GetMoveableParameters().alignerMatrices.empty())
            return true;
    return false;
}

bool HasCutParts(const Geometry& scene)
{
    for (const GeometryObject* object : GetGeometryObjects(scene))
        if (object->GetCutPartner())
            return true;
    return false;
}

std::vector<Math::Point> GetVerticesNearPlane(const Math::Plane& plane, const GeometryObject* object)
{
    std::vector<Math::Point> near;
    if (!object)
        return near;
    const Math::Matrix m = object->GetModelMatrix();
    const RenderableVertex* vertices = object->GetVertices();
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        // Only the model matrix is applied, not the global one, so the plane has to be given in
        // that same frame.
        const Math::Point p = vertices[i].position * m;
        const Math::Point q = plane.ProjectPoint(p);
        // The limit is inclusive and the point kept is the projection, not the vertex: for the
        // plane z = 0, a vertex at z = 0.25 yields a point at z = 0, and one at z = 0.3 yields
        // none.
        if (p.Distance(q) <= 0.25f)
            near.push_back(q);
    }
    return near;
}

} // namespace Zelk::Geometry
