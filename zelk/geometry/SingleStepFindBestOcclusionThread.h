#pragma once

#include <QThread>

namespace Zelk::Geometry {

class BestOcclusionSearch;
struct BestOcclusionStep;

// A worker of the best-occlusion search: scores the trials it takes in its record, and writes
// nothing else but their scores.
class SingleStepFindBestOcclusionThread : public QThread {
public:
    SingleStepFindBestOcclusionThread(BestOcclusionSearch* search, BestOcclusionStep* step)
        : m_search(search)
        , m_step(step)
    {
    }

protected:
    void run() override;

private:
    BestOcclusionSearch* m_search;
    BestOcclusionStep* m_step;
};

} // namespace Zelk::Geometry
