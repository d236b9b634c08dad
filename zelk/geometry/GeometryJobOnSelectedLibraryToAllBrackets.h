#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

struct ToothWorkResult;

// Gives every tooth of the chosen jaws (third molars aside) a bracket of one library, placed at the
// library's distance to the crown's edge; or, reapplying only, places every bracket again at its
// stored height. The teeth are spread over worker threads; each tooth's undo commands are kept
// apart and joined in tooth order after the workers end, so the run is one undo step whatever the
// number of threads.
class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJob {
public:
    GeometryJobOnSelectedLibraryToAllBrackets(Geometry* scene, bool reapplyOnly);
    ~GeometryJobOnSelectedLibraryToAllBrackets() override;

    // With a null set the job records into a set of its own and hands it to the history manager.
    void SetParameters(int library, bool upper, bool lower, bool resetPositions, History::HistorySet* set);
    // 0 (the default) uses one worker per core.
    void SetThreadCount(int threads) { m_threadCount = threads; }
    // One line per tooth whose bracket could not be placed, in tooth order.
    const std::vector<std::wstring>& GetErrors() const { return m_errors; }

protected:
    bool Execute() override;

private:
    // Called on a worker thread; records only into the tooth's own result.
    void ApplyToTooth(int tooth, ToothWorkResult& result);

    std::vector<std::wstring> m_errors;
    History::HistorySet* m_set = nullptr;
    int m_library = 0;
    int m_threadCount = 0;
    bool m_upper = false;
    bool m_lower = false;
    bool m_resetPositions = false;
    bool m_reapplyOnly;
};

} // namespace Zelk::Geometry
