#pragma once

#include "zelk/geometry/OrderedCommandBuffer.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelk::Geometry {

// What one tooth's run left: its undo commands and, when it failed, a message.
struct ToothWorkResult {
    OrderedCommandBuffer commands;
    std::wstring error;
};

// Runs `apply` once for every tooth of `teeth` on `threads` worker threads (0: one per core); each
// tooth records into a result of its own and `toothDone` is called, serialised, after each tooth.
// The commands then move into `set` in tooth order, so the undo step and the messages read the
// same whatever worker did which tooth. Returns the teeth's messages in tooth order.
std::vector<std::wstring> RunPerToothWorkers(const std::vector<int>& teeth, int threads,
    const std::function<void(int tooth, ToothWorkResult& result)>& apply, const std::function<void()>& toothDone,
    History::HistorySet& set);

} // namespace Zelk::Geometry
