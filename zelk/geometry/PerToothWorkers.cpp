#include "zelk/geometry/PerToothWorkers.h"
#include "zelk/utils/ProcessUtils.h"

#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Zelk::Geometry {

std::vector<std::wstring> RunPerToothWorkers(const std::vector<int>& teeth, int threads,
    const std::function<void(int tooth, ToothWorkResult& result)>& apply, const std::function<void()>& toothDone,
    History::HistorySet& set)
{
    // Keyed by tooth, so the merge below walks the teeth in order whatever order the list has.
    std::map<int, std::unique_ptr<ToothWorkResult>> results;
    for (int tooth : teeth)
        results.emplace(tooth, std::make_unique<ToothWorkResult>());

    // Standard threads and mutex, so that race checkers see every hand-over between the workers.
    std::mutex mutex; // guards `next` and every toothDone call
    std::size_t next = 0;
    const auto work = [&]() {
        for (;;) {
            int tooth = 0;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (next >= teeth.size())
                    return;
                tooth = teeth[next++];
            }
            apply(tooth, *results.at(tooth));
            const std::lock_guard<std::mutex> lock(mutex);
            if (toothDone)
                toothDone();
        }
    };
    const int count = std::max(1, threads > 0 ? threads : static_cast<int>(Utils::GetUsableCoreCount()));
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();

    std::vector<std::wstring> errors;
    for (auto& [tooth, result] : results) {
        result->commands.MoveInto(set);
        if (!result->error.empty())
            errors.push_back(std::move(result->error));
    }
    return errors;
}

} // namespace Zelk::Geometry
