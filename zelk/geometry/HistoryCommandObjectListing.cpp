/*
 * Undoes changes to which objects the scene lists. One command toggles an object between the list
 * and its own keeping, with the release function passed along; the other trades a cut object for
 * its partner. Neither touches the update counter: Prepare is empty and Finish only notifies.
 */
#include "zelk/geometry/HistoryCommandObjectListing.h"

#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

HistoryCommandObjectListing::HistoryCommandObjectListing(History::HistorySet* set, Geometry* scene,
    Moveable* object, SceneObjects::ItemRelease release, bool listed)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_object(object)
    , m_release(release)
    , m_listed(listed)
{
}

HistoryCommandObjectListing::~HistoryCommandObjectListing()
{
    // While the object is listed the reference is the scene's, so releasing it here would free an
    // object still in use.
    if (!m_listed && m_release)
        m_release(m_object);
}

void HistoryCommandObjectListing::SwapState()
{
    // A scene that owned the object hands its release over, so the object is freed once.
    if (m_listed) {
        if (const SceneObjects::ItemRelease release = ItemsOf(*m_scene).RemoveItem(m_object))
            m_release = release;
    } else {
        ItemsOf(*m_scene).AddObject(m_object, m_release);
    }
    m_listed = !m_listed;
}

void HistoryCommandObjectListing::Finish()
{
    NotificationsOf(*m_scene).NotifyGeometryChanged();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
}

HistoryCommandCutSwap::HistoryCommandCutSwap(
    History::HistorySet* set, Geometry* scene, GeometryObject* listed)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_listed(listed)
{
}

void HistoryCommandCutSwap::SwapState()
{
    // Read before the swap, because m_listed must then name the half that came in, or the next
    // call could not trade back. If there is no partner or the swap is refused, it stays
    // unchanged.
    GeometryObject* other = m_listed->GetCutPartner();
    if (other && MeasuringOf(*m_scene).SwapCutHalf(m_listed))
        m_listed = other;
}

void HistoryCommandCutSwap::Finish()
{
    NotificationsOf(*m_scene).NotifyGeometryChanged();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
