/*
 * Ties an object's live transformation to its stored matrices through the ids kept by the manager,
 * which must be non-null for the id lookups and the switch. The final id's stored entry can lag
 * behind the live state, which is why GetInitialMatrix compares the two ids.
 */
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <QtGlobal>

namespace Zelk::NamedMatrices {

using Math::Matrix;

NamedMatricesOwner::NamedMatricesOwner(NamedMatricesManager* manager) : m_manager(manager) {}

NamedMatricesOwner::~NamedMatricesOwner() = default;

std::uint32_t NamedMatricesOwner::GetInitialMatrixID() const
{
    Q_ASSERT_X(m_manager, "NamedMatricesOwner", "owner outside a scene has no ids");
    return m_manager->GetInitialMatrixID();
}

Matrix NamedMatricesOwner::GetInitialMatrix() const
{
    Q_ASSERT_X(m_manager, "NamedMatricesOwner", "owner outside a scene has no ids");
    const std::uint32_t initialId = m_manager->GetInitialMatrixID();
    if (initialId == m_manager->GetFinalMatrixID())
        return GetCurrentMatrix();
    return m_namedMatrices.GetMatrix(initialId);
}

bool NamedMatricesOwner::SwitchToMatrix(std::uint32_t id, History::HistorySet* set)
{
    Q_ASSERT_X(m_manager, "NamedMatricesOwner", "owner outside a scene has no ids");
    // The manager changes its final id only after every owner has switched.
    const std::uint32_t oldFinal = m_manager->GetFinalMatrixID();
    const Matrix previous = SetCurrentMatrix(m_namedMatrices.GetMatrix(id), set);
    // Saves the matrix just replaced. False means this owner has no entry under the old final id;
    // the live transformation has changed all the same.
    return m_namedMatrices.ReplaceMatrix(oldFinal, previous, set);
}

} // namespace Zelk::NamedMatrices
