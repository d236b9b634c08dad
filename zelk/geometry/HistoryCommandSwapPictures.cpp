/*
 * Exchanges two pictures' places in the scene's list, which is its own inverse, so undo and redo
 * run the same code. The command keeps the pictures' addresses and a weak life token for each, not
 * their positions. Prepare and Finish raise and lower the scene's update counter as a pair.
 */
#include "zelk/geometry/HistoryCommandSwapPictures.h"

#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/images/InternalImage.h"

#include <algorithm>

namespace Zelk::Geometry {

HistoryCommandSwapPictures::HistoryCommandSwapPictures(
    History::HistorySet* set, Geometry* scene, Images::InternalImage* a, Images::InternalImage* b)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_a(a)
    , m_b(b)
    , m_aliveA(a ? a->WatchLife() : std::weak_ptr<const void>())
    , m_aliveB(b ? b->WatchLife() : std::weak_ptr<const void>())
{
}

void HistoryCommandSwapPictures::Prepare()
{
    if (m_scene)
        UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandSwapPictures::SwapState()
{
    // An address alone could match a new picture made where a dead one was, so the tokens are
    // checked before the search. A null picture has an empty token, which counts as expired.
    if (!m_scene || m_aliveA.expired() || m_aliveB.expired())
        return;
    const auto& pictures = RecordsOf(*m_scene).GetInternalImages();
    const auto a = std::find(pictures.begin(), pictures.end(), m_a);
    const auto b = std::find(pictures.begin(), pictures.end(), m_b);
    if (a == pictures.end() || b == pictures.end())
        return;
    // Positions are worked out at each swap: pictures recorded at 1 and 3 are exchanged at 0 and 2
    // once an earlier one has left the list.
    SwapPictures(*m_scene, int(a - pictures.begin()), int(b - pictures.begin()));
}

void HistoryCommandSwapPictures::Finish()
{
    if (!m_scene)
        return;
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyPicturesChanged();
    NotificationsOf(*m_scene).NotifyRepaint();
    NotificationsOf(*m_scene).NotifyModified();
}

} // namespace Zelk::Geometry
