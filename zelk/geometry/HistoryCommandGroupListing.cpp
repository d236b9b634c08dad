/*
 * Undoes and redoes a group's joining or leaving the scene's list. m_listed tells which side the
 * group is on, and each swap moves it across and flips the flag.
 */
#include "zelk/geometry/HistoryCommandGroupListing.h"

#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGroupListing::HistoryCommandGroupListing(History::HistorySet* set, Geometry* scene,
    Moveable* group, SceneObjects::ItemRelease release, bool listed, std::vector<Moveable*> unrecordedMembers)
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
    // While unlisted, the group is the command's to free; a listed one is left to the scene.
    if (!m_listed && m_release)
        m_release(m_group);
}

void HistoryCommandGroupListing::SwapState()
{
    if (m_listed) {
        // Only members still carrying the temporary group id are cleared; one that has another id
        // by now keeps it.
        for (Moveable* member : m_unrecordedMembers)
            if (member->GetGroupId() == Moveable::GetTemporaryGroupId())
                member->ClearGroupId();
        // A scene that owned the group hands its release over, so the group is freed once.
        if (const SceneObjects::ItemRelease release = ItemsOf(*m_scene).RemoveItem(m_group))
            m_release = release;
    } else {
        ItemsOf(*m_scene).AddGroup(m_group, m_release);
    }
    m_listed = !m_listed;
}

void HistoryCommandGroupListing::Finish()
{
    ParametersOf(*m_scene).MarkObjectListChanged();
}

} // namespace Zelk::Geometry
