#pragma once

#include "zelk/brackets/BracketSettings.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::History::Brackets {

// Keeps a copy of a bracket's (or motion appliance's) settings and swaps it with the live ones.
// The appliance belongs to its scene, which outlives the history.
class HistoryCommandBracketSettings : public HistoryCommand {
public:
    // kind 0 is the only kind; the copy is the state to restore.
    HistoryCommandBracketSettings(
        HistorySet* set, int kind, Zelk::Brackets::BracketSettings& target, const Zelk::Brackets::BracketSettings& copy);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Zelk::Brackets::BracketSettings& m_target;
    Zelk::Brackets::BracketSettings m_stored;
};

} // namespace Zelk::History::Brackets
