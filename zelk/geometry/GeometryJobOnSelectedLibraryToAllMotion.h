#pragma once

#include "zelk/geometry/GeometryJob.h"

#include <array>
#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

struct ToothWorkResult;

// Fits a motion appliance of one library on every first molar of the chosen jaws, with the length
// the library offers nearest to the distance from the molar to the canine of its quadrant (the
// longer one on a tie). The molars are spread over worker threads; each keeps its undo commands
// and its message apart, joined in tooth order after the workers end, so the run is one undo step
// and reads the same whatever the number of threads.
class GeometryJobOnSelectedLibraryToAllMotion : public GeometryJob {
public:
    explicit GeometryJobOnSelectedLibraryToAllMotion(Geometry* scene);
    ~GeometryJobOnSelectedLibraryToAllMotion() override;

    // resetPositions is kept for the caller's sake; a fitted appliance is always placed anew. With a
    // null set the job records into one of its own and hands it to the history manager.
    void SetParameters(int library, bool upper, bool lower, bool resetPositions, History::HistorySet* set);
    // 0 (the default) uses one worker per core.
    void SetThreadCount(int threads) { m_threadCount = threads; }
    // What the molars that could not be fitted say, in tooth order; empty when all went well.
    const std::wstring& GetErrorText() const { return m_errorText; }

    // The first length of the ascending list in the order k, k+1, k-1, k+2, k-2, ...; -1 for an
    // empty list.
    static int ChooseLength(const std::vector<int>& lengths, int k);

protected:
    bool Execute() override;

private:
    // Called on a worker thread; records only into the molar's own result.
    void ApplyToMolar(int tooth, ToothWorkResult& result);
    const std::vector<int>& GetLengths(bool upper, bool right) const;

    // Lengths in mm the library offers: upper right, upper left, lower right, lower left.
    std::array<std::vector<int>, 4> m_lengths;
    std::wstring m_errorText;
    History::HistorySet* m_set = nullptr;
    int m_library = 0;
    int m_threadCount = 0;
    bool m_upper = false;
    bool m_lower = false;
    bool m_resetPositions = false;
};

} // namespace Zelk::Geometry
