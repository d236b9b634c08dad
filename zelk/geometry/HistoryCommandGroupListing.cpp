#include "zelk/geometry/HistoryCommandGroupListing.h"

#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneAccess.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGroupListing::HistoryCommandGroupListing(History::HistorySet* set, Geometry* scene,
    Moveable* group, Scene::ItemRelease release, bool listed, std::vector<Moveable*> unrecordedMembers)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_group(group)
    , m_release(release)
    , m_listed(listed)
    , m_unrecordedMembers(std::move(unrecordedMembers))
{
}

HistoryCommandGroupListing::~HistoryCommandGroupListing()
{
    if (!m_listed && m_release)
        m_release(m_group);
}

void HistoryCommandGroupListing::SwapState()
{
    if (m_listed) {
        for (Moveable* member : m_unrecordedMembers)
            if (member->GetGroupId() == Moveable::GetTemporaryGroupId())
                member->ClearGroupId();
        // A scene that owned the group hands its release over, so the group is freed once.
        if (const Scene::ItemRelease release = Scene::RemoveItem(*m_scene, m_group))
            m_release = release;
    } else {
        Scene::AddGroup(*m_scene, m_group, m_release);
    }
    m_listed = !m_listed;
}

void HistoryCommandGroupListing::Finish()
{
    Scene::SetObjectListChanged(*m_scene, true);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyRepaint(*m_scene);
}

} // namespace Zelk::Geometry
