#include "zelk/geometry/HistoryCommandReplacedObject.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandReplacedObject::HistoryCommandReplacedObject(
    History::HistorySet* set, Geometry* scene, GeometryObject* listed, GeometryObject* replacement)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_listed(replacement) // listed once the caller has made the trade
    , m_other(listed)
{
    m_listed->AddRef();
    m_other->AddRef();
}

HistoryCommandReplacedObject::~HistoryCommandReplacedObject()
{
    for (GeometryObject* object : { m_listed, m_other })
        if (object->Release())
            delete object;
}

void HistoryCommandReplacedObject::Prepare()
{
    Scene::UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandReplacedObject::SwapState()
{
    if (Scene::ReplaceListedObject(*m_scene, m_listed, m_other))
        std::swap(m_listed, m_other);
}

void HistoryCommandReplacedObject::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyGeometryChanged(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
}

} // namespace Zelk::Geometry
