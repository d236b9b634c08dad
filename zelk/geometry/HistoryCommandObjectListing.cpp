#include "zelk/geometry/HistoryCommandObjectListing.h"

#include "zelk/geometry/SceneAccess.h"

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

HistoryCommandObjectListing::HistoryCommandObjectListing(
    History::HistorySet* set, Geometry* scene, Moveable* object, Scene::ItemRelease release, bool listed)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_object(object)
    , m_release(release)
    , m_listed(listed)
{
}

HistoryCommandObjectListing::~HistoryCommandObjectListing()
{
    if (!m_listed && m_release)
        m_release(m_object);
}

void HistoryCommandObjectListing::SwapState()
{
    // A scene that owned the object hands its release over, so the object is freed once.
    if (m_listed) {
        if (const Scene::ItemRelease release = Scene::RemoveItem(*m_scene, m_object))
            m_release = release;
    } else {
        Scene::AddObject(*m_scene, m_object, m_release);
    }
    m_listed = !m_listed;
}

void HistoryCommandObjectListing::Finish()
{
    Scene::NotifyGeometryChanged(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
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
    GeometryObject* other = m_listed->GetCutPartner();
    if (other && Scene::SwapCutHalf(*m_scene, m_listed))
        m_listed = other;
}

void HistoryCommandCutSwap::Finish()
{
    Scene::NotifyGeometryChanged(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
}

} // namespace Zelk::Geometry
