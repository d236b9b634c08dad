#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Arches {
class ArchCurve;
}

namespace Zelk::History::Arches {

// Keeps a copy of an arch curve's points and of its sixteen per-tooth entries and exchanges them
// with the curve's. The curve's quadrant start ids are never touched.
class HistoryCommandArchCurve : public HistoryCommand {
public:
    // disabled != 0: restores and notifies nothing. state: the curve whose points and entries are
    // copied (usually the edited curve itself, before the change); null keeps an empty copy.
    HistoryCommandArchCurve(HistorySet* set, int disabled, Zelk::Arches::ArchCurve* curve,
        const Zelk::Arches::ArchCurve* state);

    void Prepare() override {}
    void SwapState() override;
    // Components changed, then repaint, on the curve's scene when it has one.
    void Finish() override;
    void Discard() override {}

private:
    Zelk::Arches::ArchCurve* m_curve;
    int m_disabled;
    std::vector<Math::Point> m_savedPoints;
    Zelk::Arches::ArchToothTable m_savedTable { 99999, 99999 };
};

} // namespace Zelk::History::Arches
