#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/namedmatrices/NamedMatrices.h"

namespace Zelk::History::NamedMatrices {

// Holds a copy of one owner's whole map; swapping exchanges it with the target's map.
class HistoryCommandNamedMatrices : public HistoryCommand {
public:
    HistoryCommandNamedMatrices(HistorySet* set, int kind, Zelk::NamedMatrices::NamedMatrices* target,
        const Zelk::NamedMatrices::NamedMatrices::Map& map);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override {}
    void Discard() override {}

private:
    int m_kind;
    Zelk::NamedMatrices::NamedMatrices* m_target;
    Zelk::NamedMatrices::NamedMatrices::Map m_saved;
};

} // namespace Zelk::History::NamedMatrices
