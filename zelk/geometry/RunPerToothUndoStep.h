#pragma once

#include "zelk/geometry/PerToothWorkers.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {

class Geometry;

// A library applied tooth by tooth as one undo step: the scene's cut objects are taken back into it
// first, then the teeth run on the workers (RunPerToothWorkers). The step is `set` when the caller
// holds one, else a set of its own that goes to the history when the teeth are done. Returns the
// teeth's messages in tooth order.
std::vector<std::wstring> RunPerToothUndoStep(Geometry& scene, History::HistorySet* set,
    const std::vector<int>& teeth, int threads, const std::function<void(int tooth, ToothWorkResult& result)>& apply,
    const std::function<void()>& toothDone);

} // namespace Zelk::Geometry
