#pragma once

#include <QThread>

namespace Zelk::Geometry {

class BestOcclusionSearch;
struct BestOcclusionStep;

// A worker of the best-occlusion search: scores the trial of its record, and writes nothing else.
class SingleStepFindBestOcclusionThread : public QThread {
public:
    SingleStepFindBestOcclusionThread(const BestOcclusionSearch* search, BestOcclusionStep* step)
        : m_search(search)
        , m_step(step)
    {
    }

protected:
    void run() override;

private:
    const BestOcclusionSearch* m_search;
    BestOcclusionStep* m_step;
};

} // namespace Zelk::Geometry
