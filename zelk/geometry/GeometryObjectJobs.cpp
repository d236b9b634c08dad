/*
 * Carries out whole-object edits on the scene: removing small parts, optimizing, booleans,
 * splitting and the surgery cut. A job or the object itself builds the new objects, which are then
 * adopted by the scene, given a type and sorted in, while replaced ones move into removal
 * commands. The small-parts and surgery edits fill a HistorySet of their own and hand it to the
 * HistoryManager once something has changed; splitting writes into the set of a ParameterChange;
 * booleans record nothing. Results that are not adopted must be dropped here.
 */
#include "zelk/geometry/GeometryObjectJobs.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryJobRemoveSmallObjects.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/SceneJobs.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

namespace Zelk::Geometry::GeometryObjectJobs {

namespace {

// The boolean job's own tolerance for the union and difference of whole objects (2^-23).
constexpr double kBooleanTolerance = Math::kEpsilonF;

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// Accepts null, so failure paths can pass whatever they hold. The object is deleted only when
// Release says so.
void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

// Takes the listed object out of the scene into a removal command of set.
void TakeOut(Geometry& scene, GeometryObject* object, History::HistorySet* set)
{
    // The object is not deleted here: the command keeps hold of it, so that undo can put it back.
    auto* command = new HistoryCommandRemovedItem(set, &scene, object, HistoryCommandRemovedItem::Objects);
    command->SetRelease(scene.RemoveItem(object));
    object->ClearObservers();
    set->AddCommand(command);
}

// The scene takes the object over. Without a set the addition is not recorded, which is how
// boolean results come in.
void Append(Geometry& scene, GeometryObject* object, History::HistorySet* set)
{
    object->ClearObservers();
    scene.AdoptObject(object);
    if (set)
        set->AddCommand(new HistoryCommandAddedItem(set, &scene, object, HistoryCommandAddedItem::Objects));
}

// Leaves an object alone that already has a type. Otherwise the search starts from its source
// type, then from nextTo: with no source type and nextTo 12 it starts from 12, and with both at -1
// the scene hands out a new type.
void GiveFreeType(Geometry& scene, GeometryObject* object, int nextTo)
{
    if (object->GetType() != -1)
        return;
    const int source = object->GetSourceType() != -1 ? object->GetSourceType() : nextTo;
    object->SetType(static_cast<unsigned>(source >= 0 ? scene.GetFreeTypeFrom(static_cast<unsigned>(source))
                                                      : scene.GetNewGeometryObjectType()));
}

// The scene hands out its selection as const, so the same object is looked up again by type to get
// one that can be changed.
GeometryObject* GetSelectedObject(Geometry& scene)
{
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    return selected ? scene.GetGeometryObjectOfType(selected->GetType()) : nullptr;
}

// The selected object traded for what the small-parts job makes of it.
bool ReplaceBySmallPartsJob(Geometry& scene, int faceThreshold, bool optimize, double angle, double edge)
{
    GeometryObject* source = GetSelectedObject(scene);
    GeometryObject* result = nullptr;
    {
        // The job lives only in this block and is gone before the scene changes; TakeResultObject
        // takes the result out of it first.
        GeometryJobRemoveSmallObjects job(&scene);
        // A negative threshold counts as 0. Converted directly, -1 would become 4294967295.
        const unsigned threshold = faceThreshold > 0 ? static_cast<unsigned>(faceThreshold) : 0u;
        if (optimize)
            job.SetObjectAndOptimize(source, threshold, angle, edge);
        else
            job.SetObject(source, threshold);
        job.Run(scene.GetProgress(), Translated(optimize ? "Optimizing..." : "Removing small objects..."));
        result = job.TakeResultObject();
    }
    if (!source || !result) {
        Drop(result);
        return false;
    }
    result->SetParameters(source->GetObjectParameters());
    // The result takes over the source's type, so whatever finds the object by type finds the new
    // one.
    result->SetType(static_cast<unsigned>(source->GetType()));
    result->CalculateBoundBoxLimits();
    result->CalculateLocalAxes();
    auto set = std::make_unique<History::HistorySet>();
    // The addition first, so undo takes the new object out before the old one comes back.
    Append(scene, result, set.get());
    TakeOut(scene, source, set.get());
    scene.SortGeometryObjectsByType();
    // From here the history manager owns the set, hence release().
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
    return true;
}

GeometryObject* RunBoolean(Geometry& scene, GeometryObject* a, GeometryObject* b, int operation)
{
    GeometryJobBoolean job(&scene, kBooleanTolerance);
    job.SetOperands(a, b, operation);
    job.SetProgressSink(scene.GetProgress());
    job.Run(scene.GetProgress(), Translated("Creating boolean object..."));
    return job.TakeResultObject();
}

// The operands stay in the scene beside the result. Sorting and notifying happen even when the job
// gave nothing.
void AppendBooleanResult(Geometry& scene, GeometryObject* result)
{
    if (result) {
        GiveFreeType(scene, result, -1);
        Append(scene, result, nullptr);
    }
    scene.SortGeometryObjectsByType();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

// Two unit vectors across the normal.
void GetPlaneAxes(const Math::Vector& normal, Math::Vector& u, Math::Vector& v)
{
    Math::Vector n = normal;
    n.Normalize();
    // The helper must not be nearly parallel to n, or the cross product shrinks towards zero. For
    // n = (1, 0, 0) the y axis is used, giving u = (0, 0, 1) and v = (0, -1, 0).
    const Math::Vector helper = std::fabs(n.x) < 0.9f ? Math::Vector(1, 0, 0) : Math::Vector(0, 1, 0);
    u = n.Cross(helper);
    u.Normalize();
    v = n.Cross(u);
    v.Normalize();
}

// The cutting polygon as a prism along its depth vector, in world coordinates.
class SurgeryPrism {
public:
    // The polygon must not be empty, since its first point becomes the origin. Corners are
    // flattened across the depth vector, so the prism begins at the height of the first point even
    // if the others lie higher or lower.
    SurgeryPrism(const std::vector<Math::Point>& polygon, const Math::Vector& depth)
        : m_origin(polygon.front()), m_depth(depth), m_depthSquared(depth.SquaredLength())
    {
        GetPlaneAxes(depth, m_u, m_v);
        m_corners.reserve(polygon.size());
        for (const Math::Point& p : polygon) {
            const Math::Vector d(p - m_origin);
            m_corners.emplace_back(d.Dot(m_u), d.Dot(m_v));
        }
    }

    // Has to be asked before Contains, which divides by the squared depth.
    bool IsUsable() const { return m_depthSquared > 0.0 && m_corners.size() >= 3; }

    bool Contains(const Math::Point& w) const
    {
        const Math::Vector d(w - m_origin);
        // Position along the depth as a fraction, both ends included: with depth (0, 0, 10), a
        // point 4 above the origin gives 40 / 100 = 0.4.
        const double along = d.Dot(m_depth) / m_depthSquared;
        if (along < 0.0 || along > 1.0)
            return false;
        const double x = d.Dot(m_u), y = d.Dot(m_v);
        bool inside = false;
        for (std::size_t i = 0, j = m_corners.size() - 1; i < m_corners.size(); j = i++) {
            const auto& a = m_corners[i];
            const auto& b = m_corners[j];
            // Counts the edges crossed to one side of the point; an odd number means inside. In a
            // square from 0 to 2, the point (1, 1) passes only the edge at x = 2. The same strict
            // test on both ends counts a shared corner once and skips edges of constant y, which
            // would divide by zero.
            if ((a.second > y) != (b.second > y)
                && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
                inside = !inside;
        }
        return inside;
    }

private:
    Math::Point m_origin;
    Math::Vector m_depth;
    double m_depthSquared;
    Math::Vector m_u;
    Math::Vector m_v;
    std::vector<std::pair<double, double>> m_corners;
};

// The object's faces whose centre lies in the prism; false when all or none do.
bool MarkFacesInPrism(const Geometry& scene, const GeometryObject& object, const SurgeryPrism& prism,
    std::vector<bool>& inside)
{
    // The prism is in world coordinates, so face centres have to be carried there before they are
    // tested.
    const Math::Matrix world = scene.GetGeometryObjectMatrix(object.GetType());
    const unsigned count = object.GetFaceCount();
    inside.assign(count, false);
    unsigned marked = 0;
    for (unsigned f = 0; f < count; ++f) {
        const auto& face = object.GetFaces()[f];
        Math::Point centre;
        for (auto c : face.indices)
            centre += object.GetVertices()[c].position;
        centre = centre / 3.0f;
        // Faces are taken whole, by their centre. No triangle is divided, so the cut follows
        // existing mesh edges.
        if (prism.Contains(centre * world)) {
            inside[f] = true;
            ++marked;
        }
    }
    return marked > 0 && marked < count;
}

// Replaces the object by its two sides of the prism; false when it lies on one side only.
bool CutObjectByPrism(Geometry& scene, GeometryObject* object, const SurgeryPrism& prism, History::HistorySet* set)
{
    std::vector<bool> inside;
    if (!MarkFacesInPrism(scene, *object, prism, inside))
        return false;
    GeometryObject* inner = object->CreateObjectFromFaces(inside, true);
    GeometryObject* outer = object->CreateObjectFromFaces(inside, false);
    // Nothing has been taken out of the scene yet, so on failure the object stays as it was and
    // only the parts are dropped.
    if (!inner || !outer) {
        Utils::Log("Surgery cut: no memory for the parts of %ls", object->GetDisplayName().c_str());
        Drop(inner);
        Drop(outer);
        return false;
    }
    const int type = object->GetType();
    // Taken out before the parts come in, so the outer part can take over the type while it is
    // free. The inner part then looks for a free one near it.
    TakeOut(scene, object, set);
    outer->SetType(static_cast<unsigned>(type));
    Append(scene, outer, set);
    GiveFreeType(scene, inner, type);
    Append(scene, inner, set);
    return true;
}

} // namespace

bool RemoveSmallObjects(Geometry& scene, int faceThreshold)
{
    return ReplaceBySmallPartsJob(scene, faceThreshold, false, 0.0, 0.0);
}

bool OptimizeObject(Geometry& scene, int faceThreshold, double minAngle, double minEdge)
{
    return ReplaceBySmallPartsJob(scene, faceThreshold, true, minAngle, minEdge);
}

void BooleanUnion(Geometry& scene, GeometryObject* a, GeometryObject* b)
{
    if (!a || !b)
        return;
    AppendBooleanResult(scene, RunBoolean(scene, a, b, GeometryJobBoolean::Union));
}

// Works on the first two geometry objects in the scene's list order, skipping other kinds of
// items. The earlier one becomes the first operand, so the order of the list matters.
void SubtractFirstObjects(Geometry& scene)
{
    std::vector<GeometryObject*> operands;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && operands.size() < 2)
            operands.push_back(object);
    if (operands.size() < 2)
        return;
    AppendBooleanResult(scene, RunBoolean(scene, operands[0], operands[1], GeometryJobBoolean::Difference));
}

void StartSplitObject(Geometry& scene)
{
    // Made before the points are cleared and kept to the end of the function, so that all these
    // changes fall within it.
    ParameterChange change(scene, nullptr, kEdit);
    // The plane points stay: the wafer plane is a model of its own.
    scene.SetCoordinateSystemPoints({});
    scene.SetCuttingPolygon({});
    scene.SetAdditionalPoints({});
    scene.SwitchPickTool(PickTool::SplitObject);
}

void SplitObjectAtPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    // One undo step: the parts, the objects hidden for them, and the tool, which ends here.
    ParameterChange change(scene, nullptr, kEdit);
    History::HistorySet* set = change.Set();
    std::vector<GeometryObject*> parts;
    GeometryObject* object = scene.GetGeometryObjectOfType(point.objectType);
    // A negative element index means no face was hit; then nothing is split, but the tool still
    // ends below.
    if (object && point.elementIndex >= 0) {
        object->SetJobProgress(scene.GetProgress(), Translated("Splitting object..."));
        if (object->RunSeparation(static_cast<unsigned>(point.elementIndex))) {
            parts = object->GetSeparationResults();
            // The parts now belong to this function, so the object's list is emptied before the
            // object goes into the history.
            object->GetSeparationResults().clear();
            TakeOut(scene, object, set);
        }
        // Detached after failure too, since the object lives on in the scene or in the history.
        object->SetJobProgress(nullptr, std::wstring());
    }
    if (!parts.empty()) {
        // Only the split's result stays in view.
        for (Moveable* item : scene.GetObjects()) {
            // Items inside a group are passed over, as the loop below hides their group. Items
            // already hidden are not recorded.
            if (item->IsInGroup() || !item->GetMoveableParameters().visible)
                continue;
            // Recorded before the flag changes, so the set receives the state to go back to.
            item->AddToHistory(set);
            item->GetMoveableParameters().visible = false;
        }
        for (Moveable* group : scene.GetGroups()) {
            if (!group->GetMoveableParameters().visible)
                continue;
            group->AddToHistory(set);
            group->GetMoveableParameters().visible = false;
        }
        // Added only after the hiding, which would otherwise catch the parts as well.
        for (GeometryObject* part : parts)
            Append(scene, part, set);
        scene.GetOutermostGroup(parts.front())->SetVisible(true, set);
        // Types are given once all parts are in the scene, so each search sees the types already
        // handed to the parts before it.
        for (GeometryObject* part : parts)
            GiveFreeType(scene, part, point.objectType);
        scene.SortGeometryObjectsByType();
    }
    scene.SwitchPickTool(PickTool::None);
}

// Tests only the closing edge, from the last point to the first, against the other edges. Fewer
// than four points leave no edge that could cross it.
bool IsSurgeryPolygonValid(const std::vector<Math::Point>& polygon, const Math::Vector& normal)
{
    const std::size_t n = polygon.size();
    if (n < 4)
        return true;
    const Math::Point& last = polygon[n - 1];
    const Math::Point& first = polygon[0];
    Math::Plane edge;
    // This plane holds the closing edge and the normal, so crossings are judged as seen along the
    // normal, even when the points are not quite level.
    edge.SetByPoints(last, first, first + normal);
    Math::Plane atLast, atFirst;
    atLast.SetByPointAndNormal(last, Math::Vector(first - last));
    atFirst.SetByPointAndNormal(first, Math::Vector(last - first));
    // The edges beside the closing edge share a corner with it and are not tested.
    for (std::size_t r = 2; r + 1 < n; ++r) {
        const Math::Point& a = polygon[r - 1];
        const Math::Point& b = polygon[r];
        if (edge.IsPointOnOrAbove(a, Math::kEpsilonD) == edge.IsPointOnOrAbove(b, Math::kEpsilonD))
            continue;
        const Math::Point crossing = edge.IntersectLine(a, b);
        // The two planes face each other across the closing edge. With last at 0 and first at 10,
        // a crossing at 4 is in front of both, which makes the polygon invalid; one at 12 is in
        // front of only one and does no harm.
        if (atLast.IsPointOnOrAbove(crossing, Math::kEpsilonD) == atFirst.IsPointOnOrAbove(crossing, Math::kEpsilonD))
            return false;
    }
    return true;
}

bool CutBySurgeryPolygon(Geometry& scene, bool mode)
{
    (void)mode; // which of the tab's buttons asked; the cut is the same
    const GeometryParameters& parameters = scene.GetParameters();
    const std::vector<Math::Point>& polygon = parameters.cuttingPolygon;
    // Must come first, as SurgeryPrism reads the polygon's first point.
    if (polygon.empty())
        return false;
    if (!IsSurgeryPolygonValid(polygon, parameters.polygonDepthVector)) {
        Utils::Log("Surgery cut: the polygon crosses its closing edge");
        return false;
    }
    const SurgeryPrism prism(polygon, parameters.polygonDepthVector);
    if (!prism.IsUsable()) {
        Utils::Log("Surgery cut: a polygon of %u points without depth cuts nothing",
            static_cast<unsigned>(polygon.size()));
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    // Collected before cutting, because each cut removes and adds objects in the list being
    // walked. It also keeps fresh parts from being cut again.
    std::vector<GeometryObject*> candidates;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->IsVisible())
            candidates.push_back(object);
    int cut = 0;
    for (GeometryObject* object : candidates)
        if (CutObjectByPrism(scene, object, prism, set.get()))
            ++cut;
    // The set is still owned here and goes away with the return, so a cut that meets nothing
    // leaves no undo step.
    if (cut == 0) {
        Utils::Log("Surgery cut: the polygon meets no visible object");
        return false;
    }
    scene.SortGeometryObjectsByType();
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Runs once this cut is already in the history, and its result alone decides the return value.
    return CutObjects(scene);
}

void CancelWafer(Geometry& scene)
{
    // Fewer than three points span no plane, so there is no wafer to cancel; the points stay and
    // no change is opened.
    if (scene.GetParameters().planePoints.size() < 3)
        return;
    // The wafer's outline is drawn by the objects.
    ParameterChange change(scene, nullptr, kNotifyGeometry);
    scene.SetPlanePoints({});
}

} // namespace Zelk::Geometry::GeometryObjectJobs
