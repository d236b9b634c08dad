/*
 * Saves a scene's table and live transformations when constructed, so it must be built before the
 * change it covers. Each swap leaves the replaced state in the command for the opposite step, and
 * the closing call announces the result. A nonzero kind or null manager turns both into no-ops.
 */
#include "zelk/namedmatrices/HistoryCommandNamedMatricesManager.h"

#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include <algorithm>

namespace Zelk::History::NamedMatrices {

using Zelk::NamedMatrices::NamedMatricesOwner;

HistoryCommandNamedMatricesManager::HistoryCommandNamedMatricesManager(HistorySet* set, int kind,
    Zelk::NamedMatrices::NamedMatricesManager* manager, const Zelk::NamedMatrices::NamedMatricesTable& table)
    : HistoryCommand(set), m_kind(kind), m_manager(manager), m_saved(table)
{
    if (!m_manager)
        return;
    const std::vector<NamedMatricesOwner*> owners = m_manager->GetOwners();
    m_savedLive.reserve(owners.size());
    for (NamedMatricesOwner* owner : owners) {
        if (owner)
            m_savedLive.emplace_back(owner, owner->GetCurrentMatrix());
    }
}

void HistoryCommandNamedMatricesManager::SwapState()
{
    if (m_kind != 0 || !m_manager)
        return;
    // Only owners still in the scene are touched; a removed object's own command restores it.
    const std::vector<NamedMatricesOwner*> owners = m_manager->GetOwners();
    for (auto& [owner, matrix] : m_savedLive) {
        // The search compares addresses only, so an owner that has left the scene is not
        // dereferenced. SetCurrentMatrix hands back the replaced matrix, which stays here for the
        // next swap.
        if (std::find(owners.begin(), owners.end(), owner) != owners.end())
            matrix = owner->SetCurrentMatrix(matrix, nullptr);
    }
    std::swap(m_manager->GetNamedMatricesTable(), m_saved);
}

void HistoryCommandNamedMatricesManager::Finish()
{
    if (m_kind != 0 || !m_manager)
        return;
    m_manager->NotifyRepaint();
    m_manager->NotifyModified();
}

} // namespace Zelk::History::NamedMatrices
