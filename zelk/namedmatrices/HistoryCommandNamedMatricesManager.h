#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/NamedMatricesTable.h"

#include <utility>
#include <vector>

namespace Zelk::NamedMatrices {
class NamedMatricesManager;
class NamedMatricesOwner;
}

namespace Zelk::History::NamedMatrices {

// Holds a copy of the manager's whole table and of every owner's live transformation. The live
// transformations are not kept in the owners' maps while their id is final, so they are swapped
// here directly; switching the owners by the final id on undo would read stale entries.
class HistoryCommandNamedMatricesManager : public HistoryCommand {
public:
    HistoryCommandNamedMatricesManager(HistorySet* set, int kind,
        Zelk::NamedMatrices::NamedMatricesManager* manager, const Zelk::NamedMatrices::NamedMatricesTable& table);

    void Prepare() override {}
    void SwapState() override;
    // Repaint, then modified.
    void Finish() override;
    void Discard() override {}

private:
    int m_kind;
    Zelk::NamedMatrices::NamedMatricesManager* m_manager;
    Zelk::NamedMatrices::NamedMatricesTable m_saved;
    std::vector<std::pair<Zelk::NamedMatrices::NamedMatricesOwner*, Math::Matrix>> m_savedLive;
};

} // namespace Zelk::History::NamedMatrices
