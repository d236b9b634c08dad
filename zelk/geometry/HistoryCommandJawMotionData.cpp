/*
 * Exchanges the scene's shared jaw-motion recording with the one captured at construction, so the
 * command has to be made before the recording is replaced. Without a scene each step does nothing.
 */
#include "zelk/geometry/HistoryCommandJawMotionData.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/zebris/JawMotionData.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandJawMotionData::HistoryCommandJawMotionData(History::HistorySet* set, Geometry* scene)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_data(scene ? scene->GetJawMotionData() : nullptr)
{
}

void HistoryCommandJawMotionData::Prepare()
{
    if (m_scene)
        m_scene->Increment();
}

void HistoryCommandJawMotionData::SwapState()
{
    if (!m_scene)
        return;
    std::swap(m_scene->GetDisplayState().jawMotion, m_data);
    // The flag follows the pointer: undoing the first recording puts null back and clears it.
    m_scene->SetHasJawMotion(m_scene->GetDisplayState().jawMotion != nullptr);
}

void HistoryCommandJawMotionData::Finish()
{
    if (!m_scene)
        return;
    m_scene->Decrement();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyGeometryChanged();
}

} // namespace Zelk::Geometry
