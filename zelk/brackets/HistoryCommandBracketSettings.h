#pragma once

#include "zelk/brackets/BracketSettings.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"

namespace Zelk::Brackets {
class BracketScene;
}

namespace Zelk::History::Brackets {

// Keeps a copy of a bracket's (or motion appliance's) settings and swaps it with the live ones.
// An appliance of a scene is looked up by its tooth at every swap, so a step outlives the appliance
// (scene cleared, bracket replaced by a laboratory load); a missing one is left alone.
class HistoryCommandBracketSettings : public HistoryCommand {
public:
    // kState restores the copy; kStateAndSeat also places the bracket on its tooth again afterwards.
    HistoryCommandBracketSettings(HistorySet* set, Kind kind, Zelk::Brackets::BracketScene* scene,
        int toothIndex, bool motion, const Zelk::Brackets::BracketSettings& copy);
    // An appliance outside any scene: it must outlive the history.
    HistoryCommandBracketSettings(
        HistorySet* set, Kind kind, Zelk::Brackets::BracketSettings& target, const Zelk::Brackets::BracketSettings& copy);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Zelk::Brackets::BracketSettings* FindTarget() const;

    Kind m_kind = kState;
    Zelk::Brackets::BracketScene* m_scene = nullptr;
    int m_toothIndex = 0;
    bool m_motion = false;
    Zelk::Brackets::BracketSettings* m_target = nullptr;
    Zelk::Brackets::BracketSettings m_stored;
};

} // namespace Zelk::History::Brackets
