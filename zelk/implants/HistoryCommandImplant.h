#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/implants/Implant.h"

namespace Zelk::History::Implants {

// Keeps a whole copy of an implant's parameter block and swaps it with the live one.
class HistoryCommandImplant : public HistoryCommand {
public:
    enum Kind { Parameters = 0 };

    HistoryCommandImplant(HistorySet* set, int kind, Zelk::Implants::Implant* implant);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    Zelk::Implants::Implant* m_implant;
    Zelk::Implants::ImplantParameters m_stored;
};

} // namespace Zelk::History::Implants
