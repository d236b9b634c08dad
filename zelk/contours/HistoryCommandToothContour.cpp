/*
 * Takes one contour out of its scene's map or puts it back, alternating with each swap. The
 * command shares ownership, so the contour outlives its removal from the map until Discard lets
 * go.
 */
#include "zelk/contours/HistoryCommandToothContour.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/utils/Log.h"

#include <utility>

namespace Zelk::History::Contours {

HistoryCommandToothContour::HistoryCommandToothContour(HistorySet* set, Kind kind,
    Zelk::Contours::ContourScene* scene, std::shared_ptr<Zelk::Contours::ToothContour> contour, int toothIndex)
    : HistoryCommand(set)
    , m_contour(std::move(contour))
    , m_toothIndex(toothIndex)
    , m_scene(scene)
    , m_kind(kind)
{
    if (m_scene)
        m_sceneLife = m_scene->WatchContourSceneLife();
}

void HistoryCommandToothContour::SwapState()
{
    if (!m_contour || !m_scene || (m_kind != kRemoved && m_kind != kAdded))
        return;
    // m_scene is a raw pointer, so this test has to come before the map is reached through it.
    if (m_sceneLife.expired()) {
        Utils::Log("HistoryCommandToothContour: the scene of contour %d is gone, nothing restored", m_toothIndex);
        return;
    }
    Zelk::Contours::ToothContourMap& contours = m_scene->GetCurrentToothContours();
    const auto found = contours.find(m_toothIndex);
    if (m_kind == kAdded) {
        // The kind flips even when nothing is erased, so the next swap tries to insert.
        m_kind = kRemoved;
        // Another contour under the index is not ours to take out.
        if (found != contours.end() && found->second == m_contour)
            contours.erase(found);
        return;
    }
    // Flipped even if the index is taken: the swap after that compares pointers and leaves the
    // other contour in place.
    m_kind = kAdded;
    if (found == contours.end())
        contours.emplace(m_toothIndex, m_contour);
    else if (found->second != m_contour)
        Utils::Log("HistoryCommandToothContour: tooth %d has another contour, the old one stays out", m_toothIndex);
}

void HistoryCommandToothContour::Discard()
{
    // Out of the map this was the contour's last holder; in the map the scene keeps it.
    m_contour.reset();
}

} // namespace Zelk::History::Contours
