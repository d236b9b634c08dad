/*
 * Moves objects from one scene into another, adds picked points to the superimposition parameters,
 * and exchanges the two halves of cut objects. Adopted objects and cut swaps are recorded as
 * commands in a history set, while picks change parameters inside a ParameterChange scope and
 * notify after it closes. The swaps keep m_objects and m_owned in step, so that the listed half is
 * also the one whose reference is held.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandObjectListing.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Point.h"
#include "zelk/math/VolumePoint.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

bool OnFirstComparisonModel(int code)
{
    // A negative code wraps to a huge unsigned value, -1 to 4294967295 with 32-bit ints, so it
    // lands above the range instead of below it.
    const auto u = static_cast<unsigned>(code);
    return u >= static_cast<unsigned>(GeometryObjectTypes::GetFirstModelFirstType())
        && u <= static_cast<unsigned>(GeometryObjectTypes::GetFirstModelLastType());
}

} // namespace

void Geometry::AdoptObjectsOf(Geometry& other)
{
    if (&other == this)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // The loop ends only because RemoveItem shortens other.m_objects; with other equal to this,
    // AddObject would keep refilling the list.
    while (!other.m_objects.empty()) {
        Moveable* item = other.m_objects.front();
        // The other scene's reference passes to this one.
        const ItemRelease release = other.RemoveItem(item);
        if (auto* object = dynamic_cast<GeometryObject*>(item)) {
            // Old observers go first, leaving this scene as the only one registered here.
            object->ClearObservers();
            object->AddObserver(this);
            object->SetScene(this);
        }
        item->SetGeometry(this);
        AddObject(item, release);
        set->AddCommand(new HistoryCommandObjectListing(set.get(), this, item, release, true));
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Stable, so objects of equal type keep their relative order.
    std::stable_sort(m_objects.begin(), m_objects.end(), [](const Moveable* a, const Moveable* b) {
        return static_cast<unsigned>(GetItemType(a)) < static_cast<unsigned>(GetItemType(b));
    });
}

bool Geometry::AddPickedObjectPoint(const Math::GeometryObjectPoint& point)
{
    const GeometryParameters& p = m_parameters;
    if (IsSuperimpositionCompare()) {
        {
            // One undo step; the objects draw the points, as notified below.
            ParameterChange stored(*this, nullptr, kCallerNotifies);
            if (!OnFirstComparisonModel(point.objectType)) {
                // A target stores no object type, so its position must be in world coordinates
                // before it is stored. Points on the first model keep their type and local
                // position instead.
                Math::Point world = point.position;
                world.Transform(GetGeometryObjectMatrix(point.objectType));
                auto targets = p.superimpositionTargets;
                targets.push_back({ world, 0 });
                SetSuperimpositionTargets(std::move(targets));
                m_lastPickSide = 0;
            } else {
                auto points = p.superimpositionPoints;
                points.push_back(point);
                SetSuperimpositionPoints(std::move(points));
                m_lastPickSide = 1;
            }
        }
        NotifyGeometryChanged();
        NotifyComponentsChanged();
        return true;
    }
    // In single mode the first point decides where later ones may lie; a rejected point returns
    // false with nothing stored or notified.
    if (!p.superimpositionPoints.empty() && p.superimpositionSingleMode) {
        const int firstCode = p.superimpositionPoints.front().objectType;
        const int code = point.objectType;
        GeometryObject* firstObject = FindObjectOfType(firstCode);
        GeometryObject* object = FindObjectOfType(code);
        bool belongs = false;
        // Group membership outranks jaw type: if the first object is grouped, a point on the same
        // jaw but in another outermost group is refused. Ungrouped, a first point on a lower jaw
        // type accepts any lower jaw type.
        if (firstObject && object && firstObject->IsInGroup())
            belongs = GetOutermostGroup(firstObject) == GetOutermostGroup(object);
        else if (GeometryObjectTypes::IsLowerJawType(firstCode))
            belongs = GeometryObjectTypes::IsLowerJawType(code);
        else if (GeometryObjectTypes::IsUpperJawType(firstCode))
            belongs = GeometryObjectTypes::IsUpperJawType(code);
        else
            belongs = code == firstCode;
        if (!belongs)
            return false;
    }
    {
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        auto points = p.superimpositionPoints;
        points.push_back(point);
        SetSuperimpositionPoints(std::move(points));
    }
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    return true;
}

bool Geometry::AddPickedVolumePoint(const Math::VolumePoint& point)
{
    {
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        auto targets = m_parameters.superimpositionTargets;
        targets.push_back({ point.position, point.value });
        SetSuperimpositionTargets(std::move(targets));
    }
    NotifyRepaint();
    NotifyComponentsChanged();
    return true;
}

bool Geometry::SwapCutHalf(GeometryObject* listed)
{
    GeometryObject* other = listed ? listed->GetCutPartner() : nullptr;
    const auto slot = std::find(m_objects.begin(), m_objects.end(), listed);
    const auto owned = m_owned.find(listed);
    // Only a held reference can pass from one half to the other.
    if (!other || slot == m_objects.end() || owned == m_owned.end())
        return false;
    // Copied because the erase below invalidates the iterator.
    const Owned entry = owned->second;
    // Taken before the link is cleared, since that link may be all that keeps the other half
    // alive.
    other->AddRef();
    listed->SetCutPartner(nullptr);
    other->SetCutPartner(listed);
    *slot = other;
    m_owned.erase(owned);
    m_owned[other] = entry;
    // The other half's link now keeps it alive, so this never frees it.
    listed->Release();
    return true;
}

// With a caller's set, the commands go into it, and filing it and notifying are left to the
// caller.
void Geometry::SwapCutHalves(History::HistorySet* set)
{
    auto own = set ? nullptr : std::make_unique<History::HistorySet>();
    History::HistorySet* target = set ? set : own.get();
    // A swap replaces the slot in place, so the size holds and no pair is swapped back in the same
    // pass.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        auto* object = dynamic_cast<GeometryObject*>(m_objects[i]);
        if (!object || !object->GetCutPartner())
            continue;
        // Read before the swap, which clears this link; the command receives the half that is
        // listed afterwards.
        GeometryObject* other = object->GetCutPartner();
        if (SwapCutHalf(object))
            target->AddCommand(new HistoryCommandCutSwap(target, this, other));
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

bool Geometry::HasCutObjects() const
{
    for (Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (object && object->GetCutPartner())
            return true;
    }
    return false;
}

} // namespace Zelk::Geometry
