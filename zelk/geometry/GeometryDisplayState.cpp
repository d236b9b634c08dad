/*
 * Keeps the scene's display state, created on first use, and puts jaw motion data into it. Loading
 * reads a file into a fresh object and hands it to the setter, which records history first, then
 * swaps the data and notifies.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/SceneCommands.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Progress.h"
#include "zelk/zebris/JawMotionData.h"

#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

void DeleteDisplayState(SceneDisplayState* state)
{
    delete state;
}

} // namespace

SceneDisplayState& Geometry::GetDisplayState() const
{
    // Creation is lazy even through a const scene. The function-pointer deleter keeps the delete
    // in this file, where the type is complete.
    if (!m_displayState)
        m_displayState = std::unique_ptr<SceneDisplayState, void (*)(SceneDisplayState*)>(
            new SceneDisplayState(), &DeleteDisplayState);
    return *m_displayState;
}

const std::shared_ptr<Zebris::JawMotionData>& Geometry::GetJawMotionData() const
{
    return GetDisplayState().jawMotion;
}

void Geometry::SetJawMotionData(std::shared_ptr<Zebris::JawMotionData> data)
{
    auto set = std::make_unique<History::HistorySet>();
    // Both commands are built while the old sample, index and motion data are still in place;
    // after the assignments below they would meet the new ones.
    set->AddCommand(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::Parameters, this));
    set->AddCommand(SceneCommands::MakeJawMotionCommand(set.get(), this));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    m_parameters.articulator.jawMotionSample = 0;
    m_parameters.articulator.jawMotionIndex = 0;
    GetDisplayState().jawMotion = std::move(data);
    // Null data is accepted and clears the flag.
    m_hasJawMotion = GetDisplayState().jawMotion != nullptr;
    NotifyModified();
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

bool Geometry::LoadArticulatorFile(const std::wstring& path, Utils::Progress* progress)
{
    if (progress) {
        progress->SetRange(0, 100);
        progress->SetValue(0);
    }
    auto data = std::make_shared<Zebris::JawMotionData>();
    const bool read = data->ReadJawMotionFile(path);
    // A failed read leaves scene and history as they were, yet progress still ends at 100.
    if (read)
        SetJawMotionData(std::move(data));
    if (progress)
        progress->SetValue(100);
    return read;
}

} // namespace Zelk::Geometry
