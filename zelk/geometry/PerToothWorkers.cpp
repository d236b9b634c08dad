#include "zelk/geometry/PerToothWorkers.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>

namespace Zelk::Geometry {

std::vector<std::wstring> RunPerToothWorkers(const std::vector<int>& teeth, int threads,
    const std::function<void(int tooth, ToothWorkResult& result)>& apply, const std::function<void()>& toothDone,
    History::HistorySet& set)
{
    // Keyed by tooth, so the merge below walks the teeth in order whatever order the list has.
    std::map<int, std::unique_ptr<ToothWorkResult>> results;
    for (int tooth : teeth)
        results.emplace(tooth, std::make_unique<ToothWorkResult>());

    QMutex mutex; // guards `next` and every toothDone call
    std::size_t next = 0;
    const auto work = [&]() {
        for (;;) {
            int tooth = 0;
            {
                QMutexLocker lock(&mutex);
                if (next >= teeth.size())
                    return;
                tooth = teeth[next++];
            }
            apply(tooth, *results.at(tooth));
            QMutexLocker lock(&mutex);
            if (toothDone)
                toothDone();
        }
    };
    const int count = std::max(1, threads > 0 ? threads : QThread::idealThreadCount());
    std::vector<std::unique_ptr<QThread>> workers;
    for (int i = 0; i < count; ++i) {
        workers.emplace_back(QThread::create(work));
        workers.back()->start(QThread::InheritPriority);
    }
    for (auto& worker : workers)
        worker->wait();

    std::vector<std::wstring> errors;
    for (auto& [tooth, result] : results) {
        result->commands.MoveInto(set);
        if (!result->error.empty())
            errors.push_back(std::move(result->error));
    }
    return errors;
}

} // namespace Zelk::Geometry
