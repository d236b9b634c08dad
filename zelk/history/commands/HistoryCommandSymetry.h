#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/measurements/Symetry.h"

namespace Zelk::History::Measurements {

// Undo of the symmetry tool:
// - kind 0: the settings, exchanged whole;
// - kinds 2, 5, 8: a point appended to the axis, maxilla or mandible list; a swap takes the list's
//   last point out into the command (then 1, 4, 7);
// - kinds 1, 4, 7: a point held by the command; a swap appends it again (then 2, 5, 8);
// - kinds 3, 6, 9: the value of the point at an index of the axis, maxilla or mandible list,
//   exchanged with the kept one (a moved point).
// Every swap clears the tool's shown result. The tool belongs to its scene, which outlives the
// history; indices are checked.
class HistoryCommandSymetry : public HistoryCommand {
public:
    // Kind 0; state null keeps the tool's settings now.
    HistoryCommandSymetry(HistorySet* set, Zelk::Measurements::Symetry* symetry,
        const Zelk::Measurements::SymetryParameters* state);
    // Points: point is the value held or kept (null: the point at index now, for kinds 3, 6, 9).
    HistoryCommandSymetry(HistorySet* set, int kind, Zelk::Measurements::Symetry* symetry,
        const Math::GeometryObjectPoint* point, int index = -1);

    int GetKind() const { return m_kind; }
    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    std::vector<Math::GeometryObjectPoint>* ListOfKind() const;

    int m_kind;
    Zelk::Measurements::Symetry* m_symetry;
    Zelk::Measurements::SymetryParameters m_parameters;
    Math::GeometryObjectPoint m_point;
    int m_index;
};

} // namespace Zelk::History::Measurements
