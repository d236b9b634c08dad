// A freshly read model takes the place of the scene's own model objects.
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandObjectListing.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr int kFirstComparisonType = 0x20000;

// A mesh object of the study's own model; comparison models and other items are not.
GeometryObject* GetStudyModelObject(Moveable* item)
{
    auto* object = dynamic_cast<GeometryObject*>(item);
    if (!object || object->GetType() < 0 || object->GetType() >= kFirstComparisonType)
        return nullptr;
    return object;
}

} // namespace

void Geometry::ReplaceModelObjects(Geometry* source)
{
    if (!source || source == this)
        return;
    auto set = std::make_unique<History::HistorySet>();

    const std::vector<Moveable*> old = m_objects;
    for (Moveable* item : old) {
        if (!GetStudyModelObject(item))
            continue;
        // The command keeps the scene's reference while the object is out; undo lists it again.
        const ItemRelease release = RemoveItem(item);
        set->AddCommand(new HistoryCommandObjectListing(set.get(), this, item, release, false));
    }

    Math::Matrix inverse = m_parameters.globalMatrix;
    if (!inverse.Invert())
        inverse = m_parameters.globalMatrix;
    const std::vector<Moveable*> taken = source->GetObjects();
    for (Moveable* item : taken) {
        GeometryObject* object = GetStudyModelObject(item);
        if (!object || !source->IsOwned(item))
            continue;
        // The source's reference passes to this scene.
        const ItemRelease release = source->RemoveItem(item);
        object->ClearObservers();
        object->AddObserver(this);
        object->SetScene(this);
        object->SetGeometry(this);
        object->SetMatrix(inverse);
        AddObject(object, release);
        set->AddCommand(new HistoryCommandObjectListing(set.get(), this, object, release, true));
    }

    ValidateSelection(set.get());
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    std::stable_sort(m_objects.begin(), m_objects.end(), [](const Moveable* a, const Moveable* b) {
        return static_cast<unsigned>(GetItemType(a)) < static_cast<unsigned>(GetItemType(b));
    });
}

} // namespace Zelk::Geometry
