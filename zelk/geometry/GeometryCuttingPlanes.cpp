/*
 * Cuts the scene's objects by planes and puts the uncut ones back. A cut swaps the kept half into
 * the list slot of the object through ReplaceListedObject, so the list keeps its length and the
 * index loops stay valid while they cut. Each half remembers the uncut whole, which lets
 * RestoreUncutObjects go back over several cuts in one swap. The parameter block holds two lists:
 * the plane records that ReapplyCuttingPlanes replays, and the applied clip planes by which
 * SectionByActivePlane refuses a repeated cut.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryCommandReplacedObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/CustomPlane.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr double kSideTolerance = Math::kEpsilonD;
// Sections sit this far off the plane's own points, so faces lying in the plane fall to one side.
constexpr float kSectionOffset = 0.001f;

// How the scene lets go of an object it took over from a cut or a reset.
void ReleaseSceneObject(Moveable* item)
{
    auto* object = static_cast<GeometryObject*>(item);
    // True means the last reference is gone. Otherwise something else, such as a history command,
    // still holds the object, so it lives on but must no longer point at this scene or report to
    // it.
    if (object->Release()) {
        delete object;
        return;
    }
    object->ClearObservers();
    object->SetScene(nullptr);
    object->SetGeometry(nullptr);
}

bool IsForceItemType(int code)
{
    return GeometryObjectTypes::IsVectorType(code) || GeometryObjectTypes::IsMomentType(code)
        || GeometryObjectTypes::IsForceApplicationType(code);
}

} // namespace

// Swaps in place, and does so only when the listed object is both in the list and owned by the
// scene and the replacement is not listed yet; otherwise nothing changes.
bool Geometry::ReplaceListedObject(GeometryObject* listed, GeometryObject* replacement)
{
    if (!listed || !replacement || listed == replacement)
        return false;
    const auto slot = std::find(m_objects.begin(), m_objects.end(), listed);
    const auto owned = m_owned.find(listed);
    if (slot == m_objects.end() || owned == m_owned.end()
        || std::find(m_objects.begin(), m_objects.end(), replacement) != m_objects.end())
        return false;
    // Copied out because the erase below destroys the entry it comes from.
    const ItemRelease release = owned->second.release;
    // The replacement gets its reference before the listed object is let go, so it survives even
    // if that release also drops a reference to it.
    replacement->AddRef();
    // Clearing first keeps the scene from being registered twice, as CutObjectAt has already added
    // it as observer to a fresh half.
    replacement->ClearObservers();
    replacement->AddObserver(this);
    replacement->SetScene(this);
    replacement->SetGeometry(this);
    *slot = replacement;
    m_owned.erase(owned);
    m_owned[replacement] = Owned { &ReleaseSceneObject };
    if (release)
        release(listed);
    return true;
}

bool Geometry::CutObjectAt(std::size_t i, const Math::ClipPlane& plane, bool flip, History::HistorySet* set)
{
    auto* object = dynamic_cast<GeometryObject*>(m_objects[i]);
    if (!object || !m_owned.count(object))
        return false;
    // Each object is split with its own copy, so nothing the split does to the plane carries over
    // to the next object.
    Math::ClipPlane cutter = plane;
    const Math::Matrix indirect
        = GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object);
    std::vector<GeometryObject*> halves;
    object->SplitByPlane(m_parameters.globalMatrix, indirect, cutter, halves);
    // Anything but exactly two pieces counts as no cut: the pieces are freed and the object stays
    // listed as it was.
    if (halves.size() != 2) {
        for (GeometryObject* half : halves)
            delete half;
        return false;
    }
    if (flip)
        std::swap(halves[0], halves[1]);
    GeometryObject* kept = halves[0];
    GeometryObject* away = halves[1];
    kept->AddObserver(this);
    away->AddObserver(this);
    kept->SetCutPartner(away);
    // A half that is cut again passes on the first whole, not itself. If W is cut to A and A to C,
    // then C still names W, and one restore brings W back.
    GeometryObject* whole = object->GetCutOriginal() ? object->GetCutOriginal() : object;
    kept->SetCutOriginal(whole);
    away->SetCutOriginal(whole);
    // Made before the swap, because ReplaceListedObject lets go of the object and may delete it
    // when nothing else holds it.
    if (set)
        set->AddCommand(new HistoryCommandReplacedObject(set, this, object, kept));
    ReplaceListedObject(object, kept);
    // The creation references: the list holds the kept half, the kept half its partner.
    kept->Release();
    away->Release();
    return true;
}

void Geometry::CutObjectsByPlane(
    const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, History::HistorySet* set)
{
    // Without a set no cut is made at all, so a caller that wants cuts has to pass one.
    if (!set)
        return;
    Math::ClipPlane plane;
    plane.SetPoints(p1, p2, p3);
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (!IsForceItemType(GetItemType(m_objects[i])))
            CutObjectAt(i, plane, false, set);
}

void Geometry::SectionByActivePlane()
{
    const int index = m_parameters.selectedPlane;
    // Covers no selection (a negative index), an index past the list, an empty slot and a plane
    // that still lacks points.
    if (index < 0 || static_cast<std::size_t>(index) >= m_customPlanes.size() || !m_customPlanes[index]
        || !m_customPlanes[index]->IsComplete())
        return;
    const Measurements::CustomPlane& source = *m_customPlanes[index];
    Math::Point p[3];
    for (int k = 0; k < 3; ++k)
        if (!GetCustomPlaneDefiningPoint(source, k, p[k]))
            return;
    Math::Plane through;
    through.SetByPoints(p[0], p[1], p[2]);
    Math::Vector normal = through.normal;
    normal.Normalize();
    for (Math::Point& q : p)
        q = q + normal * kSectionOffset;
    // Chooses the half to keep: when all three shifted points lie on or above z = 0, the halves
    // trade places. Heights 2, 3 and 4 flip the cut, heights 2, 3 and -1 do not.
    Math::Plane ground;
    ground.SetByPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f));
    const bool flip = ground.IsPointOnOrAbove(p[0], kSideTolerance) && ground.IsPointOnOrAbove(p[1], kSideTolerance)
        && ground.IsPointOnOrAbove(p[2], kSideTolerance);
    Math::ClipPlane plane;
    plane.SetPoints(p[0], p[1], p[2]);
    // Leaves before anything is recorded, so repeating a section with an equal plane adds no undo
    // step.
    for (const auto& applied : m_parameters.appliedClipPlanes)
        if (applied && *applied == plane)
            return;

    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Parameters, this));
    {
        // Recorded above, the cut and its plane alike; notified below.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        GeometryParameters::ClipPlanes applied = m_parameters.appliedClipPlanes;
        applied.push_back(std::make_shared<const Math::ClipPlane>(plane));
        Store<&GeometryParameters::appliedClipPlanes>(std::move(applied));
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        CutObjectAt(i, plane, flip, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    {
        ParameterChange stored(*this, nullptr, kStoreOnly);
        GeometryParameters::CuttingPlanes records = m_parameters.cuttingPlanes;
        // The record is a copy of the plane, so later edits of the custom plane itself leave the
        // recorded cut alone.
        records.push_back(std::make_shared<const Measurements::CustomPlane>(source));
        Store<&GeometryParameters::cuttingPlanes>(std::move(records));
    }
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::ReapplyCuttingPlanes(History::HistorySet* set)
{
    // The replay must start from whole objects; otherwise the records would cut halves that these
    // same planes have already made.
    RestoreUncutObjects(set);
    // A copy: the cuts below may record the parameter block, never change the list.
    const auto records = m_parameters.cuttingPlanes;
    for (const auto& record : records) {
        if (!record)
            continue;
        Math::Point p[3];
        bool defined = true;
        // The call stands before the && so that it runs for all three points; one failure is
        // enough to skip the record, which still stays in the list.
        for (int k = 0; k < 3; ++k)
            defined = GetCustomPlaneDefiningPoint(*record, k, p[k]) && defined;
        if (!defined)
            continue;
        CutObjectsByPlane(p[0], p[1], p[2], set);
        // CutObjectsByPlane keeps the first half without any flip, so the choice of side is made
        // here, before the next record cuts what is left.
        if (record->keepOtherSide)
            SwapCutHalves(set);
    }
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::RestoreUncutObjects(History::HistorySet* set)
{
    // Unrecorded, the cut halves are not kept for an undo that would bring them back.
    const bool recording = History::HistoryManager::Instance().IsRecording();
    std::unique_ptr<History::HistorySet> own;
    if (recording && !set)
        own = std::make_unique<History::HistorySet>();
    // While history is not recording, the target is null even if the caller passed a set.
    History::HistorySet* target = recording ? (set ? set : own.get()) : nullptr;
    bool restored = false;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        auto* object = dynamic_cast<GeometryObject*>(m_objects[i]);
        GeometryObject* whole = object ? object->GetCutOriginal() : nullptr;
        if (!whole)
            continue;
        if (target)
            target->AddCommand(new HistoryCommandReplacedObject(target, this, object, whole));
        // The call comes first in the expression, since with the operands reversed the swaps would
        // stop after the first success.
        restored = ReplaceListedObject(object, whole) || restored;
    }
    // Notifications follow only for a step made here; with a caller's set, or without recording,
    // refreshing is left to the caller, as ReapplyCuttingPlanes does at its end.
    if (!own || own->IsEmpty())
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    if (restored) {
        NotifyGeometryChanged();
        NotifyComponentsChanged();
    }
}

void Geometry::RestoreUncutObjectsOf(Geometry& scene, History::HistorySet* set)
{
    scene.RestoreUncutObjects(set);
}

// Empties both lists but leaves the objects alone, so halves stay listed. A later
// ReapplyCuttingPlanes then restores the wholes and cuts nothing, and SectionByActivePlane accepts
// the earlier planes again.
void Geometry::ClearCuttingPlanes(History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (History::HistoryManager::Instance().IsRecording()) {
        if (!set)
            own = std::make_unique<History::HistorySet>();
        History::HistorySet* target = set ? set : own.get();
        target->AddCommand(new HistoryCommandGeometry(target, HistoryCommandGeometry::Parameters, this));
    }
    {
        // Undo copies of the block keep their records alive through the shared pointers. Recorded
        // above when asked; the caller notifies.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        Store<&GeometryParameters::cuttingPlanes>(GeometryParameters::CuttingPlanes());
        Store<&GeometryParameters::appliedClipPlanes>(GeometryParameters::ClipPlanes());
    }
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

// Changes the record alone; the objects show the other side once ReapplyCuttingPlanes replays the
// list. Two calls in a row bring back the first side.
void Geometry::InverseLastSection(History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    if (!set)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* target = set ? set : own.get();
    target->AddCommand(new HistoryCommandGeometry(target, HistoryCommandGeometry::Parameters, this));
    auto& records = m_parameters.cuttingPlanes;
    if (!records.empty() && records.back()) {
        // The record is shared with undo copies of the block: the flip goes into a new one.
        auto flipped = std::make_shared<Measurements::CustomPlane>(*records.back());
        flipped->keepOtherSide = !flipped->keepOtherSide;
        records.back() = std::move(flipped);
    }
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

} // namespace Zelk::Geometry
