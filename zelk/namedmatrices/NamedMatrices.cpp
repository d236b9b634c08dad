/*
 * Reads and edits one owner's matrices by id. Changes call Record before touching the map, since
 * the command copies the map as it finds it; operations that need an existing entry look it up
 * first, so a failed call leaves no undo record.
 */
#include "zelk/namedmatrices/NamedMatrices.h"

#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/HistoryCommandNamedMatrices.h"

namespace Zelk::NamedMatrices {

using History::HistorySet;
using Math::Matrix;

Matrix NamedMatrices::GetMatrix(std::uint32_t id) const
{
    const auto it = m_matrices.find(id);
    return it == m_matrices.end() ? Matrix() : it->second;
}

void NamedMatrices::Record(HistorySet* set)
{
    if (set)
        set->AddCommand(new History::NamedMatrices::HistoryCommandNamedMatrices(set, 0, this, m_matrices));
}

bool NamedMatrices::SetMatrix(std::uint32_t id, const Matrix& matrix, HistorySet* set)
{
    Record(set);
    m_matrices[id] = matrix;
    return true;
}

bool NamedMatrices::ReplaceMatrix(std::uint32_t id, const Matrix& matrix, HistorySet* set)
{
    const auto it = m_matrices.find(id);
    if (it == m_matrices.end())
        return false;
    Record(set);
    it->second = matrix;
    return true;
}

bool NamedMatrices::RemoveMatrix(std::uint32_t id, HistorySet* set)
{
    if (!HasMatrix(id))
        return false;
    Record(set);
    m_matrices.erase(id);
    return true;
}

// With a equal to b both iterators name one entry: the map stays as it is, yet a command is
// recorded and true returned.
bool NamedMatrices::SwapMatrices(std::uint32_t a, std::uint32_t b, HistorySet* set)
{
    const auto ia = m_matrices.find(a);
    const auto ib = m_matrices.find(b);
    if (ia == m_matrices.end() || ib == m_matrices.end())
        return false;
    Record(set);
    std::swap(ia->second, ib->second);
    return true;
}

bool NamedMatrices::CopyMatrix(std::uint32_t source, std::uint32_t target, HistorySet* set)
{
    // GetMatrix returns a separate value, so inserting the target cannot disturb the source.
    return SetMatrix(target, GetMatrix(source), set);
}

} // namespace Zelk::NamedMatrices
