#pragma once

#include "zelk/geometry/Selection.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::History::Geometry {

// Keeps the selection's brush, change lists and active flag and swaps them with the live ones;
// the first swap takes the listed face changes back, the next applies them again.
class HistoryCommandSelection : public HistoryCommand {
public:
    HistoryCommandSelection(HistorySet* set, Zelk::Geometry::Selection* selection);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    void ApplyFaces(const Zelk::Geometry::Selection::ChangeMap& changes, bool select);

    Zelk::Geometry::Selection* m_selection;
    Zelk::Geometry::Selection::State m_stored;
    // The step's face changes, unaffected by the swaps.
    Zelk::Geometry::Selection::ChangeMap m_selected;
    Zelk::Geometry::Selection::ChangeMap m_deselected;
    bool m_undone = false;
};

} // namespace Zelk::History::Geometry
