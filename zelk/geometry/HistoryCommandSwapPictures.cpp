#include "zelk/geometry/HistoryCommandSwapPictures.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/geometry/SceneDisplaySettings.h"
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
        Scene::UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandSwapPictures::SwapState()
{
    if (!m_scene || m_aliveA.expired() || m_aliveB.expired())
        return;
    const auto& pictures = Scene::GetInternalImages(*m_scene);
    const auto a = std::find(pictures.begin(), pictures.end(), m_a);
    const auto b = std::find(pictures.begin(), pictures.end(), m_b);
    if (a == pictures.end() || b == pictures.end())
        return;
    SwapPictures(*m_scene, int(a - pictures.begin()), int(b - pictures.begin()));
}

void HistoryCommandSwapPictures::Finish()
{
    if (!m_scene)
        return;
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyPicturesChanged(*m_scene);
    Scene::NotifyRepaint(*m_scene);
    Scene::NotifyModified(*m_scene);
}

} // namespace Zelk::Geometry
