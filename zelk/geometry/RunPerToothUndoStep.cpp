/*
 * Runs a per-tooth job into one history set, the caller's or one made here, after the scene's
 * uncut objects are restored into that same set.
 */
#include "zelk/geometry/RunPerToothUndoStep.h"

#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

std::vector<std::wstring> RunPerToothUndoStep(Geometry& scene, History::HistorySet* set,
    const std::vector<int>& teeth, int threads, const std::function<void(int tooth, ToothWorkResult& result)>& apply,
    const std::function<void()>& toothDone)
{
    std::unique_ptr<History::HistorySet> own;
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    MeasuringOf(scene).RestoreUncutObjects(set);
    std::vector<std::wstring> errors = RunPerToothWorkers(teeth, threads, apply, toothDone, *set);
    // A caller's set leaves own empty and is not added here; release stops own from deleting the
    // set handed over.
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    return errors;
}

} // namespace Zelk::Geometry
