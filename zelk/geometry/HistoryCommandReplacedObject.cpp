/*
 * Trades two objects in one slot of the scene's list, back and forth on each swap. m_listed names
 * the object in the list and m_other the one outside it, and both stay referenced until the
 * destructor releases them. Prepare raises the scene's update counter and Finish lowers it before
 * sending its notifications.
 */
#include "zelk/geometry/HistoryCommandReplacedObject.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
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
    UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandReplacedObject::SwapState()
{
    // The roles change only when the list made the trade; otherwise m_listed would name an object
    // that is not in the slot.
    if (ItemsOf(*m_scene).ReplaceListedObject(m_listed, m_other))
        std::swap(m_listed, m_other);
}

void HistoryCommandReplacedObject::Finish()
{
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyGeometryChanged();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
