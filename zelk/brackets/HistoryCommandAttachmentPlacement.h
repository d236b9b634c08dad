#pragma once

#include "zelk/brackets/BracketSettings.h"
#include "zelk/history/HistoryCommand.h"

#include <cstdint>

namespace Zelk::Brackets {
class ToothBracket;
}

namespace Zelk::History::Brackets {

// Keeps a copy of an attachment's placement record (its settings and its lingual and
// free-movement flags) and swaps it with the live one. The record is the study's and outlives the
// history.
class HistoryCommandAttachmentPlacement : public HistoryCommand {
public:
    HistoryCommandAttachmentPlacement(HistorySet* set, Zelk::Brackets::ToothBracket& target);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    Zelk::Brackets::ToothBracket& m_target;
    Zelk::Brackets::BracketSettings m_settings;
    std::uint8_t m_lingual = 0;
    std::uint8_t m_allowFreeMovement = 0;
};

} // namespace Zelk::History::Brackets
