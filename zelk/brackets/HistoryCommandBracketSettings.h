#pragma once

#include "zelk/brackets/BracketSettings.h"
#include "zelk/history/HistoryCommand.h"

namespace Zelk::Brackets {
class BracketScene;
}

namespace Zelk::History::Brackets {

// Keeps a copy of a bracket's (or motion appliance's) settings and swaps it with the live ones.
// An appliance of a scene is looked up by its tooth at every swap, so a step outlives the appliance
// (scene cleared, bracket replaced by a laboratory load); a missing one is left alone.
class HistoryCommandBracketSettings : public HistoryCommand {
public:
    // Kind 0 restores the copy; kind 1 also places the bracket on its tooth again afterwards.
    HistoryCommandBracketSettings(HistorySet* set, int kind, Zelk::Brackets::BracketScene* scene,
        int toothIndex, bool motion, const Zelk::Brackets::BracketSettings& copy);
    // An appliance outside any scene: it must outlive the history.
    HistoryCommandBracketSettings(
        HistorySet* set, int kind, Zelk::Brackets::BracketSettings& target, const Zelk::Brackets::BracketSettings& copy);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Zelk::Brackets::BracketSettings* FindTarget() const;

    int m_kind = 0;
    Zelk::Brackets::BracketScene* m_scene = nullptr;
    int m_toothIndex = 0;
    bool m_motion = false;
    Zelk::Brackets::BracketSettings* m_target = nullptr;
    Zelk::Brackets::BracketSettings m_stored;
};

} // namespace Zelk::History::Brackets
