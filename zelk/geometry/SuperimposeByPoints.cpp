// Registration of two models by picked point pairs.
#include "zelk/geometry/SuperimposeByPoints.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandBakedTransform.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/FitRotation.h"
#include "zelk/math/RenderableVertex.h"

#include <functional>
#include <memory>

#include <algorithm>
#include <vector>

namespace Zelk::Geometry {

// The result first shifts a world-space source point so that s becomes the origin, then turns it
// by r and finally shifts it by t. It is applied on top of the global and model matrices, so both
// point lists have to be understood in world space, not in an object's own space.
Math::Matrix Geometry::GetSuperimpositionMatrix() const
{
    const auto& sources = m_parameters.superimpositionPoints;
    const auto& targets = m_parameters.superimpositionTargets;
    // Without a pick on either side the answer is the identity. This exit also guarantees that n
    // is at least 1 in the division further down.
    if (sources.empty() || targets.empty())
        return Math::Matrix();
    // Pairs are matched by index, so surplus picks at the end of the longer list are ignored: five
    // sources and four targets give four pairs.
    const std::size_t n = std::min(sources.size(), targets.size());

    // Source points in world space; a point whose object is gone does not count.
    std::vector<Math::Point> from, to;
    from.reserve(n);
    to.reserve(n);
    Math::Point s, t;
    for (std::size_t i = 0; i < n; ++i) {
        t += targets[i].point;
        const GeometryObject* object = GetGeometryObjectOfType(sources[i].objectType);
        if (!object)
            continue;
        // The factor multiplied last acts first: the point goes through the object's model matrix
        // and then through the global one.
        Math::Matrix world = m_parameters.globalMatrix;
        world.Multiply(object->GetModelMatrix());
        from.push_back(sources[i].position * world);
        to.push_back(targets[i].point);
        s += from.back();
    }
    // When none of the source objects is found, s stays at the origin instead of being divided by
    // zero.
    if (!from.empty())
        s *= 1.0f / static_cast<float>(from.size());
    t *= 1.0f / static_cast<float>(n);

    // The rotation is fitted by least squares; averaging per-triple frames element by element would
    // not give a rotation.
    const Math::Matrix r = n > 2 ? Math::FitRotation(from.data(), to.data(), from.size()) : Math::Matrix();
    // The calls read in reverse of their effect, since each new factor acts before the earlier
    // ones. Swapping them would turn the model about the world origin rather than about s. With
    // one or two pairs r is the identity, so the model is shifted without being turned.
    Math::Matrix result;
    result.Translate(t.x, t.y, t.z);
    result.Multiply(r);
    result.Translate(-s.x, -s.y, -s.z);
    return result;
}

namespace {

using Types = GeometryObjectTypes;

// Which objects the registration moves.
std::function<bool(const GeometryObject&)> GetMovedPart(const Geometry& scene)
{
    // The order of the tests decides: a comparison scene ignores single mode, and single mode
    // looks at the first source point alone, whatever objects the later points lie on.
    const GeometryParameters& p = scene.GetParameters();
    if (scene.IsComparisonModel())
        return [](const GeometryObject& o) {
            return o.GetType() >= Types::GetFirstModelFirstType() && o.GetType() <= Types::GetFirstModelLastType();
        };
    const auto inRange = [](int first, int last) {
        return [first, last](const GeometryObject& o) { return o.GetType() >= first && o.GetType() <= last; };
    };
    if (p.superimpositionSingleMode && !p.superimpositionPoints.empty()) {
        const int type = p.superimpositionPoints.front().objectType;
        const GeometryObject* picked = scene.GetGeometryObjectOfType(type);
        // The group is tested before the jaw, so a grouped lower tooth takes its group along and
        // not the whole mandible.
        if (picked && picked->IsInGroup()) {
            const int group = scene.GetOutermostGroupID(picked);
            // This predicate holds a reference to the scene and must not outlive it.
            return [&scene, group](const GeometryObject& o) { return scene.GetOutermostGroupID(&o) == group; };
        }
        if (Types::IsLowerJawType(type))
            return inRange(Types::GetMandibleFirstType(), Types::GetMandibleLastType());
        if (Types::IsUpperJawType(type))
            return inRange(0, Types::GetMaxillaLastType());
        // An object that belongs to neither jaw moves without company.
        return [type](const GeometryObject& o) { return o.GetType() == type; };
    }
    return inRange(0, Types::GetMandibleLastType());
}

} // namespace

void ApplySuperimposition(Geometry& scene)
{
    // Matrix and predicate are both derived from the point lists, so they are taken before the
    // meshes change and before the lists are emptied.
    const Math::Matrix m = scene.GetSuperimpositionMatrix();
    const std::function<bool(const GeometryObject&)> moves = GetMovedPart(scene);
    auto set = std::make_unique<History::HistorySet>();
    const GeometryParameters& p = scene.GetParameters();
    if (p.occlusionShown) {
        const int kind = p.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion : HistoryCommandGeometry::Collisions;
        set->AddCommand(new HistoryCommandGeometry(set.get(), kind, &scene));
    }
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !moves(*object))
            continue;
        SetSetupStepUnrecorded(scene, 0);
        // Mesh coordinates pass through the model matrix, the global matrix and the registration,
        // in that order. The model matrix is read after the set-up step was put to 0.
        Math::Matrix w = m;
        w.Multiply(p.globalMatrix);
        w.Multiply(object->GetModelMatrix());
        // The command is created while the vertices and the placement still hold their old values.
        set->AddCommand(
            new HistoryCommandBakedTransform(set.get(), &scene, object, &object->GetObjectParameters(), w));
        RenderableVertex* vertices = object->GetVertices();
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            vertices[i].position = vertices[i].position * w;
        // The current pivot takes the same matrix as the vertices; otherwise the object would
        // later turn about the place it has left.
        MoveableParameters& placement = object->GetMoveableParameters();
        placement.points[placement.currentPoint] = placement.GetPivot() * w;
        object->UpdateAfterMeshChange();
    }
    // Recorded before the lists and the occlusion switches are cleared, so that undoing the step
    // can bring them back.
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Parameters, &scene));
    {
        // The colouring and the lists go with the step recorded above.
        ParameterChange stored(scene, set.get(), kStoreOnly);
        scene.SetOcclusionShown(false);
        scene.SetOcclusionDisplayKind(0);
        scene.SetSuperimpositionTargets({});
        scene.SetSuperimpositionPoints({});
    }
    // The history manager takes the set over here, and the scene's listeners are told once the
    // step is complete.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyModified();
    // The moved objects are refreshed with the lists.
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
}

} // namespace Zelk::Geometry
